// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// A lost WebGL context, in headless Chromium through WEBGL_lose_context:
//  - lost, three keys, given back: the game draws again, the frames it
//    skipped while lost drew nothing, the keys played, and the picture is the
//    one a page that never lost its context draws after the same keys (both
//    pages start the same world: their wall clock is held still);
//  - the loss named once in the log, no "OpenGL error" line, no console error;
//  - lost and never given back: the page says so and its button reloads it.
//
//   node context_test.mjs <site folder> [screenshot folder]
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { check, finish, launch, serve } from './browser.mjs';
import { decodePng } from './png.mjs';

const [site, shots] = process.argv.slice(2);
if (!site) {
  console.error('usage: node context_test.mjs <site folder> [screenshot folder]');
  process.exit(2);
}
if (shots) mkdirSync(shots, { recursive: true });

// Turns only: each waits in the game's queue and plays one a frame, whether
// the keys come in one frame (after the loss) or in three.
const KEYS = ['ArrowRight', 'ArrowDown', 'ArrowLeft'];
const PLAYER_CELL = [261, 276, 48, 48];
const green = (r, g, b) => g > r + 80 && g > b + 80;
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// The same world in every page: the game seeds it from the wall clock.
// Counts the game's clears, one a frame drawn.
const PROBE = () => {
  const still = 1767225600000;
  Date.now = () => still;
  window.clears = 0;
  const clear = WebGLRenderingContext.prototype.clear;
  WebGLRenderingContext.prototype.clear = function (mask) {
    window.clears += 1;
    return clear.call(this, mask);
  };
};

async function grab(page, name) {
  const box = await (await page.$('#canvas')).boundingBox();
  // Within the viewport: a capture beyond it resizes the window for a moment,
  // and the page's canvas follows the window.
  const png = await page.screenshot({ clip: { x: box.x, y: box.y, width: box.width, height: box.height },
                                      captureBeyondViewport: false });
  if (shots && name) writeFileSync(join(shots, `${name}.png`), png);
  const image = decodePng(png);
  image.at = (x, y) => image.rgba.subarray((y * image.width + x) * 4, (y * image.width + x) * 4 + 3);
  return image;
}

// Waits until two grabs a little apart are the same: the slides are over.
async function settled(page, name) {
  let last = await grab(page);
  for (let i = 0; i < 60; ++i) {
    await sleep(150);
    const now = await grab(page);
    if (Buffer.compare(Buffer.from(now.rgba), Buffer.from(last.rgba)) === 0) {
      if (name) await grab(page, name);
      return now;
    }
    last = now;
  }
  throw new Error(`the canvas did not settle for ${name}`);
}

async function open(browser, url) {
  const page = await browser.newPage();
  const lines = [];
  const problems = [];
  page.on('console', (message) => {
    lines.push(message.text());
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`uncaught: ${error.message}`));
  await page.setViewport({ width: 800, height: 700, deviceScaleFactor: 1 });
  await page.evaluateOnNewDocument(PROBE);
  await page.goto(url, { waitUntil: 'load' });
  await started(page);
  return { page, lines, problems };
}

async function started(page) {
  await page.waitForFunction(() => document.activeElement === document.getElementById('canvas') &&
                             document.getElementById('canvas').width > 300 && window.clears > 2,
                             { timeout: 60000 });
}

async function waitForLine(lines, pattern, what) {
  for (let i = 0; i < 600 && !lines.some((line) => pattern.test(line)); ++i) await sleep(100);
  if (!lines.some((line) => pattern.test(line))) throw new Error(`no log line: ${what}`);
}

function differingShare(a, b) {
  let differing = 0;
  for (let i = 0; i < a.rgba.length; i += 4) {
    for (let c = 0; c < 3; ++c) {
      if (Math.abs(a.rgba[i + c] - b.rgba[i + c]) > 3) {
        differing += 1;
        break;
      }
    }
  }
  return differing / (a.width * a.height);
}

// Lost, three keys, given back; then the same keys in a page that keeps its
// context.
async function lostAndRestored(browser, url) {
  const { page, lines, problems } = await open(browser, url);
  await page.keyboard.press('F3');  // debug mode: the map, its text, more glyphs
  await settled(page, 'context-before');
  await page.evaluate(() => {
    window.loser = document.getElementById('canvas').getContext('webgl').getExtension('WEBGL_lose_context');
    window.loser.loseContext();
  });
  await waitForLine(lines, /OpenGL context lost/, 'the loss');
  const clearsLost = await page.evaluate(() => window.clears);
  for (const key of KEYS) await page.keyboard.press(key);
  await grab(page, 'context-lost');
  await sleep(500);
  check(await page.evaluate(() => window.clears) === clearsLost,
        'while the context is lost the game draws no frame', `${await page.evaluate(() => window.clears) - clearsLost} clears`);
  check(await page.evaluate(() => getComputedStyle(document.getElementById('message')).display === 'none'),
        'a loss that is given back soon shows no message');

  await page.evaluate(() => window.loser.restoreContext());
  await waitForLine(lines, /OpenGL context restored/, 'the return');
  await page.waitForFunction((n) => window.clears > n + 2, { timeout: 60000 }, clearsLost);
  const restored = await settled(page, 'context-restored');
  await page.close();

  let greenPixels = 0;
  for (let y = PLAYER_CELL[1]; y < PLAYER_CELL[1] + PLAYER_CELL[3]; ++y) {
    for (let x = PLAYER_CELL[0]; x < PLAYER_CELL[0] + PLAYER_CELL[2]; ++x) {
      if (green(...restored.at(x, y))) greenPixels += 1;
    }
  }
  check(greenPixels >= 200, 'after the return the player is drawn at the centre',
        `${greenPixels} green pixels`);
  const named = lines.filter((line) => /context lost/i.test(line));
  check(named.length === 1, 'the log names the lost context once', JSON.stringify(named));
  const glErrors = lines.filter((line) => /OpenGL error/.test(line));
  check(glErrors.length === 0, 'no OpenGL error logged', JSON.stringify(glErrors));
  check(problems.length === 0, 'no console error or uncaught exception', problems.join('; '));

  const reference = await open(browser, url);
  await reference.page.keyboard.press('F3');
  await settled(reference.page);
  for (const key of KEYS) await reference.page.keyboard.press(key);
  const kept = await settled(reference.page, 'context-kept');
  await reference.page.close();
  const share = differingShare(restored, kept);
  check(restored.width === kept.width && restored.height === kept.height && share < 0.001,
        'the picture after the return is the one the same keys draw without a loss',
        `${(share * 100).toFixed(2)}% of the pixels differ`);
}

// Lost for good: the page says so, and its button reloads the page.
async function lostForGood(browser, url) {
  const { page } = await open(browser, url);
  let navigations = 0;
  page.on('framenavigated', (frame) => {
    if (frame === page.mainFrame()) navigations += 1;
  });
  await page.evaluate(() => {
    document.getElementById('canvas').getContext('webgl').getExtension('WEBGL_lose_context').loseContext();
  });
  await page.waitForFunction(() => getComputedStyle(document.getElementById('message')).display !== 'none',
                             { timeout: 60000 });
  const shown = await page.evaluate(() => ({
    text: document.getElementById('message').textContent,
    button: document.querySelector('#message button')?.textContent || '',
    canvas: getComputedStyle(document.getElementById('canvas')).display,
  }));
  if (shots) await page.screenshot({ path: join(shots, 'context-lost-for-good.png') });
  check(/not given it back/.test(shown.text) && /Reload/.test(shown.button) && shown.canvas === 'none',
        'a context never given back: the page says so, with a reload button', JSON.stringify(shown));
  await page.click('#message button');
  await started(page);
  check(navigations === 1, 'the button reloads the page and the game starts again', `${navigations} navigation(s)`);
  await page.close();
}

const server = await serve(site);
try {
  const { browser, close } = await launch();
  try {
    await lostAndRestored(browser, server.url);
    await lostForGood(browser, server.url);
  } finally {
    await close();
  }
} finally {
  await server.close();
}
finish();
