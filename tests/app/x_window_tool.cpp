// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Does to a window what another X client can do, for failure_test.sh:
//   x_window_tool close WINDOW    asks it to close, as a window manager's
//                                 close button does (WM_DELETE_WINDOW)
//   x_window_tool destroy WINDOW  destroys it outright (XDestroyWindow)
// WINDOW is a decimal or 0x-hexadecimal window id. Exit status 0 once the
// X server has the request, 2 on a bad command line or no display.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: x_window_tool close|destroy WINDOW\n", stderr);
    return 2;
  }
  const Window window = std::strtoul(argv[2], nullptr, 0);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr || window == 0) {
    std::fputs("x_window_tool: no display or no window\n", stderr);
    return 2;
  }
  if (std::strcmp(argv[1], "destroy") == 0) {
    XDestroyWindow(display, window);
  } else if (std::strcmp(argv[1], "close") == 0) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
  } else {
    std::fputs("x_window_tool: the command is close or destroy\n", stderr);
    return 2;
  }
  XSync(display, False);
  XCloseDisplay(display);
  return 0;
}
