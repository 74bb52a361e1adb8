// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Figures of the browser build, measured in Debian's headless Chromium
// (WebGL on SwiftShader) against a minimal page that only creates a WebGL
// context and clears it:
//   - page weight: the game's .wasm and .js, gzipped as a server would send them;
//   - navigation to the first frame: from the start of the navigation to the
//     first clear of the canvas, game and minimal page alternating;
//   - frame time: the time the browser spends in one frame's callback (the
//     game's frame ends with glFinish, the minimal page's clear with finish()
//     too, so both include the drawing), with debug mode's whole map on
//     screen, every room lit.
// A benchmark, not a test: it prints figures and judges nothing.
//
//   node bench/web/page_bench.mjs build/web/site [rounds]
// (after scripts/web and scripts/lib/web-test-deps.sh)
import { copyFileSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launch, serve } from '../../tests/web/browser.mjs';

const [site, roundsArg] = process.argv.slice(2);
if (!site) {
  console.error('usage: node bench/web/page_bench.mjs <site folder> [rounds]');
  process.exit(2);
}
const rounds = Number(roundsArg || 15);

const MINIMAL = `<!DOCTYPE html><html><head><meta charset="utf-8"><title>minimal</title></head>
<body style="margin:0"><canvas id="canvas" width="800" height="600"></canvas><script>
var gl = document.getElementById('canvas').getContext('webgl', {antialias: false});
function frame() {
  gl.clearColor(0.1, 0.1, 0.1, 1); gl.clear(gl.COLOR_BUFFER_BIT | gl.DEPTH_BUFFER_BIT); gl.finish();
  requestAnimationFrame(frame);
}
requestAnimationFrame(frame);
</script></body></html>`;

// Notes the first clear of any WebGL context and times every frame callback.
const PROBE = () => {
  window.benchFirstClear = null;
  window.benchFrames = [];
  const clear = WebGLRenderingContext.prototype.clear;
  WebGLRenderingContext.prototype.clear = function (mask) {
    if (window.benchFirstClear === null) window.benchFirstClear = performance.now();
    return clear.call(this, mask);
  };
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((time) => {
    const start = performance.now();
    callback(time);
    window.benchFrames.push(performance.now() - start);
  });
};

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
const kb = (n) => `${(n / 1024).toFixed(1)} KB`;

// Page weight.
let total = 0;
for (const name of ['cindervault.wasm', 'cindervault.js']) {
  const bytes = readFileSync(join(site, name));
  const zipped = gzipSync(bytes, { level: 9 }).length;
  total += zipped;
  console.log(`${name}: ${kb(bytes.length)}, gzipped ${kb(zipped)}`);
}
console.log(`page weight (wasm + js, gzipped): ${kb(total)}`);

const root = mkdtempSync(join(tmpdir(), 'cindervault-bench-'));
for (const name of readdirSync(site)) copyFileSync(join(site, name), join(root, name));
writeFileSync(join(root, 'minimal.html'), MINIMAL);
const server = await serve(root);
const { browser, close } = await launch();

async function open(path) {
  const page = await browser.newPage();
  await page.setViewport({ width: 800, height: 700, deviceScaleFactor: 1 });
  await page.setCacheEnabled(false);
  await page.evaluateOnNewDocument(PROBE);
  await page.goto(server.url + path, { waitUntil: 'load' });
  await page.waitForFunction(() => window.benchFirstClear !== null, { timeout: 60000 });
  return page;
}

try {
  // Navigation to the first frame, alternating.
  const first = { game: [], minimal: [] };
  for (let i = 0; i < rounds; ++i) {
    for (const [kind, path] of [['game', ''], ['minimal', 'minimal.html']]) {
      const page = await open(path);
      first[kind].push(await page.evaluate(() => window.benchFirstClear));
      await page.close();
    }
  }
  const gameFirst = median(first.game);
  const minimalFirst = median(first.minimal);
  console.log(`navigation to first frame, median of ${rounds}: game ${gameFirst.toFixed(1)} ms, ` +
              `minimal page ${minimalFirst.toFixed(1)} ms, ratio ${(gameFirst / minimalFirst).toFixed(2)}`);

  // Frame time with the whole map shown (debug mode).
  const frames = {};
  for (const [kind, path] of [['game', ''], ['minimal', 'minimal.html']]) {
    const page = await open(path);
    if (kind === 'game') {
      await page.keyboard.press('F3');
      await page.keyboard.press('1');
      await page.keyboard.press('2');
      await page.keyboard.press('3');
    }
    await new Promise((done) => setTimeout(done, 1000));
    await page.evaluate(() => { window.benchFrames = []; });
    await new Promise((done) => setTimeout(done, 4000));
    frames[kind] = await page.evaluate(() => window.benchFrames);
    await page.close();
  }
  const gameFrame = median(frames.game);
  const minimalFrame = median(frames.minimal);
  console.log(`frame time, median of ${frames.game.length} and ${frames.minimal.length} frames: ` +
              `game ${gameFrame.toFixed(2)} ms, minimal page ${minimalFrame.toFixed(2)} ms, ` +
              `ratio ${(gameFrame / minimalFrame).toFixed(2)}`);
} finally {
  await close();
  await server.close();
  rmSync(root, { recursive: true, force: true });
}
