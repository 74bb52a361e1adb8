// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Figures of the browser build, measured in Debian's headless Chromium
// (WebGL on SwiftShader) side by side with two small pages: one that only
// creates a WebGL context and clears it each frame (the floor of a page's
// start and of an idle page), and one that draws as many textured 48 x 48
// quads as the game's first level in debug mode (196: 132 map sprites, 9
// panel quads, 55 glyphs) in one draw call with blending, their vertices
// built and uploaded each frame as the game does (the floor of a frame):
//   - page weight: the game's .wasm and .js, gzipped as a server would send them;
//   - navigation to the first frame: from the start of the navigation to the
//     first clear of the canvas, and to the end of the finish that ends the
//     frame it began (the frame drawn: both pages end a frame in finish; the
//     game draws its first one as its start ends, not in a frame callback),
//     game and clear-only page alternating;
//   - frame time with debug mode's whole map on screen against the quads:
//     the time the browser spends in one frame's callback (both end in
//     finish), from the browser's own trace: its wall time, and the CPU time
//     its thread spent in it, which leaves out the time the thread waited
//     for a core (on two cores the GPU process's software rasteriser often
//     holds both when a callback starts, for either page); and the CPU time
//     per frame drawn, of the page's main thread and of all the browser's
//     processes together (the rasteriser included);
//   - the idle page: the share of the time its main thread is busy, the
//     game just started (no key pressed) against the clear-only page.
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

// Both small pages draw into a canvas of the game's own size in device
// pixels, with the game's context attributes (`canvas`: { width, height,
// attributes }, read from the game's page), and clear all of it each frame.
const canvasTag = (canvas) =>
  `<canvas id="canvas" width="${canvas.width}" height="${canvas.height}" ` +
  `style="width:${canvas.width}px;height:${canvas.height}px"></canvas>`;
const contextOf = (canvas) => `document.getElementById('canvas').getContext('webgl', ${JSON.stringify(canvas.attributes)})`;

const MINIMAL = (canvas) => `<!DOCTYPE html><html><head><meta charset="utf-8"><title>minimal</title></head>
<body style="margin:0">${canvasTag(canvas)}<script>
var gl = ${contextOf(canvas)};
function frame() {
  gl.clearColor(0.1, 0.1, 0.1, 1); gl.clear(gl.COLOR_BUFFER_BIT | gl.DEPTH_BUFFER_BIT); gl.finish();
  requestAnimationFrame(frame);
}
requestAnimationFrame(frame);
</script></body></html>`;

// The frame's floor: 196 textured, blended 48 x 48 quads in one draw call,
// with the game's vertex layout (x y z, u v, premultiplied RGBA bytes) and
// shader, the vertices rebuilt and uploaded every frame.
const QUADS = (canvas) => `<!DOCTYPE html><html><head><meta charset="utf-8"><title>quads</title></head>
<body style="margin:0">${canvasTag(canvas)}<script>
var QUADS = 196;
var gl = ${contextOf(canvas)};
function shader(kind, text) {
  var s = gl.createShader(kind); gl.shaderSource(s, text); gl.compileShader(s); return s;
}
var program = gl.createProgram();
gl.attachShader(program, shader(gl.VERTEX_SHADER,
  'attribute vec3 position; attribute vec2 texcoord; attribute vec4 color; uniform vec2 to_clip;' +
  'varying vec2 v_texcoord; varying vec4 v_color; void main() {' +
  'gl_Position = vec4(position.x * to_clip.x - 1.0, position.y * to_clip.y + 1.0, position.z, 1.0);' +
  'v_texcoord = texcoord; v_color = color; }'));
gl.attachShader(program, shader(gl.FRAGMENT_SHADER,
  'precision highp float; uniform sampler2D sheet; uniform float min_alpha;' +
  'varying vec2 v_texcoord; varying vec4 v_color; void main() {' +
  'vec4 color = texture2D(sheet, v_texcoord) * v_color; if (color.a < min_alpha) discard;' +
  'gl_FragColor = color; }'));
gl.bindAttribLocation(program, 0, 'position');
gl.bindAttribLocation(program, 1, 'texcoord');
gl.bindAttribLocation(program, 2, 'color');
gl.linkProgram(program);
var toClip = gl.getUniformLocation(program, 'to_clip');
var minAlpha = gl.getUniformLocation(program, 'min_alpha');
var texels = new Uint8Array(160 * 576 * 4);
for (var i = 0; i < texels.length; i += 4) {
  var a = (i >> 2) % 7 === 0 ? 0 : 255;
  texels[i] = (i * 7) & a; texels[i + 1] = (i * 13) & a; texels[i + 2] = (i * 29) & a; texels[i + 3] = a;
}
var texture = gl.createTexture();
gl.bindTexture(gl.TEXTURE_2D, texture);
gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.NEAREST);
gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.NEAREST);
gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, 160, 576, 0, gl.RGBA, gl.UNSIGNED_BYTE, texels);
var indices = new Uint16Array(QUADS * 6);
for (var q = 0; q < QUADS; ++q) {
  var v = q * 4;
  indices.set([v, v + 1, v + 2, v + 2, v + 1, v + 3], q * 6);
}
gl.bindBuffer(gl.ELEMENT_ARRAY_BUFFER, gl.createBuffer());
gl.bufferData(gl.ELEMENT_ARRAY_BUFFER, indices, gl.STATIC_DRAW);
var vertices = new ArrayBuffer(QUADS * 4 * 24);
var floats = new Float32Array(vertices);
var bytes = new Uint8Array(vertices);
gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
function frame() {
  for (var q = 0; q < QUADS; ++q) {
    var x = (q % 16) * 48, y = Math.floor(q / 16) * 48 % 576, u = (q % 5) * 32 / 160, w = 32 / 160;
    var tv = (q % 18) * 32 / 576, h = 32 / 576;
    var corners = [[x, y, u, tv], [x + 48, y, u + w, tv], [x, y + 48, u, tv + h], [x + 48, y + 48, u + w, tv + h]];
    for (var c = 0; c < 4; ++c) {
      var at = (q * 4 + c) * 6;
      floats[at] = corners[c][0]; floats[at + 1] = corners[c][1]; floats[at + 2] = 0;
      floats[at + 3] = corners[c][2]; floats[at + 4] = corners[c][3];
      bytes.fill(255, at * 4 + 20, at * 4 + 24);
    }
  }
  gl.bufferData(gl.ARRAY_BUFFER, vertices, gl.STREAM_DRAW);
  gl.clearColor(0.1, 0.1, 0.1, 1); gl.clear(gl.COLOR_BUFFER_BIT | gl.DEPTH_BUFFER_BIT);
  gl.useProgram(program);
  gl.uniform2f(toClip, 2 / ${canvas.width}, -2 / ${canvas.height});
  gl.uniform1f(minAlpha, 1 / 256);
  gl.enable(gl.BLEND);
  gl.blendFunc(gl.ONE, gl.ONE_MINUS_SRC_ALPHA);
  gl.enableVertexAttribArray(0); gl.enableVertexAttribArray(1); gl.enableVertexAttribArray(2);
  gl.vertexAttribPointer(0, 3, gl.FLOAT, false, 24, 0);
  gl.vertexAttribPointer(1, 2, gl.FLOAT, false, 24, 12);
  gl.vertexAttribPointer(2, 4, gl.UNSIGNED_BYTE, true, 24, 20);
  gl.drawElements(gl.TRIANGLES, QUADS * 6, gl.UNSIGNED_SHORT, 0);
  gl.finish();
  requestAnimationFrame(frame);
}
requestAnimationFrame(frame);
</script></body></html>`;

// Notes the first clear of a WebGL context and the first frame drawn: the
// end of the first finish after that clear (both pages end a frame in
// finish, so by then the GPU process has drawn it, its start-up included);
// and counts the frame callbacks.
const PROBE = () => {
  window.benchFirstClear = null;
  window.benchFirstFrame = null;
  window.benchFrames = 0;
  const clear = WebGLRenderingContext.prototype.clear;
  WebGLRenderingContext.prototype.clear = function (mask) {
    if (window.benchFirstClear === null) window.benchFirstClear = performance.now();
    return clear.call(this, mask);
  };
  const finish = WebGLRenderingContext.prototype.finish;
  WebGLRenderingContext.prototype.finish = function () {
    finish.call(this);
    if (window.benchFirstClear !== null && window.benchFirstFrame === null) window.benchFirstFrame = performance.now();
  };
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((time) => {
    callback(time);
    ++window.benchFrames;
  });
};

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
const kb = (n) => `${(n / 1024).toFixed(1)} KB`;
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
const ratio = (a, b) => (a / b).toFixed(2);

// CPU seconds (user and system) of a process and all its descendants, from
// /proc: the browser's own process, its renderers and its GPU process.
const TICKS = 100;  // USER_HZ on Linux
function treeCpuSeconds(root) {
  const parent = new Map();
  const ticks = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    let stat;
    try {
      stat = readFileSync(`/proc/${entry}/stat`, 'latin1');
    } catch {
      continue;  // gone meanwhile
    }
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    parent.set(Number(entry), Number(fields[1]));
    ticks.set(Number(entry), Number(fields[11]) + Number(fields[12]));
  }
  let total = 0;
  for (const [pid, own] of ticks) {
    for (let p = pid; p > 1; p = parent.get(p) ?? 0) {
      if (p === root) {
        total += own;
        break;
      }
    }
  }
  return total / TICKS;
}

// Page weight.
let total = 0;
for (const name of ['cindervault.wasm', 'cindervault.js']) {
  const bytes = readFileSync(join(site, name));
  const zipped = gzipSync(bytes, { level: 9 }).length;
  total += zipped;
  console.log(`${name}: ${kb(bytes.length)}, gzipped ${kb(zipped)}`);
}
console.log(`page weight (wasm + js, gzipped): ${kb(total)}, ${ratio(total, 300 * 1024)} of 300 KB`);

const root = mkdtempSync(join(tmpdir(), 'cindervault-bench-'));
for (const name of readdirSync(site)) copyFileSync(join(site, name), join(root, name));
const server = await serve(root);
const { browser, close } = await launch();
const browserPid = browser.process().pid;

async function open(path) {
  const page = await browser.newPage();
  await page.setViewport({ width: 800, height: 700, deviceScaleFactor: 1 });
  await page.setCacheEnabled(false);
  await page.evaluateOnNewDocument(PROBE);
  await page.goto(server.url + path, { waitUntil: 'load' });
  await page.waitForFunction(() => window.benchFirstFrame !== null, { timeout: 60000 });
  return page;
}

// Over `ms`: the number of frames, the page's main thread busy time and the
// whole browser's CPU time.
async function measure(page, ms) {
  const session = await page.target().createCDPSession();
  await session.send('Performance.enable');
  const busy = async () => {
    const { metrics } = await session.send('Performance.getMetrics');
    const get = (name) => metrics.find((m) => m.name === name).value;
    return { task: get('TaskDuration'), at: get('Timestamp') };
  };
  await page.evaluate(() => { window.benchFrames = 0; });
  const before = await busy();
  const cpuBefore = treeCpuSeconds(browserPid);
  await sleep(ms);
  const after = await busy();
  const cpu = treeCpuSeconds(browserPid) - cpuBefore;
  const frames = await page.evaluate(() => window.benchFrames);
  await session.detach();
  const seconds = after.at - before.at;
  return {
    frames,
    busyShare: (after.task - before.task) / seconds,
    mainPerFrame: ((after.task - before.task) * 1000) / frames,
    cpuPerFrame: (cpu * 1000) / frames,
  };
}

// Over `ms`, traced by the browser: each frame callback's wall time and the
// CPU time of its thread, in ms.
async function traceCallbacks(page, ms) {
  await page.tracing.start({ categories: ['devtools.timeline'] });
  await sleep(ms);
  const trace = JSON.parse(new TextDecoder().decode(await page.tracing.stop()));
  const callbacks = (trace.traceEvents || trace).filter((event) => event.name === 'FireAnimationFrame' && event.ph === 'X');
  return {
    count: callbacks.length,
    wall: median(callbacks.map((event) => event.dur / 1000)),
    thread: median(callbacks.map((event) => event.tdur / 1000)),
  };
}

try {
  // The game's canvas as it draws: its buffer's size and its context.
  const probe = await open('');
  await probe.waitForFunction(() => {
    const v = window.cindervault.view();
    return v && v.buffer[0] === Math.floor(v.logical[0] * v.ratio) && window.cindervault.frames() > 2;
  }, { timeout: 60000 });
  const canvas = await probe.evaluate(() => {
    const element = document.getElementById('canvas');
    const { alpha, depth, stencil, antialias, premultipliedAlpha, preserveDrawingBuffer } =
      element.getContext('webgl').getContextAttributes();
    return { width: element.width, height: element.height,
             attributes: { alpha, depth, stencil, antialias, premultipliedAlpha, preserveDrawingBuffer } };
  });
  await probe.close();
  writeFileSync(join(root, 'minimal.html'), MINIMAL(canvas));
  writeFileSync(join(root, 'quads.html'), QUADS(canvas));
  console.log(`canvas: ${canvas.width} x ${canvas.height} device pixels, context ${JSON.stringify(canvas.attributes)}`);

  // Navigation to the first clear and to the first frame drawn, alternating.
  const first = { game: [], minimal: [] };
  for (let i = 0; i < rounds; ++i) {
    for (const [kind, path] of [['game', ''], ['minimal', 'minimal.html']]) {
      const page = await open(path);
      first[kind].push(await page.evaluate(() => [window.benchFirstClear, window.benchFirstFrame]));
      await page.close();
    }
  }
  for (const [at, what] of [[0, 'first clear'], [1, 'first frame drawn']]) {
    const gameFirst = median(first.game.map((times) => times[at]));
    const minimalFirst = median(first.minimal.map((times) => times[at]));
    console.log(`navigation to ${what}, median of ${rounds}: game ${gameFirst.toFixed(1)} ms, ` +
                `clear-only page ${minimalFirst.toFixed(1)} ms, ratio ${ratio(gameFirst, minimalFirst)}`);
  }

  // The idle page: just started, no key pressed.
  const idle = {};
  for (const [kind, path] of [['game', ''], ['minimal', 'minimal.html']]) {
    const page = await open(path);
    await sleep(1000);
    idle[kind] = await measure(page, 4000);
    await page.close();
  }
  console.log(`idle main thread busy: game ${(idle.game.busyShare * 100).toFixed(1)}%, ` +
              `clear-only page ${(idle.minimal.busyShare * 100).toFixed(1)}%, ` +
              `ratio ${ratio(idle.game.busyShare, idle.minimal.busyShare)}`);

  // A frame with the whole map shown (debug mode) against the quads.
  const frames = {};
  for (const [kind, path] of [['game', ''], ['quads', 'quads.html']]) {
    const page = await open(path);
    if (kind === 'game') {
      await page.keyboard.press('F3');
      await page.keyboard.press('1');
      await page.keyboard.press('2');
      await page.keyboard.press('3');
    }
    await sleep(1000);
    frames[kind] = await measure(page, 4000);
    frames[kind].callbacks = await traceCallbacks(page, 3000);
    await page.close();
  }
  const game = frames.game;
  const quads = frames.quads;
  const [gameCalls, quadsCalls] = [game.callbacks, quads.callbacks];
  console.log(`frame callback, median of ${gameCalls.count} and ${quadsCalls.count} traced: ` +
              `game ${gameCalls.wall.toFixed(3)} ms, 196 quads ${quadsCalls.wall.toFixed(3)} ms, ` +
              `ratio ${ratio(gameCalls.wall, quadsCalls.wall)}; its thread's CPU: ` +
              `game ${gameCalls.thread.toFixed(3)} ms, 196 quads ${quadsCalls.thread.toFixed(3)} ms, ` +
              `ratio ${ratio(gameCalls.thread, quadsCalls.thread)}`);
  console.log(`main thread per frame: game ${game.mainPerFrame.toFixed(2)} ms, ` +
              `196 quads ${quads.mainPerFrame.toFixed(2)} ms, ratio ${ratio(game.mainPerFrame, quads.mainPerFrame)}`);
  console.log(`browser CPU per frame (all processes): game ${game.cpuPerFrame.toFixed(2)} ms, ` +
              `196 quads ${quads.cpuPerFrame.toFixed(2)} ms, ratio ${ratio(game.cpuPerFrame, quads.cpuPerFrame)}`);
} finally {
  await close();
  await server.close();
  rmSync(root, { recursive: true, force: true });
}
