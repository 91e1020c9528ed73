// Offline play: every file of the game goes to the cache as it is fetched; the network is asked
// first, so a new version arrives at once, and the cache answers when there is no network.
"use strict";
const CACHE = "fletchmoor2";

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll([
    "./", "index.html", "fletchmoor-page.js", "fletchmoor.js", "fletchmoor.wasm", "fletchmoor.data",
    "manifest.webmanifest", "icon-192.png", "icon-512.png",
  ])).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => event.waitUntil(self.clients.claim()));

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(request).then((response) => {
    if (response.ok) {
      const copy = response.clone();
      caches.open(CACHE).then((cache) => cache.put(request, copy));
    }
    return response;
  }).catch(() => caches.match(request, { ignoreSearch: true })));
});
