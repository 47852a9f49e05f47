// The browser edition, played as a player would: loaded from tarvix-server in headless Chromium,
// splash to main menu, Play into word-connect level 1, both words traced with the pointer, the
// result popup; then the page reloaded, and level 2 opens from level select by touch, so the
// progress was kept in the browser's storage; last, the window turned to landscape. Screenshots go to the folder given as the third argument.
//   node browser_test.cjs SERVER_BINARY WEB_ROOT SCREENSHOT_DIR
"use strict";
const { spawn, execFileSync } = require("node:child_process");
const { mkdtempSync, mkdirSync, rmSync } = require("node:fs");
const { tmpdir } = require("node:os");
const { join } = require("node:path");
const { chromium } = require("playwright-core");  // found through NODE_PATH

const [serverBinary, webRoot, shots] = process.argv.slice(2);
mkdirSync(shots, { recursive: true });
const dataDir = mkdtempSync(join(tmpdir(), "tarvix-web-test-"));
let failures = 0;
const results = [];

function check(name, ok, detail = "") {
  results.push(`${ok ? "ok" : "FAILED"}: ${name}${detail ? " (" + detail + ")" : ""}`);
  if (!ok) failures++;
  return ok;
}

function startServer() {
  const server = spawn(serverBinary, ["--listen", "127.0.0.1:0", "--plain-http", "--log", "false",
                                      "--data-dir", dataDir, "--web-root", webRoot],
                       { stdio: ["ignore", "pipe", "inherit"] });
  return new Promise((resolve, reject) => {
    let said = "";
    server.stdout.on("data", (chunk) => {
      said += chunk;
      const address = said.match(/listening on (http:\/\/[^/\s]+)/);
      if (address) resolve({ server, origin: address[1] });
    });
    server.on("exit", (code) => reject(new Error(`tarvix-server exited with ${code}: ${said}`)));
    setTimeout(() => reject(new Error("tarvix-server did not start")), 30000);
  });
}

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync("sh", ["-c", "command -v chromium || command -v chromium-browser"]).toString().trim();
}

// The page is 540 x 960 CSS pixels: the 1080 x 1920 design canvas at half size, with no bars.
const scale = 0.5;
const at = (x, y) => [x * scale, y * scale];
const pause = (seconds) => new Promise((done) => setTimeout(done, seconds * 1000));

async function waitForScene(page, name, seconds = 60) {
  try {
    await page.waitForFunction((scene) => document.body.dataset.scene === scene, name, { timeout: seconds * 1000 });
    return true;
  } catch {
    return false;
  }
}

async function tap(page, x, y) {
  await page.mouse.move(...at(x, y));
  await page.mouse.down();
  await pause(0.05);
  await page.mouse.up();
}

async function trace(page, points) {
  await page.mouse.move(...at(...points[0]));
  await page.mouse.down();
  for (const point of points.slice(1)) {
    await pause(0.1);
    await page.mouse.move(...at(...point), { steps: 4 });
  }
  await pause(0.1);
  await page.mouse.up();
}

// A phone browser's taps arrive as touch events, not as a mouse.
async function touch(page, x, y) {
  await page.touchscreen.tap(...at(x, y));
}

async function openLevelSelect(page, label, press = tap) {
  await pause(0.6);
  await page.keyboard.press("Escape");  // a guest first meets the sign-up screen
  await pause(0.6);
  await press(page, 540, 1340);         // Play
  await pause(1.2);
  await press(page, 540, 490);          // word-connect
  await pause(2.0);
  await page.screenshot({ path: join(shots, `web-${label}-level-select.png`) });
}

async function main() {
  const { server, origin } = await startServer();
  const browser = await chromium.launch({
    executablePath: chromiumPath(),
    args: ["--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run",
           "--disable-quic", "--use-gl=swiftshader", "--enable-unsafe-swiftshader", "--autoplay-policy=no-user-gesture-required"],
  });
  try {
    const context = await browser.newContext({ viewport: { width: 540, height: 960 }, hasTouch: true });
    const page = await context.newPage();
    const errors = [];
    page.on("pageerror", (error) => errors.push(String(error)));
    page.on("console", (message) => {
      if (message.type() === "error") errors.push(`${message.text()} ${message.location().url}`);
    });

    const loadStarted = Date.now();
    await page.goto(`${origin}/?seed=1`);
    check("the page is cross-origin isolated", await page.evaluate(() => window.crossOriginIsolated));
    check("splash leads to the main menu", await waitForScene(page, "MainMenu"));
    const menuSeconds = (Date.now() - loadStarted) / 1000;
    results.push(`page load to main menu: ${menuSeconds.toFixed(2)} s`);
    await page.screenshot({ path: join(shots, "web-main-menu.png") });

    await openLevelSelect(page, "first");
    await tap(page, 650, 644);  // level 2, still locked
    await pause(1.0);
    check("a locked level does not open", await page.evaluate(() => document.body.dataset.scene) === "MainMenu");
    await tap(page, 876, 648);  // level 1
    check("level 1 opens", await waitForScene(page, "CookieMode", 20));
    await pause(2.5);
    await page.screenshot({ path: join(shots, "web-level-1.png") });
    await tap(page, 540, 700);  // the guide's two talks on level 1
    await pause(0.2);
    await tap(page, 540, 700);
    await pause(0.3);
    // Seed 1 puts the wheel's letters where these traces expect them, as on the desktop.
    await trace(page, [[735, 1611], [600, 1611], [344, 1611], [420, 1450], [539, 1272]]);
    await pause(1.0);
    await page.screenshot({ path: join(shots, "web-trace.png") });
    await trace(page, [[539, 1272], [420, 1450], [344, 1611], [600, 1611], [735, 1611]]);
    await pause(2.5);
    await page.keyboard.press("Escape");  // the guide's rewards talk
    await pause(0.3);
    await page.screenshot({ path: join(shots, "web-result.png") });
    await pause(1.0);  // the progress reaches the browser's storage

    await page.reload();
    check("after a reload the main menu comes back", await waitForScene(page, "MainMenu"));
    await openLevelSelect(page, "reloaded", touch);
    await touch(page, 650, 644);  // level 2, open now
    check("after a reload level 2 is open, by touch", await waitForScene(page, "CookieMode", 20));
    await pause(2.0);
    await page.screenshot({ path: join(shots, "web-level-2.png") });
    // Turned to landscape, the game letterboxes its portrait canvas inside the window.
    await page.setViewportSize({ width: 960, height: 540 });
    await pause(1.0);
    await page.screenshot({ path: join(shots, "web-landscape.png") });
    check("no error in the page", errors.length === 0, errors.slice(0, 3).join(" | "));
  } finally {
    await browser.close();
    server.kill("SIGTERM");
    rmSync(dataDir, { recursive: true, force: true });
  }

}

main().then(() => {
  for (const line of results) console.log(line);
  const passed = results.filter((line) => line.startsWith("ok")).length;
  console.log(`${passed} passed, ${failures} failed`);
  process.exit(failures ? 1 : 0);
}, (error) => {
  for (const line of results) console.log(line);
  console.log(`browser test stopped: ${error.stack || error}`);
  process.exit(1);
});
