// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The renderer's test scene drawn both ways: by the desktop build offscreen
// (render_scene, OpenGL's fixed-function pipeline) and by the browser build
// in headless Chromium (render_scene_web, WebGL's shader pipeline), at 1 and
// 2 device pixels per logical pixel. The two must match pixel for pixel
// within a small tolerance: a wrong texel order swaps red and blue
// everywhere, truncated indices scramble every quad past the first, a wrong
// projection or discard moves or loses whole shapes.
//
//   node scene_test.mjs <render_scene> <scene folder> <font.ttf> <sheet.png> [out folder]
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { check, finish, launch, serve } from './browser.mjs';
import { decodePng } from './png.mjs';

const [renderScene, sceneSite, font, sheet, out] = process.argv.slice(2);
if (!sheet) {
  console.error('usage: node scene_test.mjs <render_scene> <scene folder> <font.ttf> <sheet.png> [out folder]');
  process.exit(2);
}

// Channel differences above this count as a differing pixel. Both sides
// follow the same rasterisation and sampling rules; what is left is the
// last bit of a blend or a filtered texel between two GPUs' arithmetic.
const TOLERANCE = 3;
// A 32-texel cell drawn 48 pixels wide puts some pixel centres exactly on a
// texel border, where either texel is right and the two rasterisers may
// choose differently: such a pixel shows what its neighbour shows. So a
// pixel that differs still passes when a neighbour of it in the other
// image matches it. A wrong texel order, a wrong projection or scrambled
// indices change whole shapes, which no neighbour matches.
const STRAY_SHARE = 0.001;  // pixels allowed to match nothing near them

function nativeScene(scale, folder) {
  const file = join(folder, `native-${scale}.png`);
  execFileSync(renderScene, ['--out', file, '--font', font, '--sheet', sheet, '--scale', String(scale)],
               { stdio: ['ignore', 'ignore', 'inherit'], env: { ...process.env, SDL_VIDEODRIVER: 'offscreen' } });
  return decodePng(readFileSync(file));
}

async function webScene(browser, url, scale) {
  const page = await browser.newPage();
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.sceneReady === true, { timeout: 60000 });
  const drawn = await page.evaluate((s) => {
    const at = Module._render_scene(s);
    if (!at) return null;
    const canvas = document.getElementById('canvas');
    const bytes = Module.HEAPU8.subarray(at, at + canvas.width * canvas.height * 4);
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    }
    return { width: canvas.width, height: canvas.height, base64: btoa(text) };
  }, scale);
  await page.close();
  if (!drawn) throw new Error(`the page drew no scene: ${errors.join('; ')}`);
  return { width: drawn.width, height: drawn.height, rgba: Buffer.from(drawn.base64, 'base64'), errors };
}

function matches(a, i, b, j) {
  for (let c = 0; c < 3; ++c) {
    if (Math.abs(a.rgba[i + c] - b.rgba[j + c]) > TOLERANCE) return false;
  }
  return true;
}

function compare(a, b) {
  let largest = 0;
  let differing = 0;
  let stray = 0;
  let where = null;
  for (let y = 0; y < a.height; ++y) {
    for (let x = 0; x < a.width; ++x) {
      const i = (y * a.width + x) * 4;
      let d = 0;
      for (let c = 0; c < 3; ++c) d = Math.max(d, Math.abs(a.rgba[i + c] - b.rgba[i + c]));
      if (d > largest) {
        largest = d;
        where = [x, y];
      }
      if (d <= TOLERANCE) continue;
      differing += 1;
      let near = false;
      for (let dy = -1; dy <= 1 && !near; ++dy) {
        for (let dx = -1; dx <= 1 && !near; ++dx) {
          const nx = x + dx;
          const ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= a.width || ny >= a.height) continue;
          const j = (ny * a.width + nx) * 4;
          near = matches(a, i, b, j) || matches(b, i, a, j);
        }
      }
      if (!near) stray += 1;
    }
  }
  return { largest, differing, stray, where, pixels: a.width * a.height };
}

const folder = mkdtempSync(join(tmpdir(), 'cindervault-scene-'));
const server = await serve(sceneSite);
const { browser, close } = await launch();
try {
  for (const scale of [1, 2]) {
    const native = nativeScene(scale, folder);
    const web = await webScene(browser, server.url, scale);
    check(web.errors.length === 0, `scale ${scale}: no console error in the scene page`, web.errors.join('; '));
    if (!check(native.width === web.width && native.height === web.height,
               `scale ${scale}: both scenes are ${native.width} x ${native.height}`,
               `web ${web.width} x ${web.height}`)) {
      continue;
    }
    const { largest, differing, stray, where, pixels } = compare(native, web);
    console.log(`scale ${scale}: largest channel difference ${largest} at (${where}); ` +
                `${differing} of ${pixels} pixels differ by more than ${TOLERANCE}, ` +
                `${stray} of them match no neighbour either`);
    check(stray <= pixels * STRAY_SHARE, `scale ${scale}: the web scene matches the desktop's`,
          `${stray} pixels match neither the desktop's pixel nor a neighbour of it`);
    if (out) {
      writeFileSync(join(out, `scene-web-${scale}.rgba`), web.rgba);
    }
  }
} finally {
  await close();
  await server.close();
  rmSync(folder, { recursive: true, force: true });
}
finish();
