// The web version's speed in Debian's Chromium, beside the desktop program's:
//  - the first frame, from the request of the page (fresh cache) to window.Fletchmoor.ready;
//  - what the phone downloads, as served (compressed);
//  - the battle's simulation time per frame (the report's render.simulation_ms), against the
//    native program in a window on the same scene and seed, also per fixed step.
// Usage: xvfb-run -a node bench/web/speed.mjs BUILD_DIR NATIVE_PROGRAM [FRAMES] (the native run needs a display)
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { phoneBrowser, sleep } from "../../tests/web/phone_browser.mjs";

const [folder = "build/web", native = "build/release/fletchmoor", framesText = "600"] = process.argv.slice(2);
const frames = Number(framesText);
const { browser, base, report, close } = await phoneBrowser(folder);
try {
  const page = await browser.newPage();
  await page.emulate({ viewport: { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true } });
  await page.setCacheEnabled(false);
  let bytes = 0;
  page.on("response", (r) => { bytes += Number(r.headers()["content-length"] || 0); });
  const started = Date.now();
  await page.goto(base + "?save=speed&seed=7&scene=level1");
  await page.evaluate(() => window.Fletchmoor.ready);
  const firstFrame = Date.now() - started;
  await sleep(1000);
  console.log(`first frame: ${firstFrame} ms after the request; downloaded ${(bytes / 1e6).toFixed(2)} MB as served`);

  for (;;) {
    const r = await report(page);
    if (r.frames >= frames) {
      const web = r.render.simulation_ms;
      // The native program in a window too (an X display is needed: run under xvfb-run), as the
      // frame time decides how many fixed steps a frame holds; per step the two compare fairly.
      const data = mkdtempSync(join(tmpdir(), "fm-speed-"));
      execFileSync(native, ["--scene", "level1", "--seed", "7", "--frames", String(r.frames), "--window", "1266x585",
                            "--data-dir", data, "--report", join(data, "r.json")],
                   { env: { ...process.env, SDL_AUDIODRIVER: "dummy" } });
      const d = JSON.parse(readFileSync(join(data, "r.json"), "utf8"));
      const steps = (x) => x.game_time / 0.02 / x.frames;
      const line = (name, x) => `${name}: p50 ${x.render.simulation_ms.p50.toFixed(3)} ms, p99 ${x.render.simulation_ms.p99.toFixed(3)} ms ` +
        `a frame, ${(x.frames / x.real_time).toFixed(1)} frames/s, ${steps(x).toFixed(2)} fixed steps a frame, ` +
        `${(x.render.simulation_ms.p50 / steps(x)).toFixed(4)} ms a step`;
      console.log(`battle simulation over ${r.frames} frames\n  ${line("web", r)}\n  ${line("native", d)}`);
      console.log(`  web / native per step (p50): ${((r.render.simulation_ms.p50 / steps(r)) / (d.render.simulation_ms.p50 / steps(d))).toFixed(2)}`);
      break;
    }
    await sleep(500);
  }
} finally {
  await close();
}
