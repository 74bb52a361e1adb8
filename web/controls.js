// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Touch and gamepad players. Every control stands for one of the game's
// keys and hands the game that key's press (window.cindervault.press, from
// page.js): one press, one turn, exactly as the keyboard plays.
'use strict';
(function () {
  var page = window.cindervault;
  if (!page) return;  // the page did not set up (no WebGL): nothing to control
  var play = document.getElementById('play');
  var canvas = document.getElementById('canvas');
  var restart = document.getElementById('restart');

  function showInput(kind, shown) {
    var line = document.querySelector('#help [data-input="' + kind + '"]');
    if (line) line.hidden = !shown;
  }

  // Touch: the controls show on a touch screen (from the start when the
  // browser says it has one, else from the first touch), under the map in
  // portrait and left of it in landscape, so they cover neither the map's
  // centre nor the side panel.
  var touch = false;
  function layout() {
    play.classList.toggle('landscape', touch && window.innerWidth > window.innerHeight);
  }
  function useTouch() {
    if (touch || page.failed()) return;
    touch = true;
    play.classList.add('touch');
    layout();
    showInput('touch', true);
    // On a phone or a tablet the keys are not at hand; a touch laptop keeps them.
    if (window.matchMedia && window.matchMedia('(hover: none)').matches) showInput('keyboard', false);
    page.showFocus();
    watchRestart();
  }
  if (navigator.maxTouchPoints > 0 || (window.matchMedia && window.matchMedia('(pointer: coarse)').matches)) {
    useTouch();
  }
  window.addEventListener('resize', layout);
  window.addEventListener('pointerdown', function (event) {
    if (event.pointerType === 'touch') useTouch();
  }, true);

  // A button plays its key once per press; the press neither focuses it nor
  // starts a scroll, a zoom or a long-press menu.
  Array.prototype.forEach.call(document.querySelectorAll('#touch button'), function (button) {
    button.addEventListener('pointerdown', function (event) {
      event.preventDefault();
      page.press(button.dataset.key);
    });
    button.addEventListener('contextmenu', function (event) { event.preventDefault(); });
  });

  // "New run" shows while R starts one: after the game-over or victory panel.
  var watching = false;
  function watchRestart() {
    if (watching) return;
    watching = true;
    (function check() {
      restart.hidden = !page.canRestart();
      requestAnimationFrame(check);
    })();
  }

  // On the map: a swipe steps in its direction, a tap on the player waits.
  // The player is drawn at the centre of the map, the part of the canvas
  // left of the side panel; a cell is 48 logical pixels.
  var SIDE_PANEL = 230;
  var CELL = 48;
  var SWIPE = 24;  // CSS pixels a finger moves before it is a swipe
  var TAP = 10;
  var start = null;
  canvas.addEventListener('pointerdown', function (event) {
    if (event.pointerType !== 'touch') return;
    start = { id: event.pointerId, x: event.clientX, y: event.clientY };
  });
  canvas.addEventListener('pointercancel', function () { start = null; });
  canvas.addEventListener('pointerup', function (event) {
    if (!start || event.pointerId !== start.id) return;
    var dx = event.clientX - start.x;
    var dy = event.clientY - start.y;
    start = null;
    if (Math.max(Math.abs(dx), Math.abs(dy)) >= SWIPE) {
      if (Math.abs(dx) > Math.abs(dy)) page.press(dx > 0 ? 'ArrowRight' : 'ArrowLeft');
      else page.press(dy > 0 ? 'ArrowDown' : 'ArrowUp');
      return;
    }
    if (Math.abs(dx) > TAP || Math.abs(dy) > TAP) return;
    var view = page.view();
    if (!view) return;
    var box = canvas.getBoundingClientRect();
    var perCss = view.logical[0] / view.css[0];  // logical pixels per CSS pixel
    var x = (event.clientX - box.left) * perCss;
    var y = (event.clientY - box.top) * perCss;
    var playerX = (view.logical[0] - SIDE_PANEL) / 2;
    var playerY = view.logical[1] / 2;
    if (Math.abs(x - playerX) <= CELL / 2 && Math.abs(y - playerY) <= CELL / 2) page.press('.');
  });

  // Gamepads with the standard mapping, polled once a frame while one is
  // connected: the d-pad and the left stick step (one step per push, the
  // stick counts again once it is back near the middle), A picks up, B
  // waits, X jumps down the hole, Start is R.
  var BUTTONS = [[12, 'ArrowUp'], [13, 'ArrowDown'], [14, 'ArrowLeft'], [15, 'ArrowRight'],
                 [0, ','], [1, '.'], [2, 'Enter'], [9, 'r']];
  var PUSHED = 0.6;
  var CENTRED = 0.3;
  var held = {};  // by gamepad index: the keys its controls hold down now
  function stickKey(pad, previous) {
    var x = pad.axes[0] || 0;
    var y = pad.axes[1] || 0;
    if (previous && Math.max(Math.abs(x), Math.abs(y)) > CENTRED) return previous;
    if (Math.max(Math.abs(x), Math.abs(y)) < PUSHED) return null;
    if (Math.abs(x) > Math.abs(y)) return x > 0 ? 'ArrowRight' : 'ArrowLeft';
    return y > 0 ? 'ArrowDown' : 'ArrowUp';
  }
  function pollPad(pad) {
    var before = held[pad.index] || {};
    var now = {};
    BUTTONS.forEach(function (entry) {
      var button = pad.buttons[entry[0]];
      if (button && button.pressed) now['b' + entry[0]] = entry[1];
    });
    var stick = stickKey(pad, before.stick);
    if (stick) now.stick = stick;
    Object.keys(now).forEach(function (control) {
      if (before[control] !== now[control]) page.press(now[control]);
    });
    held[pad.index] = now;
  }
  var polling = false;
  function poll() {
    var pads = navigator.getGamepads ? navigator.getGamepads() : [];
    var any = false;
    for (var i = 0; i < pads.length; ++i) {
      if (pads[i] && pads[i].connected !== false && pads[i].mapping === 'standard') {
        any = true;
        pollPad(pads[i]);
      }
    }
    showInput('gamepad', any);
    if (!any) {
      polling = false;
      held = {};
      return;
    }
    requestAnimationFrame(poll);
  }
  window.addEventListener('gamepadconnected', function () {
    if (polling) return;
    polling = true;
    requestAnimationFrame(poll);
  });
})();
