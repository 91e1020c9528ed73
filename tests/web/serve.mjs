// Serves a folder of static files on the loopback address only, compressed as a web host would
// serve them. Usage: node serve.mjs FOLDER [PORT]; prints the address once it listens.
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize, resolve, sep } from "node:path";
import { gzipSync } from "node:zlib";

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm", ".data": "application/octet-stream", ".png": "image/png",
  ".webmanifest": "application/manifest+json", ".json": "application/json",
};
const compressible = new Set([".html", ".js", ".wasm", ".data", ".webmanifest", ".json"]);
const cache = new Map();  // path -> { mtime, raw, gzip }

export function serve(folder, port = 8080) {
  const root = resolve(folder);
  const server = createServer(async (request, response) => {
    try {
      const path = decodeURIComponent(new URL(request.url, "http://x").pathname);
      let file = normalize(join(root, path));
      if (file !== root && !file.startsWith(root + sep)) throw Object.assign(new Error(), { code: "ENOENT" });
      if ((await stat(file)).isDirectory()) file = join(file, "index.html");
      const info = await stat(file);
      let entry = cache.get(file);
      if (!entry || entry.mtime !== info.mtimeMs) {
        const raw = await readFile(file);
        entry = { mtime: info.mtimeMs, raw, gzip: compressible.has(extname(file)) ? gzipSync(raw, { level: 9 }) : null };
        cache.set(file, entry);
      }
      const gzip = entry.gzip && /\bgzip\b/.test(request.headers["accept-encoding"] || "");
      const body = gzip ? entry.gzip : entry.raw;
      response.writeHead(200, {
        "Content-Type": types[extname(file)] || "application/octet-stream",
        "Content-Length": body.length,
        "Cache-Control": "no-cache",
        // An isolated page gets a finer clock (performance.now), which the frame timings need.
        "Cross-Origin-Opener-Policy": "same-origin",
        "Cross-Origin-Embedder-Policy": "require-corp",
        ...(gzip ? { "Content-Encoding": "gzip" } : {}),
      });
      response.end(request.method === "HEAD" ? undefined : body);
    } catch (e) {
      response.writeHead(e.code === "ENOENT" || e.code === "ENOTDIR" ? 404 : 500, { "Content-Type": "text/plain" });
      response.end(e.code === "ENOENT" || e.code === "ENOTDIR" ? "not found\n" : "error\n");
    }
  });
  return new Promise((resolveListen, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", () => resolveListen(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [folder, port] = process.argv.slice(2);
  const server = await serve(folder || ".", Number(port || 8080));
  console.log(`Fletchmoor 2 is served at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops it)`);
}
