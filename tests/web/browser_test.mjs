// Plays the web version in Debian's Chromium as a phone (844 x 390 CSS pixels, pixel ratio 3,
// touch): through the first screens to a battle, a touch drag that looses an arrow, a two-finger
// drag in the duel that shoots from both sides, a reload that keeps the coins and the tutorial,
// a second tab refused, a hidden page pausing, an offline start, and phone-sized screenshots. Served from this machine's loopback address only.
// Usage: node browser_test.mjs BUILD_DIR [SCREENSHOT_PREFIX]
import { phoneBrowser, sleep } from "./phone_browser.mjs";

const [folder = "build/web", shots = "/tmp/web_"] = process.argv.slice(2);
const results = [];
const { browser, base, openPage, report, close } = await phoneBrowser(folder);

function check(name, ok, detail = "") {
  results.push({ name, ok });
  console.log(`${ok ? "ok  " : "FAIL"} ${name}${detail ? ": " + detail : ""}`);
  return ok;
}

async function waitFor(page, what, test, ms = 20000) {
  const end = Date.now() + ms;
  let last = null;
  while (Date.now() < end) {
    last = await report(page);
    if (last && test(last)) return last;
    await sleep(100);
  }
  throw new Error(`timed out waiting for ${what} (scene ${last && last.scene}, buttons ${last && JSON.stringify(last.ui.buttons.map((b) => b.name))}, panels ${last && JSON.stringify(last.ui.panels)})`);
}

const button = (r, name) => (r.ui.buttons || []).find((b) => b.name === name);

// Fingers in CSS pixels, as the phone's screen sends them.
async function fingers(touch, type, points) {
  await touch.send("Input.dispatchTouchEvent", {
    type, touchPoints: type === "touchEnd" ? [] : points.map((p, id) => ({ x: p.x, y: p.y, id, radiusX: 1, radiusY: 1 })),
  });
}

async function tap(page, touch, name) {
  const r = await waitFor(page, `the ${name} button`, (x) => button(x, name));
  const b = button(r, name);
  const at = [{ x: b.x + b.w / 2, y: b.y + b.h / 2 }];
  await fingers(touch, "touchStart", at);
  await sleep(60);
  await fingers(touch, "touchEnd", at);
}

// Each finger moves from its start by its offset in `steps` frames' time, then lets go.
async function drag(touch, starts, offsets, steps = 10) {
  await fingers(touch, "touchStart", starts);
  for (let i = 1; i <= steps; ++i) {
    await sleep(20);
    await fingers(touch, "touchMove", starts.map((s, f) => ({ x: s.x + offsets[f].x * i / steps, y: s.y + offsets[f].y * i / steps })));
  }
  await sleep(40);
  await fingers(touch, "touchEnd", []);
}

const prefsValue = (r, key) => (r.prefs || {})[key];
const flying = (r) => ((r.battle && r.battle.projectiles) || []).filter((p) => !p.stuck);

try {
  // The first screens: the loading screen, the menu, then Play, which starts with the tutorial
  // on a new save; the tutorial is skipped to reach the battle.
  const first = await openPage("?save=browser-test&seed=7");
  let page = first.page, touch = first.touch;
  const size = await page.evaluate(() => [canvas.width, canvas.height, devicePixelRatio]);
  check("the canvas has the phone's device pixels", size[0] === 844 * 3 && size[1] === 390 * 3, size.join(" x "));
  await waitFor(page, "the menu", (r) => r.scene === "level0" && button(r, "Play"));
  await sleep(500);
  await page.screenshot({ path: shots + "menu.png" });
  // The free coins of the advert stand-in: watched to its end and closed, they are saved.
  // The stand-in's video runs five seconds before it pays; closed sooner, it pays nothing.
  for (let end = Date.now() + 30000; Date.now() < end;) {
    const now = await report(page);
    if (prefsValue(now, "money_count") > 0) break;
    if (button(now, "AdvertClose")) {
      await sleep(6000);
      await tap(page, touch, "AdvertClose");
    } else if (button(now, "FreeCoins")) {
      await tap(page, touch, "FreeCoins");
    }
    await sleep(500);
  }
  await waitFor(page, "the free coins", (x) => prefsValue(x, "money_count") > 0, 3000);
  await tap(page, touch, "GotCoinsOk");
  await waitFor(page, "the menu without the coins notice", (x) => !x.ui.panels.includes("GotCoinsPanel"), 5000);
  await tap(page, touch, "Play");
  let r = await waitFor(page, "a battle or the tutorial", (x) => x.scene === "level1" || x.scene === "Tutorial");
  if (r.scene === "Tutorial") {
    await tap(page, touch, "Skip");
    r = await waitFor(page, "the battle", (x) => x.scene === "level1");
  }
  check("touches lead from the menu to a battle", r.scene === "level1", r.scene);
  await sleep(1500);

  // A drag away from the target and release looses an arrow; the report sees it flying.
  const scale = 390 / 1080;
  await drag(touch, [{ x: 1000 * scale, y: 500 * scale }], [{ x: -135 * scale, y: 49 * scale }]);
  r = await waitFor(page, "an arrow in flight", (x) => flying(x).some((p) => p.tag === "Arrow"), 3000).catch(() => null);
  check("a touch drag looses an arrow that is in flight", r !== null && r.statistics.arrows_count >= 1,
        r ? JSON.stringify(flying(r)) : "no arrow in flight");
  await sleep(300);
  await page.screenshot({ path: shots + "battle.png" });

  // The back gesture pauses the battle as the phone's back key does.
  await page.goBack();
  r = await waitFor(page, "the pause menu", (x) => x.level && x.level.isPaused, 5000).catch(() => null);
  check("the browser's back pauses the battle", r !== null);

  // The saved values: the coins and the finished tutorial survive a reload.
  r = await report(page);
  const coins = prefsValue(r, "money_count"), tutorial = prefsValue(r, "tutorial_is_completed");
  await page.reload();
  await page.evaluate(() => window.Fletchmoor.ready);
  r = await waitFor(page, "the menu after the reload", (x) => x.scene === "level0");
  check("a reload keeps the tutorial flag", tutorial === 1 && prefsValue(r, "tutorial_is_completed") === 1, `${tutorial} -> ${prefsValue(r, "tutorial_is_completed")}`);
  check("a reload keeps the coins", coins > 0 && prefsValue(r, "money_count") === coins, `${coins} -> ${prefsValue(r, "money_count")}`);

  // A second tab on the same save is refused with a message.
  const second = await browser.newPage();
  await second.goto(base + "?save=browser-test");
  const refused = await second.evaluate(() => window.Fletchmoor.ready.then(() => "", (e) => e.message));
  const shown = await second.evaluate(() => document.getElementById("message").textContent);
  check("a second tab on the same save is refused", refused !== "" && /another tab/.test(shown), shown);
  await second.close();
  await page.close();

  // The duel: both players draw at once, each with a finger of their own, and both shoot.
  const duel = await openPage("?save=browser-duel&seed=3&scene=TwoPlayers");
  page = duel.page; touch = duel.touch;
  r = await waitFor(page, "the duel", (x) => x.scene === "TwoPlayers" && x.duel);
  await sleep(1500);
  const s = 390 / 1080;
  await drag(touch, [{ x: 700 * s, y: 600 * s }, { x: 1220 * s, y: 600 * s }],
             [{ x: -135 * s, y: 40 * s }, { x: 135 * s, y: 13 * s }], 12);
  const bothSides = (x) => flying(x).some((p) => p.x < 0) && flying(x).some((p) => p.x > 0);
  r = await waitFor(page, "shots from both sides", bothSides, 3000).catch(() => report(page));
  check("a two-finger drag in the duel shoots from both sides", bothSides(r), JSON.stringify(flying(r)));
  await sleep(300);
  await page.screenshot({ path: shots + "duel.png" });

  // A hidden page (another tab, the home screen) is the game losing focus: the duel pauses.
  await page.evaluate(() => {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => true });
    document.dispatchEvent(new Event("visibilitychange"));
  });
  r = await waitFor(page, "the paused duel", (x) => x.time_scale === 0, 5000).catch(() => report(page));
  check("a hidden page pauses the duel", r.time_scale === 0, `time scale ${r.time_scale}`);

  // After a visit the service worker has the game: it starts again without the network.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await sleep(1000);
  await page.setOfflineMode(true);
  await page.reload();
  const offline = await Promise.race([page.evaluate(() => window.Fletchmoor.ready.then(() => true, () => false)), sleep(20000).then(() => false)]);
  check("the game starts offline after the first visit", offline);
  await page.close();
} catch (e) {
  check("the browser run went through", false, e.stack || String(e));
} finally {
  await close();
}

const failed = results.filter((x) => !x.ok).length;
console.log(`browser: ${results.length - failed} passed, ${failed} failed`);
process.exit(failed === 0 && results.length > 0 ? 0 : 1);
