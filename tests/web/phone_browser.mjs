// Debian's Chromium as a phone (844 x 390 CSS pixels, pixel ratio 3, touch), on the game's files
// served from this machine's loopback address.
import puppeteer from "puppeteer-core";
import { serve } from "./serve.mjs";

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const phone = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };

export async function phoneBrowser(folder) {
  const server = await serve(folder, 0);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--mute-audio",
           "--autoplay-policy=no-user-gesture-required"],
  });
  // A page of the game at this address query, once its first frame is drawn; `touch` sends
  // the screen's touch events.
  async function openPage(query) {
    const page = await browser.newPage();
    await page.emulate({ viewport: phone, userAgent: "Mozilla/5.0 (Linux; Android 14; Phone) Mobile Safari/537.36" });
    page.on("pageerror", (e) => console.log("page error:", e.message));
    const touch = await page.createCDPSession();
    await page.goto(base + query);
    await page.evaluate(() => window.Fletchmoor.ready);
    return { page, touch };
  }
  const report = (page) => page.evaluate(() => window.Fletchmoor.report());
  const close = async () => { await browser.close(); server.close(); };
  return { browser, base, openPage, report, close };
}
