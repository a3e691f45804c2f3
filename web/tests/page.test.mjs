// The page in headless Chromium (./dev test --web): the page of build-web/page
// served on 127.0.0.1, the desktop build's runway (build/runway) for the shots
// and the autoplay lines to compare with. RUNWAY_CHROMIUM names the browser
// (default: chromium on PATH).
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, readdirSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";
import { chromium, devices } from "playwright-core";
import { serve } from "../serve.mjs";

const root = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const pageDir = join(root, "build-web/page");
const desktop = join(root, "build/runway");
const CLOCK = "2026-03-02T10:00:00";

function chromiumPath() {
  if (process.env.RUNWAY_CHROMIUM) return process.env.RUNWAY_CHROMIUM;
  return execFileSync("sh", ["-c", "command -v chromium || command -v chromium-browser"], { encoding: "utf8" }).trim();
}

// Without these the browser reaches for the network at start, which a closed
// machine refuses over and over.
const FLAGS = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
  "--disable-component-update", "--disable-sync"];

let server, base, browser, scratch;

before(async () => {
  ({ server, url: base } = await serve(pageDir));
  browser = await chromium.launch({ executablePath: chromiumPath(), args: FLAGS });
  scratch = mkdtempSync(join(tmpdir(), "runway-web-"));
});

after(async () => {
  await browser?.close();
  server?.close();
  if (scratch) rmSync(scratch, { recursive: true, force: true });
});

/// A page of its own (a fresh browser context: empty storage) with its
/// console lines collected.
async function open(query = "", options = {}) {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 }, ...options });
  const page = await context.newPage();
  const lines = [];
  page.on("console", (m) => lines.push(m.text()));
  page.on("pageerror", (e) => lines.push("pageerror: " + e.message));
  await page.goto(base + query);
  return { context, page, lines };
}

const call = (page, fn, ...args) =>
  page.evaluate(([fn, args]) => Module.ccall(fn, "string", args.map(() => "string"), args), [fn, args]);
const scene = (page) => page.evaluate(() => (Module.calledRun ? Module.ccall("runway_scene", "string", [], []) : ""));

async function waitForScene(page, name, timeout = 20000) {
  await page.waitForFunction((n) => Module.calledRun && Module.ccall("runway_scene", "string", [], []) === n,
    name, { timeout, polling: 50 });
}

/// The centre of a drawn object, in page pixels.
async function centreOf(page, name) {
  const rect = await call(page, "runway_rect", name);
  assert.notEqual(rect, "", `${name} is not drawn`);
  const [x, y, w, h] = rect.split(" ").map(Number);
  const box = await page.locator("#canvas").boundingBox();
  return { x: box.x + x + w / 2, y: box.y + y + h / 2 };
}

/// Runs the page's autoplay and returns its printed lines once the summary
/// is out and the store is in IndexedDB.
async function autoplay(page, lines) {
  await page.waitForFunction(() => Module.runwaySettled !== undefined);
  const deadline = Date.now() + 60000;
  while (!lines.some((l) => l.startsWith("summary:"))) {
    assert.ok(Date.now() < deadline, "no summary line within a minute: " + lines.join("\n"));
    await page.waitForTimeout(100);
  }
  await page.evaluate(() => Module.runwaySettled());
  return lines.filter((l) => /^(contest|task|summary|studio|autoplay):/.test(l));
}

describe("the page on a desktop browser", () => {
  test("draws the menu as the desktop build does", async () => {
    // The page's menu once its intro is over, run at the headless run's fixed
    // frame step and held still on one frame, and the desktop build's
    // headless shot of that same frame. The window draws a sprite that keeps
    // its size from a texture of exactly that size after a few frames, so
    // the desktop draws the frames before it too. What differs is the shine
    // particles (drawn from the random source, which the window's own parts
    // draw from too), the models' outlines where they sway, and the texts'
    // glyph edges (this FreeType is built without its extras).
    const { context, page, lines } = await open("?ads=off&seed=5&dt=0.016666668");
    await waitForScene(page, "MainMenu");
    await page.waitForFunction(() => Module.ccall("runway_time", "number", [], []) > 9, null, { timeout: 30000 });
    await page.evaluate(() => Module.ccall("runway_hold", null, ["number"], [1]));
    const at = await page.evaluate(() => Module.ccall("runway_time", "number", [], []));
    const web = (await page.locator("#canvas").screenshot()).toString("base64");
    const frames = Math.round(at * 60), before = 12;
    const shot = join(scratch, "menu-desktop.png"), warm = join(scratch, "warm.png");
    const script = [`frames ${frames - before}`];
    for (let i = 0; i < before; ++i) script.push(`screenshot ${warm}`, "frames 1");
    script.push(`screenshot ${shot}`, "time");
    const answers = execFileSync(desktop, ["--headless", "--script", "-", "--seed", "5", "--ads", "off"],
      { input: script.join("\n") + "\n", encoding: "utf8" }).trim().split("\n");
    assert.equal(answers.filter((a) => a.startsWith("error")).length, 0, answers.join("\n"));
    assert.ok(Math.abs(Number(answers.at(-1).split(" ")[1]) - at) < 1e-3, `desktop at ${answers.at(-1)}, page at ${at}`);
    const diff = await page.evaluate(async ([a, b]) => {
      const W = 540, H = 960;
      const load = async (b64) => {
        const img = new Image();
        img.src = "data:image/png;base64," + b64;
        await img.decode();
        const c = document.createElement("canvas");
        c.width = W; c.height = H;
        const g = c.getContext("2d");
        g.imageSmoothingQuality = "high";
        g.drawImage(img, 0, 0, W, H);
        return g.getImageData(0, 0, W, H).data;
      };
      const [p, q] = [await load(a), await load(b)];
      let far = 0, sum = 0;
      for (let i = 0; i < p.length; i += 4) {
        const d = Math.max(Math.abs(p[i] - q[i]), Math.abs(p[i + 1] - q[i + 1]), Math.abs(p[i + 2] - q[i + 2]));
        sum += d;
        if (d > 40) ++far;
      }
      return { far: far / (p.length / 4), mean: sum / (p.length / 4) };
    }, [readFileSync(shot).toString("base64"), web]);
    console.log(`figure: menu pixels far from the desktop shot ${(100 * diff.far).toFixed(2)} % ` +
      `(mean difference ${diff.mean.toFixed(2)} of 255, at ${at.toFixed(3)} s)`);
    assert.ok(diff.far < 0.025 && diff.mean < 2.5, `the page's menu differs from the desktop's: ${JSON.stringify(diff)}`);
    assert.deepEqual(lines.filter((l) => /error/i.test(l)), []);
    await context.close();
  });

  test("a click on Play reaches the mode list, and Escape goes back", async () => {
    const { context, page } = await open("?ads=off");
    await waitForScene(page, "MainMenu");
    await page.waitForTimeout(2500); // the menu's buttons come in
    const play = await centreOf(page, "Play");
    await page.mouse.click(play.x, play.y);
    await waitForScene(page, "Selection");
    await page.waitForTimeout(1500);
    await page.keyboard.press("Escape");
    await waitForScene(page, "MainMenu");
    await context.close();
  });

  test("the autoplay prints the desktop's lines, and a reload keeps the gems", async () => {
    const data = join(scratch, "autoplay-data");
    const want = execFileSync(desktop, ["--headless", "--autoplay", "--contests", "3", "--seed", "5",
      "--clock", CLOCK, "--data-dir", data], { encoding: "utf8" }).split("\n").filter((l) => l.startsWith("contest:"));
    assert.equal(want.length, 3);
    const { context, page, lines } = await open(`?autoplay=3&seed=5&clock=${CLOCK}`);
    const got = await autoplay(page, lines);
    assert.deepEqual(got.filter((l) => l.startsWith("contest:")), want);
    const gems = /gems=(\d+)/.exec(got.find((l) => l.startsWith("summary:")))[1];

    // The window game on the same browser storage finds the balance, and so
    // does the next autoplay, whose first contest starts from it.
    await page.goto(base + "?ads=off");
    await waitForScene(page, "MainMenu");
    assert.equal(await call(page, "runway_pref", "GemsTotal"), gems);
    lines.length = 0;
    await page.goto(base + `?autoplay=1&seed=5&clock=${CLOCK}`);
    const again = await autoplay(page, lines);
    assert.match(again.find((l) => l.startsWith("contest:")), new RegExp(` gems=${gems}->`));
    await context.close();
  });

  test("a browser that refuses IndexedDB plays on memory and says so", async () => {
    const context = await browser.newContext({ viewport: { width: 540, height: 960 } });
    await context.addInitScript(() => {
      IDBFactory.prototype.open = function () { throw new DOMException("refused by the test", "SecurityError"); };
    });
    const page = await context.newPage();
    const lines = [];
    page.on("console", (m) => lines.push(m.text()));
    await page.goto(base);
    await waitForScene(page, "MainMenu");
    assert.equal(lines.filter((l) => l.includes("the browser keeps no saved data")).length, 1, lines.join("\n"));
    assert.ok(await page.locator("#notice").isVisible());
    assert.equal(await page.evaluate(() => Module.runwayPersisted()), false);
    await context.close();
  });

  test("figures: download size, first frame, menu frame rate", async () => {
    let raw = 0, packed = 0;
    for (const f of readdirSync(pageDir)) {
      const body = readFileSync(join(pageDir, f));
      const z = gzipSync(body, { level: 9 }).length;
      raw += statSync(join(pageDir, f)).size;
      packed += z;
      console.log(`figure: ${f} ${body.length} bytes, ${z} gzipped`);
    }
    console.log(`figure: page ${raw} bytes, ${packed} gzipped`);
    assert.ok(packed < 8 * 1024 * 1024, "the page is 8 MB or more compressed");
    const { context, page } = await open();
    const start = await page.evaluate(() => performance.timeOrigin);
    await waitForScene(page, "MainMenu");
    const first = await page.evaluate(() => Module.firstFrameAt);
    console.log(`figure: first frame drawn ${Math.round(first)} ms after the navigation started`);
    await page.waitForTimeout(3000);
    const rate = await page.evaluate(async () => {
      const f0 = Module.ccall("runway_frames", "number", [], []), t0 = performance.now();
      await new Promise((r) => setTimeout(r, 2000));
      return (Module.ccall("runway_frames", "number", [], []) - f0) / ((performance.now() - t0) / 1000);
    });
    console.log(`figure: menu at ${rate.toFixed(1)} frames a second`);
    assert.ok(start > 0 && first > 0);
    await context.close();
  });
});

describe("the page on a phone", () => {
  test("taps reach the game as the pointer, and the name field raises the keyboard", async () => {
    const phone = devices["Pixel 7"];
    const { context, page } = await open("?ads=off", { ...phone });
    await waitForScene(page, "MainMenu");
    await page.waitForTimeout(2500);
    const play = await centreOf(page, "Play");
    await page.touchscreen.tap(play.x, play.y);
    await waitForScene(page, "Selection");
    await page.waitForTimeout(1500);
    const back = await centreOf(page, "BackBtn");
    await page.touchscreen.tap(back.x, back.y);
    await waitForScene(page, "MainMenu");
    await page.waitForTimeout(2500);

    const profile = await centreOf(page, "ProfileBtn");
    await page.touchscreen.tap(profile.x, profile.y);
    await waitForScene(page, "Profile");
    await page.waitForTimeout(1500);
    const field = await centreOf(page, "NameField");
    await page.touchscreen.tap(field.x, field.y);
    await page.waitForFunction(() => document.activeElement && document.activeElement.tagName === "INPUT");
    // A phone keyboard's text arrives as the field's input, without key presses.
    for (let i = 0; i < 12; ++i) await page.keyboard.press("Backspace");
    await page.keyboard.insertText("Zoe");
    const save = await centreOf(page, "Save");
    await page.touchscreen.tap(save.x, save.y);
    await page.waitForFunction(() => Module.ccall("runway_pref", "string", ["string"], ["InputName"]) === "Zoe",
      null, { timeout: 5000 });
    await context.close();
  });
});
