// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Whether the Wayland compositor offers a seat (a keyboard, a pointer).
//
// SDL 2.26's Wayland video start-up reads through a null pointer when the
// compositor announces no seat (weston's headless backend, a kiosk with no
// input yet): the game died with a segmentation fault before its window.
// That is SDL's bug; the game asks the compositor first and refuses such a
// display with a clear line. A game nobody can type into has nothing to
// offer anyway.
//
// libwayland-client is looked up at run time, as SDL does, so the game
// links no Wayland library and starts the same without one.
#pragma once

namespace cinder::app {

enum class SeatAnswer {
  NoCompositor,  // no Wayland display to ask (or no libwayland-client)
  HasSeat,
  NoSeat,
};

// Connects to the compositor SDL would use (WAYLAND_DISPLAY), lists its
// globals and disconnects.
[[nodiscard]] SeatAnswer ask_wayland_for_a_seat();

// Whether SDL is going to try its Wayland driver first: the video driver
// hint names it first, or names none and there is no X display (SDL 2
// tries X11 before Wayland).
[[nodiscard]] bool sdl_tries_wayland_first();

}  // namespace cinder::app
