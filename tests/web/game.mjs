// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The game's page as the web tests see it: opened and started, its size as
// applied, its frames counted (window.cindervault, from web/page.js), and
// the canvas as the compositor shows it. Every wait is on a state of the
// page, with a generous limit and a message that says what it waited for.
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { decodePng } from './png.mjs';

export const LIMIT = 120000;  // ms: a loaded two-core machine with a software GPU is slow

// Waits until `condition` (run in the page with `arg`) is true.
export async function waitFor(page, what, condition, arg) {
  try {
    await page.waitForFunction(condition, { timeout: LIMIT, polling: 100 }, arg);
  } catch (error) {
    throw new Error(`waited ${LIMIT / 1000} s for ${what}: ${error.message}`);
  }
}

export const frames = (page) => page.evaluate(() => window.cindervault.frames());
export const view = (page) => page.evaluate(() => window.cindervault.view());

// Waits until the game has drawn `count` more frames.
export async function moreFrames(page, count) {
  const now = await frames(page);
  await waitFor(page, `${count} more frames after frame ${now}`,
                (target) => window.cindervault.frames() >= target, now + count);
}

// Waits until the game draws at the stage's size: its box in CSS pixels as
// laid out, the logical size derived from it, the buffer at the device
// pixel ratio, and a frame drawn at that size.
export async function sizeApplied(page) {
  await waitFor(page, 'the game sized to its stage', () => {
    const v = window.cindervault.view();
    if (!v) return false;
    // The stage's box inside its focus frame, as the page measures it.
    const stage = document.getElementById('stage');
    const box = stage.getBoundingClientRect();
    const width = Math.floor(box.width - 2 * stage.clientLeft);
    const height = Math.floor(box.height - 2 * stage.clientTop);
    const canvas = document.getElementById('canvas').getBoundingClientRect();
    return v.css[0] === width && v.css[1] === height &&
           canvas.width === v.css[0] && canvas.height === v.css[1] &&
           v.ratio === window.devicePixelRatio &&
           v.buffer[0] === Math.floor(v.logical[0] * v.ratio) &&
           v.buffer[1] === Math.floor(v.logical[1] * v.ratio);
  });
  await moreFrames(page, 2);
}

// Opens the page; resolves to { page, problems } once the game has started
// and drawn at its size. `problems` collects console errors and uncaught
// exceptions from then on.
export async function openGame(browser, url, viewport) {
  const page = await browser.newPage();
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`uncaught: ${error.message}`));
  await page.setViewport(viewport);
  await page.goto(url, { waitUntil: 'load' });
  await waitFor(page, 'the game to start', () => window.cindervault && window.cindervault.started());
  await sizeApplied(page);
  return { page, problems };
}

// Sets the viewport so that the game has `width` x `height` CSS pixels
// inside the stage's focus frame: the help line's height is what it is at
// that width.
export async function stageOf(page, width, height, ratio = 1) {
  const frame = await page.evaluate(() => 2 * document.getElementById('stage').clientLeft);
  const outer = width + frame;
  await page.setViewport({ width: outer, height: height + 200, deviceScaleFactor: ratio });
  await waitFor(page, `a window ${outer} pixels wide`, (w) => window.innerWidth === w, outer);
  const help = await page.evaluate(() => document.getElementById('help').offsetHeight);
  await page.setViewport({ width: outer, height: height + frame + help, deviceScaleFactor: ratio });
  await waitFor(page, `a stage of ${width} x ${height}`, ([w, h]) => {
    const v = window.cindervault.view();
    return v && v.css[0] === w && v.css[1] === h;
  }, [width, height]);
  await sizeApplied(page);
}

// The canvas as the compositor shows it, in device pixels.
export async function grab(page, shots, name) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height };
  });
  const png = Buffer.from(await page.screenshot({ clip: box }));
  if (shots && name) writeFileSync(join(shots, `${name}.png`), png);
  const image = decodePng(png);
  image.at = (x, y) => image.rgba.subarray((y * image.width + x) * 4, (y * image.width + x) * 4 + 3);
  image.count = (x0, y0, w, h, test) => {
    let n = 0;
    for (let y = Math.max(y0, 0); y < Math.min(y0 + h, image.height); ++y) {
      for (let x = Math.max(x0, 0); x < Math.min(x0 + w, image.width); ++x) {
        const [r, g, b] = image.at(x, y);
        if (test(r, g, b)) n += 1;
      }
    }
    return n;
  };
  return image;
}

// Waits until the picture stands still: two grabs with frames drawn between
// them show the same (a step slides for a fifth of a second).
export async function settled(page, shots, name) {
  let last = await grab(page);
  for (let i = 0; i < 100; ++i) {
    await moreFrames(page, 3);
    const now = await grab(page);
    if (Buffer.compare(Buffer.from(now.rgba), Buffer.from(last.rgba)) === 0) {
      if (shots && name) await grab(page, shots, name);
      return now;
    }
    last = now;
  }
  throw new Error('waited for the picture to stand still over 100 rounds of frames');
}

export const green = (r, g, b) => g > r + 80 && g > b + 80;
export const white = (r, g, b) => r > 230 && g > 230 && b > 230;
export const isGrey = (image, x, y, grey) => {
  const [r, g, b] = image.at(x, y);
  return Math.abs(r - grey) <= 1 && Math.abs(g - grey) <= 1 && Math.abs(b - grey) <= 1;
};

// The share of the map in `area` (x0, y0, x1, y1; the player's row band
// left out: the player stays centred while the map slides under it) where
// `after` shows what `before` showed `dx`, `dy` pixels away.
export function shiftedShare(before, after, dx, dy, area) {
  const [x0, y0, x1, y1, bandTop, bandBottom] = area;
  let same = 0;
  let total = 0;
  for (let y = y0; y < y1; y += 2) {
    if (y >= bandTop && y < bandBottom) continue;
    for (let x = x0; x < x1; x += 2) {
      const sx = x + dx;
      const sy = y + dy;
      if (sx < x0 || sx >= x1 || sy < y0 || sy >= y1) continue;
      const a = before.at(sx, sy);
      const b = after.at(x, y);
      total += 1;
      if (Math.abs(a[0] - b[0]) + Math.abs(a[1] - b[1]) + Math.abs(a[2] - b[2]) <= 6) same += 1;
    }
  }
  return total ? same / total : 0;
}

// The map's area of an 800 x 600 canvas at one device pixel per CSS pixel.
export const MAP_800 = [0, 0, 540, 600, 240, 340];
export const CELL = 48;
export const STEPS = [['ArrowRight', -CELL, 0], ['ArrowLeft', CELL, 0], ['ArrowDown', 0, -CELL],
                      ['ArrowUp', 0, CELL]];

// Plays steps through `press(key)` until one moves the map by one cell (a
// wall or a monster may be in the way of any one direction). Resolves to
// [key, share] or null.
export async function stepSomewhere(page, press, area, shots, prefix) {
  let before = await settled(page);
  for (const [key, dx, dy] of STEPS) {
    await press(key);
    const after = await settled(page, shots, `${prefix}-${key}`);
    const share = shiftedShare(before, after, -dx, -dy, area);
    if (share > 0.9) return [key, share];
    before = after;
  }
  return null;
}
