// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The game's page in headless Chromium, checked by what a player sees on the
// canvas: the start drawn, a step that moves the map by one cell, F3's debug
// box, F5's game-over panel without a reload, the canvas following the
// window and devicePixelRatio, no console error from load to end; and,
// with WebGL turned off, the page's message instead of a blank canvas.
//
//   node page_test.mjs <site folder> [screenshot folder]
//
// Geometry at 800 x 600 (the same as the desktop's window tests): cells are
// 48 pixels, the player's cell is drawn at (261, 276), the side panel's face
// covers (560..790, 10..590) in grey 3 with "Stats:" at its top.
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { check, finish, launch, serve } from './browser.mjs';
import { decodePng } from './png.mjs';

const [site, shots] = process.argv.slice(2);
if (!site) {
  console.error('usage: node page_test.mjs <site folder> [screenshot folder]');
  process.exit(2);
}
if (shots) mkdirSync(shots, { recursive: true });

const PLAYER_CELL = [261, 276, 48, 48];
const FACE_GREY = 3;
const green = (r, g, b) => g > r + 80 && g > b + 80;
const white = (r, g, b) => r > 230 && g > 230 && b > 230;

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// The canvas as the compositor shows it, in CSS pixels.
async function grab(page, name) {
  const box = await (await page.$('#canvas')).boundingBox();
  const png = await page.screenshot({
    clip: { x: box.x, y: box.y, width: box.width, height: box.height },
  });
  if (shots && name) writeFileSync(join(shots, `${name}.png`), png);
  const image = decodePng(png);
  image.at = (x, y) => image.rgba.subarray((y * image.width + x) * 4, (y * image.width + x) * 4 + 3);
  image.count = (x0, y0, w, h, test) => {
    let n = 0;
    for (let y = y0; y < y0 + h; ++y) {
      for (let x = x0; x < x0 + w; ++x) {
        const [r, g, b] = image.at(x, y);
        if (test(r, g, b)) n += 1;
      }
    }
    return n;
  };
  return image;
}

// Waits until two grabs a little apart are the same: the slide is over.
async function settled(page, name) {
  let last = await grab(page);
  for (let i = 0; i < 40; ++i) {
    await sleep(150);
    const now = await grab(page);
    if (Buffer.compare(Buffer.from(now.rgba), Buffer.from(last.rgba)) === 0) {
      if (name) await grab(page, name);
      return now;
    }
    last = now;
  }
  return last;
}

const isGrey = (image, x, y, grey) => {
  const [r, g, b] = image.at(x, y);
  return Math.abs(r - grey) <= 1 && Math.abs(g - grey) <= 1 && Math.abs(b - grey) <= 1;
};

// The share of the map (left of the side panel, the player's row band left
// out: the player stays centred while the map slides under it) where
// `after` shows what `before` showed `dx`, `dy` pixels away.
function shiftedShare(before, after, dx, dy) {
  let same = 0;
  let total = 0;
  for (let y = 0; y < 600; y += 2) {
    if (y >= 240 && y < 340) continue;
    for (let x = 0; x < 540; x += 2) {
      const sx = x + dx;
      const sy = y + dy;
      if (sx < 0 || sx >= 540 || sy < 0 || sy >= 600) continue;
      const a = before.at(sx, sy);
      const b = after.at(x, y);
      total += 1;
      if (Math.abs(a[0] - b[0]) + Math.abs(a[1] - b[1]) + Math.abs(a[2] - b[2]) <= 6) same += 1;
    }
  }
  return total ? same / total : 0;
}

async function playing(browser, url) {
  const page = await browser.newPage();
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`uncaught: ${error.message}`));
  let navigations = 0;
  page.on('framenavigated', (frame) => {
    if (frame === page.mainFrame()) navigations += 1;
  });
  await page.setViewport({ width: 800, height: 700, deviceScaleFactor: 1 });
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => document.activeElement === document.getElementById('canvas') &&
                             document.getElementById('canvas').width > 300, { timeout: 60000 });
  await page.evaluate(() => { window.sameDocument = 'yes'; });

  // The start.
  let shot = await settled(page, 'start');
  check(shot.width === 800 && shot.height === 600, 'the canvas is 800 x 600 at the start',
        `${shot.width} x ${shot.height}`);
  check(await page.title() === 'Cindervault', 'the title is Cindervault');
  for (const [x, y] of [[561, 300], [789, 589], [620, 150]]) {
    check(isGrey(shot, x, y, FACE_GREY), `the side panel's face at (${x}, ${y})`, `${[...shot.at(x, y)]}`);
  }
  const header = shot.count(570, 20, 190, 40, white);
  check(header >= 20, 'the "Stats:" header at the top of the panel', `${header} white pixels`);
  const player = shot.count(...PLAYER_CELL, green);
  check(player >= 200, "the player's green at-sign at the centre of the map", `${player} green pixels`);
  check(shot.count(10, 500, 200, 90, white) === 0, 'no debug box before F3');

  // A step: the map slides one cell (48 pixels) the other way. A wall or a
  // monster in the way keeps the player in place, so each direction is
  // tried until one moves.
  const steps = [['ArrowRight', -48, 0], ['ArrowLeft', 48, 0], ['ArrowDown', 0, -48], ['ArrowUp', 0, 48]];
  let moved = null;
  let before = shot;
  for (const [key, dx, dy] of steps) {
    await page.keyboard.press(key);
    const after = await settled(page, `after-${key}`);
    const share = shiftedShare(before, after, -dx, -dy);
    if (share > 0.9) {
      moved = [key, share];
      break;
    }
    before = after;
  }
  check(moved !== null, 'an arrow key moves the map by one cell, 48 pixels',
        moved ? `${moved[0]}: ${(moved[1] * 100).toFixed(1)}% of the map matches` : 'no direction moved it');
  shot = await grab(page);
  check(shot.count(...PLAYER_CELL, green) >= 200, 'the at-sign is still at the centre after the step');

  // Debug mode, then the game-over panel, all in the same page.
  await page.keyboard.press('F3');
  shot = await settled(page, 'debug');
  const debugText = shot.count(10, 500, 200, 90, white);
  check(debugText >= 20, 'F3 shows the debug box', `${debugText} white pixels`);
  await page.keyboard.press('F5');
  shot = await settled(page, 'game-over');
  for (const [x, y] of [[75, 385], [475, 215]]) {
    check(isGrey(shot, x, y, FACE_GREY), `F5 shows the game-over panel: its face at (${x}, ${y})`,
          `${[...shot.at(x, y)]}`);
  }
  check(await page.evaluate(() => window.sameDocument) === 'yes' && navigations === 1,
        'F5 and F3 neither reload nor leave the page', `${navigations} navigation(s)`);
  // Space and the arrows do not scroll the page.
  await page.keyboard.press('Space');
  await page.keyboard.press('ArrowDown');
  check(await page.evaluate(() => window.scrollY) === 0, 'space and the arrows do not scroll');

  // The canvas follows the window, and its drawing buffer the pixel ratio.
  await page.setViewport({ width: 1000, height: 800, deviceScaleFactor: 2 });
  await sleep(500);
  const size = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const box = canvas.getBoundingClientRect();
    return { css: [box.width, box.height], buffer: [canvas.width, canvas.height] };
  });
  check(size.css[0] === 1000 && size.css[1] > 700 && size.buffer[0] === 2000 &&
        size.buffer[1] === size.css[1] * 2,
        'after a resize the canvas fills the window, its buffer at twice the CSS pixels',
        JSON.stringify(size));
  await settled(page, 'resized');

  await page.close();
  return problems;
}

async function withoutWebgl(url) {
  const { browser, close } = await launch(['--disable-webgl']);
  try {
    const page = await browser.newPage();
    await page.goto(url, { waitUntil: 'load' });
    const shown = await page.evaluate(() => {
      const message = document.getElementById('message');
      return { visible: getComputedStyle(message).display !== 'none', text: message.textContent,
               canvas: getComputedStyle(document.getElementById('canvas')).display };
    });
    check(shown.visible && /WebGL/.test(shown.text) && shown.canvas === 'none',
          'without WebGL the page says so instead of showing a canvas', JSON.stringify(shown));
    if (shots) await page.screenshot({ path: join(shots, 'no-webgl.png') });
  } finally {
    await close();
  }
}

const server = await serve(site);
try {
  const { browser, close } = await launch();
  try {
    const problems = await playing(browser, server.url);
    check(problems.length === 0, 'no console error or uncaught exception', problems.join('; '));
  } finally {
    await close();
  }
  await withoutWebgl(server.url);
} finally {
  await server.close();
}
finish();
