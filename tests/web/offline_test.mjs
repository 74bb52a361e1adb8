// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The site as an installable, offline web app, and opened from the disk:
//   - loaded once, the server stopped, reloaded: the game starts and plays;
//   - a new build (a changed page and its new service worker) takes over as
//     soon as it is downloaded, while the old page plays on, and is taken
//     whole on the next visit; only its cache is left;
//   - Chromium finds nothing that stops it from offering to install it;
//   - opened as a file (no service worker): Chromium, which does not load
//     the game from the disk, says in words that the folder must be served;
//     Firefox plays it.
//
//   node offline_test.mjs <site folder> <chromium|firefox> [screenshot folder]
import { execFileSync } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { cannot, check, finish, launchEngine, serve } from './browser.mjs';
import { MAP_800, grab, openGame, stageOf, stepSomewhere, waitFor } from './game.mjs';

const [site, engine, shots] = process.argv.slice(2);
if (!site || !engine) {
  console.error('usage: node offline_test.mjs <site folder> <chromium|firefox> [screenshot folder]');
  process.exit(2);
}
if (shots) mkdirSync(shots, { recursive: true });
const WEB = fileURLToPath(new URL('../../web/', import.meta.url));

// The build name and the files that the site's service worker keeps.
function worker(folder) {
  const text = readFileSync(join(folder, 'sw.js'), 'utf8');
  const build = /const BUILD = '([0-9a-f]+)'/.exec(text)[1];
  const files = [...text.matchAll(/^ {2}'([^']+)': '[0-9a-f]{64}',$/gm)].map((m) => m[1]);
  return { build, files };
}

// A second build of `folder`: its page marked, its service worker written
// again by the build's own script.
function newBuild(folder) {
  const page = join(folder, 'index.html');
  writeFileSync(page, readFileSync(page, 'utf8').replace('<head>', '<head>\n<meta name="test-build" content="2">'));
  execFileSync('cmake', [`-DSITE=${folder}`, `-DTEMPLATE=${join(WEB, 'sw.js.in')}`,
                         `-DFILES=${worker(folder).files.join('|')}`, '-P', join(WEB, 'site_version.cmake')]);
  return worker(folder).build;
}

const cacheNames = (page) => page.evaluate(() => caches.keys());
const isBuild2 = (page) => page.evaluate(() => document.querySelector('meta[name="test-build"]') !== null);

async function offline(browser, folder) {
  let server = await serve(folder);
  const { port, url } = server;
  const first = worker(folder).build;
  const { page, problems } = await openGame(browser, url, { width: 800, height: 700, deviceScaleFactor: 1 });
  await waitFor(page, 'the service worker to keep the build', async (name) =>
    navigator.serviceWorker.controller !== null && (await caches.keys()).includes(name), `cindervault-${first}`);

  await server.close();
  await page.reload({ waitUntil: 'load' });
  await waitFor(page, 'the game to start offline', () => window.cindervault && window.cindervault.started());
  await stageOf(page, 800, 600);
  const moved = await stepSomewhere(page, (key) => page.keyboard.press(key), MAP_800, shots, 'offline');
  check(moved !== null, 'with the server gone, a reload starts the game and a step moves the map');
  await grab(page, shots, 'offline');

  server = await serve(folder, port);
  try {
    const second = newBuild(folder);
    await page.reload({ waitUntil: 'load' });
    await waitFor(page, 'the game to start again', () => window.cindervault && window.cindervault.started());
    // Downloaded during the visit, the new build takes over as soon as it is
    // whole (its cache alone is left) while the page plays on as the old one.
    await waitFor(page, 'the new build to take over in the background', async (name) => {
      const names = await caches.keys();
      return names.length === 1 && names[0] === name && navigator.serviceWorker.controller !== null;
    }, `cindervault-${second}`);
    const stillFirst = !(await isBuild2(page)) && await page.evaluate(() => window.cindervault.started());
    await page.reload({ waitUntil: 'load' });
    await waitFor(page, 'the new build to start', () => document.querySelector('meta[name="test-build"]') !== null &&
                  window.cindervault && window.cindervault.started());
    const caches = await cacheNames(page);
    check(stillFirst && caches.length === 1 && caches[0] === `cindervault-${second}`,
          'a new build plays whole on the next visit after its download, and only its cache is kept',
          `the page during the download was ${stillFirst ? 'the old one' : 'the new one'}; caches ${caches}`);
  } finally {
    await server.close();
  }
  await page.close();
  return problems;
}

async function installable(browser, url) {
  const page = await browser.newPage();
  await page.goto(url, { waitUntil: 'load' });
  await waitFor(page, 'the service worker', () => navigator.serviceWorker.controller !== null);
  const cdp = await page.createCDPSession();
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  const manifest = await page.evaluate(async () => {
    const m = await (await fetch('manifest.webmanifest')).json();
    const icons = await Promise.all(m.icons.map(async (icon) => {
      const image = new Image();
      image.src = icon.src;
      await image.decode();
      return `${icon.sizes}=${image.naturalWidth}x${image.naturalHeight}`;
    }));
    return { display: m.display, theme: m.theme_color, icons };
  });
  check(installabilityErrors.length === 0 && manifest.display === 'standalone' &&
        manifest.icons.join(' ') === '192x192=192x192 512x512=512x512',
        'Chromium finds the app installable: a manifest with its icons, standalone, a service worker',
        JSON.stringify({ installabilityErrors, manifest }));
  await page.close();
}

async function fromDisk(browser, folder) {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(pathToFileURL(resolve(folder, 'index.html')).href, { waitUntil: 'load' });
  if (engine === 'chromium') {
    await waitFor(page, "the page's message", () => getComputedStyle(document.getElementById('message')).display !== 'none');
    const text = await page.evaluate(() => document.getElementById('message').textContent);
    check(/must be served/.test(text) && /python3 -m http\.server/.test(text) && errors.length === 0,
          'opened from the disk, Chromium says in words that the folder must be served',
          `${text}; ${errors.join('; ')}`);
    if (shots) await page.screenshot({ path: join(shots, 'from-disk.png') });
  } else {
    await waitFor(page, 'the game to start from the disk', () => window.cindervault && window.cindervault.started());
    check(errors.length === 0, 'opened from the disk, Firefox plays the game', errors.join('; '));
  }
  await page.close();
}

const folder = mkdtempSync(join(tmpdir(), 'cindervault-site-'));
try {
  cpSync(site, folder, { recursive: true });
  const { browser, close } = await launchEngine(engine);
  try {
    const problems = await offline(browser, folder);
    check(problems.length === 0, 'no console error or uncaught exception', problems.join('; '));
    if (engine === 'chromium') {
      const server = await serve(site);
      try {
        await installable(browser, server.url);
      } finally {
        await server.close();
      }
    } else {
      cannot(engine, 'the install offer', 'only Chromium tells why a site is or is not installable');
    }
    await fromDisk(browser, site);
  } finally {
    await close();
  }
} finally {
  rmSync(folder, { recursive: true, force: true });
}
finish();
