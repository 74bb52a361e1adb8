// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The keys in the browser: a table of keys and chords pressed through the
// browser's real input path (Chromium: CDP Input.dispatchKeyEvent; Firefox:
// WebDriver BiDi input actions), which runs the game's own key handler.
// For each the test reads the event's defaultPrevented once the game's
// handler has run: the keys the game binds are taken from the browser, all
// others left to it. Then the focus: only a focused game takes keys, Tab
// moves the focus out and back, a click gives it back, the canvas shows it.
import { cannot, check } from './browser.mjs';
import { waitFor } from './game.mjs';

// [chord, taken by the game]. Chords are puppeteer key names joined by '+'.
// Shift changes no key, as on the desktop; Ctrl, Alt and Meta make every
// key the browser's (Ctrl+R reloads, Alt+Left goes back).
export const KEY_TABLE = [
  ...['ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'KeyW', 'KeyA', 'KeyS', 'KeyD', 'KeyH',
      'KeyJ', 'KeyK', 'KeyL', 'Comma', 'Period', ' ', 'Enter', 'KeyR', 'F3', 'F4', 'F5',
      'Digit1', 'Digit2', 'Digit3', 'Shift+KeyW', 'Shift+ArrowLeft'].map((chord) => [chord, true]),
  ...['F1', 'F2', 'F6', 'F7', 'F8', 'F9', 'F10', 'F11', 'F12', 'Tab', 'Escape', 'Backspace',
      'PageUp', 'PageDown', 'Home', 'End', 'Insert', 'Delete', 'KeyQ', 'KeyX', 'Digit0', 'Digit4',
      'Slash', 'Minus', 'Numpad8', 'Numpad2', 'NumpadEnter', 'AudioVolumeUp', 'MediaPlayPause',
      'Control+KeyR', 'Control+KeyF', 'Control+KeyL', 'Control+Equal', 'Control+F5',
      'Control+ArrowDown', 'Alt+ArrowLeft', 'Alt+Enter', 'Meta+KeyR'].map((chord) => [chord, false]),
];

// Records every keydown's defaultPrevented at the window, after the game's
// handler on the canvas has run, then cancels it: the test must not reload,
// close or leave the page, whatever the key would do.
async function record(page) {
  await page.evaluate(() => {
    window.keyLog = [];
    window.keyRecorder = (event) => {
      window.keyLog.push({ code: event.code, key: event.key, prevented: event.defaultPrevented });
      event.preventDefault();
    };
    window.addEventListener('keydown', window.keyRecorder);
  });
}
async function stopRecording(page) {
  await page.evaluate(() => window.removeEventListener('keydown', window.keyRecorder));
}

async function pressChord(page, chord) {
  const keys = chord.split('+');
  const main = keys.pop();
  for (const modifier of keys) await page.keyboard.down(modifier);
  try {
    await page.keyboard.press(main);
  } finally {
    for (const modifier of keys.reverse()) await page.keyboard.up(modifier);
  }
  return main;
}

// Presses `chord`; resolves to its keydown's defaultPrevented, or to an
// Error when this engine's input path does not have the key.
async function prevented(page, chord) {
  await page.evaluate(() => { window.keyLog = []; });
  let main;
  try {
    main = await pressChord(page, chord);
  } catch (error) {
    return error;
  }
  await waitFor(page, `the keydown of ${chord}`, (code) => window.keyLog.some((e) => e.code === code || e.key === code), main);
  return page.evaluate((code) => window.keyLog.find((e) => e.code === code || e.key === code).prevented, main);
}

export async function pressTable(page, engine) {
  await record(page);
  const wrong = [];
  const missing = [];
  for (const [chord, taken] of KEY_TABLE) {
    await page.evaluate(() => document.getElementById('canvas').focus());
    const result = await prevented(page, chord);
    if (result instanceof Error) missing.push(chord);
    else if (result !== taken) wrong.push(`${chord} ${result ? 'taken' : 'left'}`);
  }
  const pressed = KEY_TABLE.length - missing.length;
  check(wrong.length === 0 && pressed > 0,
        `with the game focused, its keys are taken from the browser and all others left to it (${pressed} keys)`,
        wrong.join(', '));
  for (const chord of missing) cannot(engine, `the key ${chord}`, 'its input path has no such key');

  // With the focus elsewhere the game takes nothing.
  await page.evaluate(() => document.getElementById('canvas').blur());
  const unfocused = [];
  for (const chord of ['ArrowDown', ' ', 'F5', 'KeyR']) {
    const result = await prevented(page, chord);
    if (result !== false) unfocused.push(`${chord}: ${result}`);
  }
  check(unfocused.length === 0, 'without the focus the game takes no key', unfocused.join(', '));
  await stopRecording(page);
}

const focusState = (page) => page.evaluate(() => {
  const canvas = document.getElementById('canvas');
  // The frame round the game (the stage's border): lit while it has the focus.
  // Nothing is drawn over the game itself (no outline).
  return { canvas: document.activeElement === canvas, outline: getComputedStyle(canvas).outlineStyle,
           frame: getComputedStyle(document.getElementById('stage')).borderTopColor,
           hint: getComputedStyle(document.getElementById('unfocused')).display !== 'none',
           active: document.activeElement && document.activeElement.tagName };
});

export async function tabAround(page) {
  await page.evaluate(() => document.getElementById('canvas').focus());
  let state = await focusState(page);
  const LIT = 'rgb(224, 160, 64)';
  check(state.canvas && state.frame === LIT && state.outline === 'none' && !state.hint,
        'the focused game shows it by the lit frame round it', JSON.stringify(state));
  await page.keyboard.press('Tab');
  await waitFor(page, 'the focus to leave the canvas', () => document.activeElement !== document.getElementById('canvas'));
  state = await focusState(page);
  check(!state.canvas && state.frame !== LIT && state.outline === 'none' && state.hint,
        'Tab moves the focus out of the game; the canvas says a click brings it back', JSON.stringify(state));
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  await waitFor(page, 'the focus back on the canvas', () => document.activeElement === document.getElementById('canvas'));
  check(true, 'Shift+Tab moves the focus back into the game');
  await page.evaluate(() => document.getElementById('canvas').blur());
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return [r.x + r.width / 2, r.y + r.height / 2];
  });
  await page.mouse.click(box[0], box[1]);
  await waitFor(page, 'a click to focus the canvas', () => document.activeElement === document.getElementById('canvas'));
  check(true, 'a click on the game gives it the focus again');
}
