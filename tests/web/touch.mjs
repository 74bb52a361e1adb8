// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Touch play on a touch-screen tablet in landscape (Chromium's touch
// emulation, real touch events through CDP Input.dispatchTouchEvent): a
// swipe on the map and a press of an arrow button each move the map by one
// cell, one press each; a tap on the player waits, a tap elsewhere does
// nothing; "New run" shows after the end and plays R.
import { check } from './browser.mjs';
import { STEPS, moreFrames, openGame, settled, shiftedShare, view, waitFor } from './game.mjs';

const TABLET = { width: 1024, height: 768, deviceScaleFactor: 1, hasTouch: true };

export async function tapsAndSwipes(browser, url, shots) {
  const { page, problems } = await openGame(browser, url, TABLET);
  const cdp = await page.createCDPSession();
  const touch = async (points) => {
    const [first, ...rest] = points;
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: first[0], y: first[1] }] });
    for (const [x, y] of rest) {
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x, y }] });
    }
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  };
  await page.evaluate(() => {
    window.pressed = [];
    const press = window.cindervault.press;
    window.cindervault.press = (key) => {
      window.pressed.push(key);
      return press(key);
    };
  });
  const presses = async () => page.evaluate(() => window.pressed.splice(0));
  const v = await view(page);
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { x: r.x, y: r.y };
  });
  const area = [0, 0, v.logical[0] - 230, v.logical[1], v.logical[1] / 2 - 50, v.logical[1] / 2 + 50];
  const player = [box.x + (v.logical[0] - 230) / 2, box.y + v.logical[1] / 2];

  // Steps by `play(key)` until one moves the map; resolves to what was seen.
  const stepBy = async (how, play) => {
    let before = await settled(page);
    for (const [key, dx, dy] of STEPS) {
      await play(key);
      const after = await settled(page, shots, `touch-${how}-${key}`);
      const share = shiftedShare(before, after, -dx, -dy, area);
      const sent = await presses();
      if (sent.length !== 1 || sent[0] !== key) return `${key} sent ${sent.join(' ') || 'nothing'}`;
      if (share > 0.9) return null;
      before = after;
    }
    return 'no direction moved the map';
  };
  const SWIPE = { ArrowRight: [1, 0], ArrowLeft: [-1, 0], ArrowDown: [0, 1], ArrowUp: [0, -1] };
  const swiped = await stepBy('swipe', async (key) => {
    const [ux, uy] = SWIPE[key];
    const from = [player[0] - 150, player[1] - 150];
    await touch([from, [from[0] + 40 * ux, from[1] + 40 * uy], [from[0] + 90 * ux, from[1] + 90 * uy]]);
  });
  check(swiped === null, 'a swipe on the map steps once in its direction: the map moves one cell', swiped);

  const centreOf = (key) => page.evaluate((k) => {
    const r = document.querySelector(`#touch button[data-key="${k}"]`).getBoundingClientRect();
    return [r.x + r.width / 2, r.y + r.height / 2];
  }, key);
  const pushed = await stepBy('button', async (key) => touch([await centreOf(key)]));
  check(pushed === null, 'an arrow button steps once: the map moves one cell', pushed);

  await touch([player]);
  await moreFrames(page, 2);
  await touch([[player[0] - 200, player[1] - 120]]);
  await moreFrames(page, 2);
  const taps = (await presses()).join(' ');
  check(taps === '.', 'a tap on the player waits, a tap elsewhere on the map does nothing', taps);

  // In debug mode (F3) F5 forces the game-over panel, and keeps it (debug
  // switches outlive a new run): "New run" shows, plays R, and goes once F5
  // lifts the panel.
  const restartShown = () => page.evaluate(() => !document.getElementById('restart').hidden);
  check(!(await restartShown()), '"New run" is hidden while the run goes on');
  await page.keyboard.press('F3');
  await page.keyboard.press('F5');
  await waitFor(page, '"New run" after the game-over panel', () => !document.getElementById('restart').hidden);
  await settled(page, shots, 'touch-game-over');
  await touch([await centreOf('r')]);
  await moreFrames(page, 2);
  const restart = (await presses()).join(' ');
  await page.keyboard.press('F5');
  await waitFor(page, '"New run" to hide once the panel is gone', () => document.getElementById('restart').hidden);
  check(restart === 'r', '"New run" shows after the end and plays R', restart);
  await page.close();
  return problems;
}
