// The page around the game: its address's options, the save in the browser's storage, one tab
// per save, full screen, sound, the back gesture, hiding, sharing and the test hooks.
"use strict";
(function () {
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById("canvas");
  const message = document.getElementById("message");
  const saveRoot = "/saves";

  function showMessage(text) {
    message.textContent = text;
    message.classList.add("shown");
  }

  // The address mirrors the program's flags; the program checks their values itself.
  const save = params.get("save") || "default";
  const args = [];
  for (const name of ["seed", "scene", "region", "lang", "spawned"]) {
    if (params.has(name)) args.push("--" + name, params.get(name));
  }
  const badSave = !/^[A-Za-z0-9_-]{1,40}$/.test(save);
  const saveFolder = saveRoot + "/" + save;
  args.push("--data-dir", saveFolder);

  let resolveReady, rejectReady;
  const ready = new Promise((resolve, reject) => { resolveReady = resolve; rejectReady = reject; });
  ready.catch(() => {});

  // Every write under the save folder marks it; after the frame that wrote, the folder goes to
  // the browser's storage, one copy at a time, the last one after the last write.
  let dirty = false, syncing = false;
  function syncSaves() {
    if (syncing || !dirty) return;
    dirty = false;
    syncing = true;
    Module.FS.syncfs(false, (error) => {
      syncing = false;
      if (error) console.warn("saving to the browser's storage failed:", error);
      syncSaves();
    });
  }
  function watchSaves(FS) {
    const under = (path) => String(path).startsWith(saveRoot + "/");
    const watch = (name, touches) => {
      const original = FS[name];
      FS[name] = function () {
        const result = original.apply(this, arguments);
        if (touches.apply(null, arguments)) dirty = true;
        return result;
      };
    };
    watch("write", (stream) => under(stream.path));
    watch("rename", (from, to) => under(from) || under(to));
    watch("unlink", under);
    watch("mkdir", under);
    watch("truncate", (path) => typeof path !== "string" || under(path));
    watch("ftruncate", () => true);
  }

  let frames = 0;
  let started = false, runtimeReady = false, lockHeld = false;
  function startWhenReady() {
    if (started || !runtimeReady || !lockHeld) return;
    started = true;
    try {
      Module.callMain(args);
    } catch (e) {
      if (e !== "unwind" && !(e && e.name === "ExitStatus")) throw e;
    }
    // A program that stopped at once (a bad option) draws nothing.
    if (frames === 0 && Module.exitCode !== undefined) {
      showMessage("The game could not start (" + Module.exitCode + "). " + (Module.lastError || ""));
      rejectReady(new Error(Module.lastError || "the game did not start"));
    }
  }

  const Module = window.Module = {
    canvas: canvas,
    noInitialRun: true,
    print: (text) => console.log(text),
    printErr: (text) => { console.warn(text); if (text.startsWith("fletchmoor:")) Module.lastError = text; },
    onExit: (status) => { Module.exitCode = status; },
    preRun: [() => {
      const FS = Module.FS;
      FS.mkdir(saveRoot);
      FS.mount(Module.IDBFS, {}, saveRoot);
      Module.addRunDependency("saves");
      FS.syncfs(true, (error) => {
        if (error) console.warn("reading the browser's storage failed:", error);
        watchSaves(FS);
        Module.removeRunDependency("saves");
      });
    }],
    onRuntimeInitialized: () => { runtimeReady = true; startWhenReady(); },
    fletchmoorAfterFrame: () => {
      if (++frames === 1) resolveReady();
      syncSaves();
    },
    fletchmoorEnded: () => {
      syncSaves();
      showMessage("The game has ended. Reload the page to play again.");
    },
    fletchmoorKeepScreenOn: keepScreenOn,
    fletchmoorShare: share,
  };

  // One tab per save, as one copy of the desktop program: the lock lasts as long as the page.
  function takeSave() {
    if (badSave) {
      showMessage("The save name may hold only letters, digits, - and _.");
      rejectReady(new Error("bad save name"));
      return;
    }
    if (!navigator.locks) { lockHeld = true; startWhenReady(); return; }
    navigator.locks.request("fletchmoor-save-" + save, { ifAvailable: true }, (lock) => {
      if (!lock) {
        showMessage("Fletchmoor 2 is already open in another tab. Close it there to play here.");
        rejectReady(new Error("the save is open in another tab"));
        return undefined;
      }
      lockHeld = true;
      startWhenReady();
      return new Promise(() => {});
    });
  }
  takeSave();

  // The first touch or click goes full screen, turned sideways, and lets the sound play (browsers
  // keep audio silent until the player has touched the page).
  function firstTouch() {
    const root = document.documentElement;
    if (!document.fullscreenElement && root.requestFullscreen && matchMedia("(pointer: coarse)").matches) {
      root.requestFullscreen({ navigationUI: "hide" })
        .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock("landscape"))
        .catch(() => {});
    }
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state !== "running") audio.resume().catch(() => {});
  }
  for (const type of ["pointerdown", "touchend", "keydown"]) {
    window.addEventListener(type, firstTouch, { capture: true, passive: true });
  }

  // The browser's back goes to the game's back key; the page stays where it is.
  history.pushState({ fletchmoor: true }, "");
  window.addEventListener("popstate", () => {
    history.pushState({ fletchmoor: true }, "");
    if (started) Module._fletchmoor_back();
  });

  // A hidden page is the game losing focus; the save is written at once in case it is closed.
  document.addEventListener("visibilitychange", () => {
    if (started) Module._fletchmoor_focus(document.hidden ? 0 : 1);
    if (document.hidden) { dirty = true; syncSaves(); }
  });

  let wakeLock = null;
  function keepScreenOn(on) {
    if (!navigator.wakeLock) return;
    if (on && !wakeLock) {
      navigator.wakeLock.request("screen").then((l) => { wakeLock = l; }).catch(() => {});
    } else if (!on && wakeLock) {
      wakeLock.release().catch(() => {});
      wakeLock = null;
    }
  }

  // The share sheet with the picture where the browser has one; else the message is on the
  // clipboard already and the picture downloads.
  function share(path, text) {
    let bytes;
    try { bytes = Module.FS.readFile(path); } catch (e) { console.warn("share: no picture", e); return; }
    const file = new File([bytes], "fletchmoor2.png", { type: "image/png" });
    if (navigator.canShare && navigator.canShare({ files: [file] })) {
      navigator.share({ files: [file], text: text }).catch((e) => console.warn("share:", e));
      return;
    }
    const link = document.createElement("a");
    link.href = URL.createObjectURL(file);
    link.download = file.name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  // Test hooks: the first frame, and the same report as the program's --report, with the
  // buttons in the page's CSS pixels, where a touch lands.
  window.Fletchmoor = {
    ready: ready,
    report: () => {
      if (!started) return null;
      const report = JSON.parse(Module.UTF8ToString(Module._fletchmoor_report()));
      const scale = canvas.width > 0 ? canvas.clientWidth / canvas.width : 1;
      for (const b of (report.ui && report.ui.buttons) || []) {
        b.x *= scale; b.y *= scale; b.w *= scale; b.h *= scale;
      }
      return report;
    },
  };

  // Offline play after the first visit; browsers allow workers on https and on this machine only.
  if ("serviceWorker" in navigator && (location.protocol === "https:" || location.hostname === "127.0.0.1" || location.hostname === "localhost")) {
    window.addEventListener("load", () => navigator.serviceWorker.register("sw.js").catch((e) => console.warn("offline play unavailable:", e)));
  }
})();
