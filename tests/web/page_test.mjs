// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The game's page in a browser (Chromium or Firefox ESR), checked by what a
// player sees and what the browser does with the keys: the canvas filling
// the window from the start; the start drawn; a step that moves the map by
// one cell; F3's debug box and F5's game-over panel without a reload; the
// drawing buffer following a new pixel density at the same size; every key
// of a table pressed through the browser's real input path, the game's keys
// taken from the browser and every other key left to it; Tab moving the
// focus out of the game and back; no console error from load to end; and,
// with WebGL turned off, the page's message instead of a blank canvas.
//
//   node page_test.mjs <site folder> <chromium|firefox> [screenshot folder]
//
// Geometry at a stage of 800 x 600 (the same as the desktop's window tests):
// cells are 48 pixels, the player's cell is drawn at (261, 276), the side
// panel's face covers (560..790, 10..590) in grey 3 with "Stats:" at its top.
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { check, finish, launchEngine, serve } from './browser.mjs';
import { MAP_800, grab, isGrey, green, openGame, settled, sizeApplied, stageOf, stepSomewhere, view,
         waitFor, white } from './game.mjs';
import { pressTable, tabAround } from './keys.mjs';

const [site, engine, shots] = process.argv.slice(2);
if (!site || !engine) {
  console.error('usage: node page_test.mjs <site folder> <chromium|firefox> [screenshot folder]');
  process.exit(2);
}
if (shots) mkdirSync(shots, { recursive: true });

const PLAYER_CELL = [261, 276, 48, 48];
const FACE_GREY = 3;

// A large window: the canvas fills it above the help line from the start.
async function fillsTheWindow(browser, url) {
  const { page } = await openGame(browser, url, { width: 1600, height: 900, deviceScaleFactor: 1 });
  const seen = await page.evaluate(() => {
    const stage = document.getElementById('stage');
    const box = stage.getBoundingClientRect();
    const help = document.getElementById('help').getBoundingClientRect();
    return { view: window.cindervault.view(), stage: [box.width, box.height], frame: stage.clientLeft,
             helpTop: help.top, window: [innerWidth, innerHeight] };
  });
  // The stage spans the window above the help line; the game fills it within
  // the stage's 2-pixel focus frame.
  const inside = 1600 - 2 * seen.frame;
  check(seen.frame === 2 && seen.stage[0] === 1600 && Math.abs(seen.stage[1] - seen.helpTop) <= 1 &&
        seen.view.css[0] === inside && seen.view.css[1] === Math.floor(seen.stage[1] - 2 * seen.frame) &&
        seen.view.logical[0] === inside && seen.view.buffer[0] === inside,
        'at the start the game fills the window above the help line (1600 x 900)', JSON.stringify(seen));
  await grab(page, shots, 'large-window');
  await page.close();
}

async function playing(browser, url) {
  const { page, problems } = await openGame(browser, url, { width: 800, height: 700, deviceScaleFactor: 1 });
  let navigations = 0;
  page.on('framenavigated', (frame) => {
    if (frame === page.mainFrame()) navigations += 1;
  });
  await stageOf(page, 800, 600);
  await page.evaluate(() => { window.sameDocument = 'yes'; });

  let shot = await settled(page, shots, 'start');
  check(shot.width === 800 && shot.height === 600, 'the canvas is 800 x 600 in a window that leaves it that',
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
  check(await page.evaluate(() => document.activeElement === document.getElementById('canvas')),
        'the game has the keys from the start');

  const moved = await stepSomewhere(page, (key) => page.keyboard.press(key), MAP_800, shots, 'after');
  check(moved !== null, 'an arrow key moves the map by one cell, 48 pixels',
        moved ? `${moved[0]}: ${(moved[1] * 100).toFixed(1)}% of the map matches` : 'no direction moved it');
  shot = await grab(page);
  check(shot.count(...PLAYER_CELL, green) >= 200, 'the at-sign is still at the centre after the step');

  await page.keyboard.press('F3');
  shot = await settled(page, shots, 'debug');
  const debugText = shot.count(10, 500, 200, 90, white);
  check(debugText >= 20, 'F3 shows the debug box', `${debugText} white pixels`);
  await page.keyboard.press('F5');
  shot = await settled(page, shots, 'game-over');
  for (const [x, y] of [[75, 385], [475, 215]]) {
    check(isGrey(shot, x, y, FACE_GREY), `F5 shows the game-over panel: its face at (${x}, ${y})`,
          `${[...shot.at(x, y)]}`);
  }
  check(await page.evaluate(() => window.sameDocument) === 'yes' && navigations === 0,
        'F5 and F3 neither reload nor leave the page', `${navigations} navigation(s)`);
  await page.keyboard.press(' ');
  await page.keyboard.press('ArrowDown');
  check(await page.evaluate(() => window.scrollY) === 0, 'space and the arrows do not scroll');

  // A new pixel density at the same size: the buffer follows.
  await stageOf(page, 800, 600, 2);
  const dense = await view(page);
  check(dense.css[0] === 800 && dense.css[1] === 600 && dense.buffer[0] === 1600 && dense.buffer[1] === 1200,
        'at density 2 and the same size the buffer has twice the CSS pixels', JSON.stringify(dense));
  shot = await settled(page, shots, 'density-2');
  check(shot.width === 1600 && isGrey(shot, 1576, 1176, FACE_GREY),
        'at density 2 the panel is drawn at device pixels', `${shot.width} x ${shot.height}`);
  await stageOf(page, 800, 600, 1);

  // The keys, through the browser's real input path.
  await pressTable(page, engine);
  await tabAround(page, engine);

  // The page's message over the game, for what happens after the start.
  const message = await page.evaluate(() => {
    const box = document.getElementById('message');
    window.cindervaultShowMessage('The picture was lost.', true);
    const shown = { visible: getComputedStyle(box).display !== 'none', text: box.textContent,
                    reload: box.querySelector('button') !== null };
    window.cindervaultShowMessage(null);
    return { shown, hidden: getComputedStyle(box).display === 'none' };
  });
  check(message.shown.visible && /The picture was lost\./.test(message.shown.text) && message.shown.reload &&
        message.hidden, 'cindervaultShowMessage shows a message with a reload button and takes it away',
        JSON.stringify(message));

  await page.close();
  return problems;
}

async function withoutWebgl(url) {
  const { browser, close } = await launchEngine(engine, { webgl: false });
  try {
    const page = await browser.newPage();
    await page.goto(url, { waitUntil: 'load' });
    await waitFor(page, "the page's message", () => getComputedStyle(document.getElementById('message')).display !== 'none');
    const shown = await page.evaluate(() => {
      const message = document.getElementById('message');
      return { text: message.textContent, canvas: getComputedStyle(document.getElementById('canvas')).display };
    });
    check(/WebGL/.test(shown.text) && shown.canvas === 'none',
          'without WebGL the page says so instead of showing a canvas', JSON.stringify(shown));
    if (shots) await page.screenshot({ path: join(shots, 'no-webgl.png') });
  } finally {
    await close();
  }
}

const server = await serve(site);
try {
  const { browser, close } = await launchEngine(engine);
  try {
    await fillsTheWindow(browser, server.url);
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
