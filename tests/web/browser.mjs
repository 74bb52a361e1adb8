// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// What every web test needs: a static file server on 127.0.0.1 at a free
// port, and a browser with a profile of its own that is thrown away
// afterwards: Debian's Chromium, headless, with WebGL on SwiftShader, or
// Debian's Firefox ESR, driven over WebDriver BiDi, headed on a virtual X
// display of its own (headless Firefox has no WebGL here) with Mesa's
// software OpenGL.
import { spawn } from 'node:child_process';
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize, sep } from 'node:path';
import puppeteer from 'puppeteer-core';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

export const CHROMIUM = process.env.CINDERVAULT_CHROMIUM || '/usr/bin/chromium';
export const FIREFOX = process.env.CINDERVAULT_FIREFOX || '/usr/bin/firefox-esr';

// Serves the files of `root` (at `port`, or a free one); resolves to
// { url, port, close }. close() also ends the connections a browser keeps
// open, so that the site is gone at once.
export function serve(root, port = 0) {
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    if (!file.startsWith(normalize(root) + sep) || !statSync(file, { throwIfNoEntry: false })?.isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream' });
    response.end(readFileSync(file));
  });
  return new Promise((resolve) => {
    server.listen(port, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        port: server.address().port,
        close: () => new Promise((done) => {
          server.close(done);
          server.closeAllConnections();
        }),
      });
    });
  });
}

// Starts Chromium; `extra` adds flags. Resolves to { browser, close }.
export async function launch(extra = []) {
  const profile = mkdtempSync(join(tmpdir(), 'cindervault-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    userDataDir: profile,
    protocolTimeout: 300000,
    args: [
      '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--no-first-run', ...extra,
    ],
  });
  return {
    browser,
    engine: 'chromium',
    close: async () => {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A virtual X display of its own (Xvfb picks a free number): { display, stop }.
async function virtualDisplay() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1600x1200x24', '-nolisten', 'tcp'],
                     { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
  // Xvfb reports every display number it finds taken: only a failure counts.
  let errors = '';
  xvfb.stderr.on('data', (chunk) => { errors += chunk; });
  const display = await new Promise((resolve, reject) => {
    let text = '';
    xvfb.on('exit', (code) => reject(new Error(`Xvfb ended (status ${code}) before it named its display: ${errors}`)));
    xvfb.stdio[3].on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) resolve(`:${text.trim()}`);
    });
  });
  return {
    display,
    stop: () => new Promise((done) => {
      if (xvfb.exitCode !== null) return done();
      xvfb.once('exit', () => done());
      xvfb.kill();
    }),
  };
}

// Starts Firefox ESR on a display of its own; `prefs` adds preferences.
async function launchFirefox(prefs = {}) {
  const x = await virtualDisplay();
  const profile = mkdtempSync(join(tmpdir(), 'cindervault-firefox-'));
  let browser;
  try {
    browser = await puppeteer.launch({
      browser: 'firefox',
      executablePath: FIREFOX,
      headless: false,
      userDataDir: profile,
      protocolTimeout: 300000,
      env: { ...process.env, DISPLAY: x.display },
      extraPrefsFirefox: {
        // Mesa's software renderer is on Firefox's block list.
        'webgl.force-enabled': true,
        'browser.shell.checkDefaultBrowser': false,
        ...prefs,
      },
    });
  } catch (error) {
    await x.stop();
    rmSync(profile, { recursive: true, force: true });
    throw error;
  }
  return {
    browser,
    engine: 'firefox',
    close: async () => {
      await browser.close();
      await x.stop();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Starts the named engine ('chromium' or 'firefox') with WebGL, or without
// it when `webgl` is false.
export function launchEngine(engine, { webgl = true } = {}) {
  if (engine === 'firefox') return launchFirefox(webgl ? {} : { 'webgl.disabled': true });
  if (engine === 'chromium') return launch(webgl ? [] : ['--disable-webgl']);
  throw new Error(`no such browser: ${engine} (chromium or firefox)`);
}

let failures = 0;
// Records a failed check with what was seen; the test exits non-zero at the end.
export function check(ok, what, seen = '') {
  if (ok) {
    console.log(`ok   ${what}`);
  } else {
    failures += 1;
    console.log(`FAIL ${what}${seen ? `: ${seen}` : ''}`);
  }
  return ok;
}
// A check this engine cannot make, said by name.
export function cannot(engine, what, why) {
  console.log(`skip ${what} (${engine}: ${why})`);
}
export function finish() {
  if (failures > 0) {
    console.log(`${failures} check(s) failed`);
    process.exit(1);
  }
}
