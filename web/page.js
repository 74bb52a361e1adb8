// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The game's page: sizes the game to the room it has, loads it, says in
// words why it could not start, and keeps it playable offline through the
// service worker (sw.js). The keys are the game's own business: it takes the
// ones it binds while the canvas has focus (src/app/browser_page.cpp) and
// leaves every other key to the browser. controls.js adds touch and gamepad.
'use strict';
(function () {
  var canvas = document.getElementById('canvas');
  var stage = document.getElementById('stage');
  var message = document.getElementById('message');
  var failed = false;
  var started = false;

  // The game's module, asked for before anything else the page does: the
  // browser compiles it on other threads as it streams in, while the page
  // lays itself out and loads cindervault.js; the game's loader takes it
  // from here (Module.instantiateWasm). A server that sends it under another
  // type than application/wasm, which streaming refuses, has it compiled
  // from its bytes.
  function compileModule() {
    return fetch('cindervault.wasm', { credentials: 'same-origin' }).then(function (response) {
      if (!response.ok) throw new Error('HTTP status ' + response.status);
      var type = response.headers.get('Content-Type') || '';
      if (WebAssembly.compileStreaming && /^application\/wasm\b/i.test(type)) {
        return WebAssembly.compileStreaming(response);
      }
      return response.arrayBuffer().then(function (bytes) { return WebAssembly.compile(bytes); });
    });
  }
  var compiled = null;
  function compile() {
    if (compiled === null) {
      compiled = typeof WebAssembly === 'object' ? compileModule()
                                                 : Promise.reject(new Error('no WebAssembly'));
      compiled.catch(function () {});  // handled where it is used
    }
    return compiled;
  }
  compile();

  // Settles once the game may start: at once, unless the service worker
  // shows first that the page must load again as a newer build's
  // (withServiceWorker). The game's script is loaded and run meanwhile; the
  // game itself waits for this.
  var allowStart = null;
  var startAllowed = new Promise(function (resolve) { allowStart = resolve; });

  // Settles once the page holds all of the game (it started) or gave up
  // on it: from then on no request of the page's is in flight.
  var settle = null;
  var loaded = new Promise(function (resolve) { settle = resolve; });

  // What the page shows instead of the game, or over it: a heading, the
  // details and, when asked, a button that reloads the page.
  function showMessage(title, details, withReload) {
    message.textContent = '';
    var heading = document.createElement('h1');
    heading.textContent = title;
    message.appendChild(heading);
    message.appendChild(document.createTextNode(details));
    if (withReload) {
      var again = document.createElement('button');
      again.type = 'button';
      again.textContent = 'Reload';
      again.addEventListener('click', function () { location.reload(); });
      message.appendChild(document.createElement('br'));
      message.appendChild(again);
    }
    message.style.display = 'block';
  }
  function fail(title, details) {
    if (failed) return;
    failed = true;
    settle();
    canvas.style.display = 'none';
    showMessage(title, details, false);
  }

  // The game's size. The canvas fills the stage (the page less the help line
  // and the touch controls) within the stage's focus frame from the first
  // frame, as a desktop window opened maximised, and the game draws at that
  // size in CSS pixels, into a buffer of that many device pixels (CSS pixels
  // times devicePixelRatio), so it is sharp at any zoom and on any screen.
  // Below 640 x 400 the map would vanish beside the 230-pixel side panel:
  // there the game draws at a larger logical size, at least 640 x 400 with
  // the stage's proportions, and the canvas shows it scaled down to the
  // stage. Until the game starts, the stylesheet alone makes the canvas fill
  // the stage: sizing it here would cost the page a measurement and a second
  // layout while its script runs, ahead of everything the start waits for.
  var MIN_WIDTH = 640;
  var MIN_HEIGHT = 400;
  var view = null;  // the size last given to the game
  function fit() {
    var box = stage.getBoundingClientRect();
    var width = Math.max(Math.floor(box.width - 2 * stage.clientLeft), 1);
    var height = Math.max(Math.floor(box.height - 2 * stage.clientTop), 1);
    var scale = Math.max(1, MIN_WIDTH / width, MIN_HEIGHT / height);
    var next = {
      css: [width, height],
      logical: [Math.round(width * scale), Math.round(height * scale)],
      ratio: window.devicePixelRatio || 1,
    };
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    if (!started) return;
    if (view && view.logical[0] === next.logical[0] && view.logical[1] === next.logical[1] &&
        view.ratio === next.ratio) {
      view.css = next.css;
      return;
    }
    var first = view === null;
    view = next;
    // The game made its window the size of the canvas's box, its buffer
    // that times the ratio (SDL measures the canvas it is given): told the
    // same size again, it would only make its drawing buffer anew.
    if (first && next.logical[0] === next.css[0] && next.logical[1] === next.css[1] &&
        canvas.width === Math.floor(next.css[0] * next.ratio) &&
        canvas.height === Math.floor(next.css[1] * next.ratio)) {
      return;
    }
    Module._cindervault_set_size(next.logical[0], next.logical[1]);
  }
  if (window.ResizeObserver) new ResizeObserver(fit).observe(stage);
  window.addEventListener('resize', fit);
  // A new pixel density at the same size (the window moved to another
  // screen, the browser's zoom): a media query on the current ratio ends
  // matching; then watch the new one.
  (function watchRatio() {
    if (!window.matchMedia) return;
    var query = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
    var changed = function () {
      if (query.removeEventListener) query.removeEventListener('change', changed);
      else query.removeListener(changed);
      fit();
      watchRatio();
    };
    if (query.addEventListener) query.addEventListener('change', changed);
    else query.addListener(changed);
  })();

  // Focus: a click on the game gives it the keys (SDL cancels the mouse
  // press, which would otherwise focus it), Tab moves them on to the page.
  canvas.addEventListener('mousedown', function () { canvas.focus(); });

  // A lost WebGL context comes back within moments and the game goes on by
  // itself (src/app/browser_context.cpp); if the browser keeps it, say so.
  var lostTimer = null;
  var lostShown = false;
  canvas.addEventListener('webglcontextlost', function () {
    clearTimeout(lostTimer);
    lostTimer = setTimeout(function () {
      if (failed) return;
      fail('Cindervault lost its picture', 'The browser took away the game\'s drawing ' +
           '(its WebGL context) and has not given it back. Reloading the page starts a new run.');
      lostShown = true;
      var reload = document.createElement('button');
      reload.type = 'button';
      reload.textContent = 'Reload the page';
      reload.addEventListener('click', function () { location.reload(); });
      message.appendChild(document.createElement('br'));
      message.appendChild(reload);
      reload.focus();
    }, 5000);
  });
  canvas.addEventListener('webglcontextrestored', function () {
    clearTimeout(lostTimer);
    if (!lostShown) return;
    lostShown = failed = false;
    message.style.display = 'none';
    canvas.style.display = '';
    canvas.focus();
  });
  canvas.addEventListener('pointerdown', function () { canvas.focus(); });
  function showFocus() {
    stage.classList.toggle('focused', document.activeElement === canvas);
    stage.classList.toggle('idle', document.activeElement !== canvas && !failed &&
                           !document.getElementById('play').classList.contains('touch'));
  }
  canvas.addEventListener('focus', showFocus);
  canvas.addEventListener('blur', showFocus);
  // The keys are the game's from the start: the page has nothing else to
  // type into. Given before the page is first drawn, they cost no second
  // picture of it.
  canvas.focus();
  showFocus();

  // The keys that stand for the touch and gamepad controls' presses, as the
  // browser's key codes: the game gets exactly what these keys give.
  var KEY_CODES = { ArrowUp: 38, ArrowDown: 40, ArrowLeft: 37, ArrowRight: 39,
                    '.': 190, ',': 188, Enter: 13, r: 82 };

  // The page's interface for controls.js, for the web tests, and for a
  // message over the game (window.cindervaultShowMessage(text, withReload)
  // shows one, cindervaultShowMessage(null) takes it away).
  window.cindervault = {
    press: function (key) {
      return started && key in KEY_CODES && Module._cindervault_press_key(KEY_CODES[key]) === 1;
    },
    canRestart: function () { return started && Module._cindervault_can_restart() === 1; },
    frames: function () { return started ? Module._cindervault_frames() : 0; },
    view: function () { return view && { css: view.css.slice(), logical: view.logical.slice(),
                                          ratio: view.ratio, buffer: [canvas.width, canvas.height] }; },
    started: function () { return started; },
    failed: function () { return failed; },
    showFocus: showFocus,
  };
  window.cindervaultShowMessage = function (text, withReload) {
    if (text === null || text === undefined) {
      if (!failed) message.style.display = 'none';
      return;
    }
    showMessage('Cindervault', String(text), !!withReload);
  };

  // Whether the browser gives WebGL at all, asked of a scratch canvas once
  // the game could not start, to say why. Asked before the start, it would
  // cost the start a second context: the game's own start asks anyway.
  function hasWebgl() {
    var probe = document.createElement('canvas');
    var gl = probe.getContext('webgl') || probe.getContext('experimental-webgl');
    if (!gl) return false;
    var lose = gl.getExtension('WEBGL_lose_context');
    if (lose) lose.loseContext();
    return true;
  }

  // A failed start: without WebGL, that is the reason to give.
  function cannotStart(title, details) {
    if (hasWebgl()) {
      fail(title, details);
      return;
    }
    fail('Cindervault needs WebGL',
         'This browser has WebGL turned off or does not support it, so the game cannot draw. ' +
         'Turn on hardware acceleration (or WebGL) in the browser\'s settings, or try another ' +
         'browser, and reload the page.');
  }

  var SERVE_IT = 'Serve this folder with a web server (for example: cd into it, run ' +
                 'python3 -m http.server and open http://localhost:8000/) and open it from there.';

  // The game's log: errors and warnings to the console as such, the rest as
  // plain lines; errors are kept to explain a failed start.
  var errorLines = [];
  function logLine(line) {
    if (/^\[ERROR\]/.test(line)) {
      errorLines.push(line.replace(/^\[ERROR\]\s*(\[[^\]]*\]\s*)?/, ''));
      console.error(line);
    } else if (/^\[WARN\]/.test(line)) {
      console.warn(line);
    } else {
      console.log(line);
    }
  }

  window.Module = {
    canvas: canvas,
    // The module compiled above, instantiated with the game's imports once
    // the game may start; the loader waits for receive(). A failed start
    // (main) is the game's own report, not a failed load.
    instantiateWasm: function (imports, receive) {
      Promise.all([compile(), startAllowed]).then(function (both) {
        var module = both[0];
        return WebAssembly.instantiate(module, imports).then(function (instance) {
          return { instance: instance, module: module };
        });
      }).then(function (made) {
        receive(made.instance, made.module);
      }, function (error) {
        fail('Cindervault could not be loaded', 'cindervault.wasm did not load (' +
             (error && error.message || error) + '). ' + SERVE_IT);
      });
      return {};
    },
    print: logLine,
    printErr: logLine,
    onGameStarted: function () {
      started = true;
      settle();
      fit();
      canvas.focus();
      showFocus();
    },
    onGameFailed: function (text) {
      var why = errorLines.concat(text ? [text.trim()] : []).join('\n');
      cannotStart('Cindervault could not start', why || 'The game stopped during its start-up.');
    },
    onAbort: function (what) {
      cannotStart('Cindervault stopped', String(what || 'The game could not be loaded.'));
    },
  };

  // The game's script, added once; settles once it has run or failed to load.
  var gameScript = null;
  function loadGame() {
    if (gameScript !== null) return gameScript;
    gameScript = new Promise(function (resolve) {
      if (failed) {
        resolve();
        return;
      }
      compile();
      var script = document.createElement('script');
      script.src = 'cindervault.js';
      script.onload = resolve;
      script.onerror = function () {
        fail('Cindervault could not be loaded', 'cindervault.js did not load. ' + SERVE_IT);
        resolve();
      };
      document.body.appendChild(script);
    });
    return gameScript;
  }

  // Opened from the disk, some browsers (Firefox) load the game and others
  // (Chromium and its kin) refuse to read the WebAssembly file: the module
  // compiled first, or what to do said instead of failing on the way.
  function fromDisk() {
    allowStart();
    compile().then(loadGame, function () {
      fail('Cindervault must be served',
           'This browser does not load the game from a file on the disk. ' + SERVE_IT);
    });
  }

  // Offline play. sw.js keeps the page, the game and the icons of one build
  // together in one cache. A newer build is downloaded in the background
  // while the page plays; once it is whole, the page asks it to take over.
  // The page plays on with the build it loaded, all of it in memory by then,
  // and the next visit is the new build's, so that an old page never runs
  // with a new game's files.
  // The worker that served this page, as the page began.
  var servedBy = 'serviceWorker' in navigator ? navigator.serviceWorker.controller : null;
  // A new worker is asked to take over only once the page has all of its
  // game: a browser may cut off the requests the old worker is answering
  // when it hands over (Firefox does), and another waits for them and then
  // for the old worker to stop for being idle, half a minute later. Asked
  // while the page plays, neither costs anything.
  function takeOverWhenInstalled(registration) {
    var take = function (worker) {
      if (!worker) return;
      var ask = function () {
        if (worker.state === 'installed') worker.postMessage('activate');
      };
      loaded.then(function () {
        worker.addEventListener('statechange', ask);
        ask();
      });
    };
    take(registration.waiting);  // found while the page loaded
    take(registration.installing);
    registration.addEventListener('updatefound', function () { take(registration.installing); });
  }
  function withServiceWorker() {
    var workers = navigator.serviceWorker;
    var go = function () {
      allowStart();
      workers.register('sw.js').then(takeOverWhenInstalled, function (error) {
        console.warn('Cindervault will not play offline: ' + error.message);
      });
    };
    // The game's script comes and runs while the worker is asked about a
    // newer build; the game starts once go() allows it.
    loadGame();
    workers.getRegistration().then(function (registration) {
      // A newer build took over while this page was on its way (a browser
      // may switch workers between the old page and the new one of a
      // reload): this page is the old build's, and the game's files may be
      // the new one's. The game does not start; the new build's page loads
      // instead.
      if (servedBy && servedBy.state === 'redundant') {
        location.reload();
        return;
      }
      if (!registration || !registration.waiting || !workers.controller) {
        go();
        return;
      }
      // A new build still waits (the last visit ended before it took over):
      // it takes over now and the page loads again as its own. Should the
      // switch not come soon, the build the page has plays, and the switch
      // waits for the next visit rather than cut into this one. It is asked
      // once the module and the script the page began with have come, for
      // the reason above.
      var waiting = registration.waiting;
      var switched = false;
      var fallback = setTimeout(function () {
        switched = true;
        go();
      }, 3000);
      workers.addEventListener('controllerchange', function () {
        if (switched) return;
        switched = true;
        clearTimeout(fallback);
        location.reload();
      });
      var ask = function () { waiting.postMessage('activate'); };
      Promise.all([compile().catch(function () {}), loadGame()]).then(ask);
    }).catch(go);
  }

  if (location.protocol === 'file:') fromDisk();
  else if ('serviceWorker' in navigator) withServiceWorker();
  else {
    allowStart();
    loadGame();
  }
})();
