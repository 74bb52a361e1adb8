// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The seam between the running game and its page (web/page.js): which keys
// the game takes from the browser, the game's size in the page, and what the
// page may read of the game (the frames drawn, whether R starts a new run).
#pragma once

#include "cindervault/app/shell.hpp"

namespace cinder::app {

// Takes the keyboard and the window's size over from SDL's own browser
// handlers, which cancel every key (browser shortcuts included) and follow
// only the window's resize event. From now on the game hears the keys it
// binds, pressed while the canvas has focus, and the page sets its size.
// `shell` must outlive the page.
void connect_page(Shell& shell);

// Counts a frame drawn, for the page's tests.
void count_frame();

// The shell is gone (the game quit): the page's calls do nothing from now on.
void disconnect_page();

}  // namespace cinder::app
