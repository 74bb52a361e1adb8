// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The game on other screens and with other hands: small screens (320 x 480,
// a 390 x 844 phone) where the game draws at 640 x 400 or more and the
// canvas shows it scaled down, the map beside the panel; touch controls on
// a touch screen (swipes and taps sent as real touch events), none without
// touch; and a gamepad (navigator.getGamepads stubbed with a standard pad)
// whose presses play one turn each, through the same key presses as the
// keyboard's.
//
//   node screens_test.mjs <site folder> <chromium|firefox> [screenshot folder]
import { mkdirSync } from 'node:fs';
import { cannot, check, finish, launchEngine, serve } from './browser.mjs';
import { STEPS, grab, green, moreFrames, openGame, settled, shiftedShare, view, waitFor } from './game.mjs';
import { tapsAndSwipes } from './touch.mjs';

const [site, engine, shots] = process.argv.slice(2);
if (!site || !engine) {
  console.error('usage: node screens_test.mjs <site folder> <chromium|firefox> [screenshot folder]');
  process.exit(2);
}
if (shots) mkdirSync(shots, { recursive: true });

// The map's area of a grab whose device pixels per logical pixel are `k`.
function mapArea(v, k) {
  const w = Math.floor((v.logical[0] - 230) * k);
  const h = Math.floor(v.logical[1] * k);
  const band = [Math.floor((v.logical[1] / 2 - 50) * k), Math.ceil((v.logical[1] / 2 + 50) * k)];
  return [0, 0, w, h, band[0], band[1]];
}

// A small screen: the game draws at 640 x 400 or more, scaled down into the
// stage, with the player at the map's centre and the panel beside it.
async function smallScreen(browser, url, viewport, name) {
  const { page, problems } = await openGame(browser, url, viewport);
  const v = await view(page);
  const fits = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight;
  });
  check(v.logical[0] >= 640 && v.logical[1] >= 400 && (v.logical[0] === 640 || v.logical[1] === 400) &&
        Math.abs(v.logical[0] / v.logical[1] - v.css[0] / v.css[1]) < 0.02 && fits,
        `at ${name} the game draws at 640 x 400 or more, scaled into the page`, JSON.stringify(v));
  const shot = await settled(page, shots, `small-${name}`);
  const k = shot.width / v.logical[0];
  const cx = Math.round(((v.logical[0] - 230) / 2) * k);
  const cy = Math.round((v.logical[1] / 2) * k);
  const half = Math.round(24 * k);
  const player = shot.count(cx - half, cy - half, 2 * half, 2 * half, green);
  check(player >= 150 * k * k, `at ${name} the player is drawn at the centre of the map beside the panel`,
        `${player} green pixels at (${cx}, ${cy}), ${k.toFixed(2)} device pixels per game pixel`);
  await page.close();
  return problems;
}

// The touch controls: shown, at least 44 CSS pixels, clear of the canvas.
async function touchControls(page, name) {
  const seen = await page.evaluate(() => {
    const canvas = document.getElementById('canvas').getBoundingClientRect();
    const buttons = [...document.querySelectorAll('#touch button')].filter((b) => !b.hidden).map((b) => {
      const r = b.getBoundingClientRect();
      return { key: b.dataset.key, w: r.width, h: r.height,
               overlaps: r.left < canvas.right && r.right > canvas.left && r.top < canvas.bottom && r.bottom > canvas.top };
    });
    return { buttons, help: !document.querySelector('#help [data-input="touch"]').hidden };
  });
  const keys = seen.buttons.map((b) => b.key).sort().join(' ');
  check(keys === ', . ArrowDown ArrowLeft ArrowRight ArrowUp Enter' &&
        seen.buttons.every((b) => b.w >= 44 && b.h >= 44 && !b.overlaps) && seen.help,
        `${name}: the touch controls show, at least 44 pixels, beside the game, with their help line`,
        JSON.stringify(seen));
}

// A gamepad with the standard mapping, stubbed: its buttons and stick are
// set from the test; every press the page hands the game is logged.
async function gamepad(browser, url) {
  const { page, problems } = await openGame(browser, url, { width: 800, height: 700, deviceScaleFactor: 1 });
  await page.evaluate(() => {
    const pad = { index: 0, id: 'test pad', connected: true, mapping: 'standard', axes: [0, 0, 0, 0],
                  buttons: Array.from({ length: 17 }, () => ({ pressed: false, value: 0 })) };
    window.testPad = pad;
    navigator.getGamepads = () => [pad];
    window.pressed = [];
    const press = window.cindervault.press;
    window.cindervault.press = (key) => {
      window.pressed.push(key);
      return press(key);
    };
    window.dispatchEvent(new Event('gamepadconnected'));
  });
  await waitFor(page, 'the gamepad line in the help', () => !document.querySelector('#help [data-input="gamepad"]').hidden);
  check(true, 'a connected gamepad gets its line in the help');
  const setButton = (index, down) => page.evaluate(([i, d]) => {
    window.testPad.buttons[i] = { pressed: d, value: d ? 1 : 0 };
  }, [index, down]);
  const setStick = (x, y) => page.evaluate(([ax, ay]) => { window.testPad.axes = [ax, ay, 0, 0]; }, [x, y]);
  const presses = () => page.evaluate(() => window.pressed.slice());

  // The d-pad: each push one step; held for many frames still one.
  const v = await view(page);
  const area = mapArea(v, 1);
  let before = await settled(page);
  let moved = null;
  for (const [key, dx, dy] of STEPS) {
    const button = { ArrowUp: 12, ArrowDown: 13, ArrowLeft: 14, ArrowRight: 15 }[key];
    await setButton(button, true);
    await moreFrames(page, 10);
    await setButton(button, false);
    const after = await settled(page, shots, `gamepad-${key}`);
    const share = shiftedShare(before, after, -dx, -dy, area);
    if (share > 0.9) {
      moved = [key, share];
      break;
    }
    before = after;
  }
  const dpad = await presses();
  check(moved !== null && dpad.length === STEPS.findIndex(([key]) => key === moved[0]) + 1,
        'a d-pad push held over ten frames steps once: the map moves one cell',
        `${moved ? moved[0] : 'nothing moved'}; presses ${dpad.join(' ')}`);

  await page.evaluate(() => { window.pressed = []; });
  for (const [button] of [[0], [1], [2], [9]]) {
    await setButton(button, true);
    await moreFrames(page, 3);
    await setButton(button, false);
    await moreFrames(page, 3);
  }
  await setStick(1, 0);
  await moreFrames(page, 5);
  await setStick(0.5, 0.1);  // still pushed: no second step
  await moreFrames(page, 5);
  await setStick(0, 0);
  await moreFrames(page, 3);
  await setStick(0, -0.9);
  await moreFrames(page, 3);
  await setStick(0, 0);
  await moreFrames(page, 3);
  const rest = (await presses()).join(' ');
  check(rest === ', . Enter r ArrowRight ArrowUp',
        'A picks up, B waits, X jumps down, Start is R, the stick steps once per push', rest);
  await page.close();
  return problems;
}

const server = await serve(site);
try {
  const { browser, close } = await launchEngine(engine);
  try {
    const problems = [];
    problems.push(...await smallScreen(browser, server.url, { width: 320, height: 480, deviceScaleFactor: 1 }, '320x480'));
    if (engine === 'chromium') {
      const phone = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
      problems.push(...await smallScreen(browser, server.url, phone, '390x844'));
      const { page, problems: touchProblems } = await openGame(browser, server.url, phone);
      await touchControls(page, 'a 390 x 844 phone');
      await grab(page, shots, 'phone');
      await page.close();
      problems.push(...touchProblems);
      problems.push(...await tapsAndSwipes(browser, server.url, shots));
    } else {
      problems.push(...await smallScreen(browser, server.url, { width: 390, height: 844, deviceScaleFactor: 2 }, '390x844'));
      cannot(engine, 'the touch controls, taps and swipes', 'WebDriver BiDi here emulates no touch screen');
    }
    const { page } = await openGame(browser, server.url, { width: 800, height: 700, deviceScaleFactor: 1 });
    const hidden = await page.evaluate(() => getComputedStyle(document.getElementById('touch')).display === 'none' &&
                                       document.querySelector('#help [data-input="touch"]').hidden);
    check(hidden, 'without a touch screen no touch controls show');
    await page.close();
    problems.push(...await gamepad(browser, server.url));
    check(problems.length === 0, 'no console error or uncaught exception', problems.join('; '));
  } finally {
    await close();
  }
} finally {
  await server.close();
}
finish();
