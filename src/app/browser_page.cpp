// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "browser_page.hpp"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <array>
#include <cstddef>
#include <cstdint>

#include "cindervault/app/keyboard.hpp"

namespace cinder::app {
namespace {

Shell* page_shell = nullptr;
std::uint32_t frames_drawn = 0;

// KeyboardEvent.location of a key on the numeric keypad.
constexpr unsigned long kKeypad = 3;

struct KeyName {
  unsigned long dom;  // KeyboardEvent.keyCode
  SDL_Keycode sdl;
};

// The keypad's keys that are not digits; with Num Lock off its digits come
// as the arrows, Home, End and the rest, still on the keypad.
constexpr std::array kKeypadKeys{
    KeyName{13, SDLK_KP_ENTER},   KeyName{33, SDLK_KP_9},      KeyName{34, SDLK_KP_3},
    KeyName{35, SDLK_KP_1},       KeyName{36, SDLK_KP_7},      KeyName{37, SDLK_KP_4},
    KeyName{38, SDLK_KP_8},       KeyName{39, SDLK_KP_6},      KeyName{40, SDLK_KP_2},
    KeyName{45, SDLK_KP_0},       KeyName{46, SDLK_KP_PERIOD}, KeyName{106, SDLK_KP_MULTIPLY},
    KeyName{107, SDLK_KP_PLUS},   KeyName{109, SDLK_KP_MINUS}, KeyName{110, SDLK_KP_PERIOD},
    KeyName{111, SDLK_KP_DIVIDE},
};

// The keys with a name rather than a letter or a digit; punctuation has
// other codes in Firefox (59, 61, 173) than elsewhere.
constexpr std::array kNamedKeys{
    KeyName{8, SDLK_BACKSPACE},     KeyName{9, SDLK_TAB},         KeyName{13, SDLK_RETURN},
    KeyName{16, SDLK_LSHIFT},       KeyName{17, SDLK_LCTRL},      KeyName{18, SDLK_LALT},
    KeyName{27, SDLK_ESCAPE},       KeyName{32, SDLK_SPACE},      KeyName{33, SDLK_PAGEUP},
    KeyName{34, SDLK_PAGEDOWN},     KeyName{35, SDLK_END},        KeyName{36, SDLK_HOME},
    KeyName{37, SDLK_LEFT},         KeyName{38, SDLK_UP},         KeyName{39, SDLK_RIGHT},
    KeyName{40, SDLK_DOWN},         KeyName{45, SDLK_INSERT},     KeyName{46, SDLK_DELETE},
    KeyName{59, SDLK_SEMICOLON},    KeyName{61, SDLK_EQUALS},     KeyName{91, SDLK_LGUI},
    KeyName{92, SDLK_RGUI},         KeyName{173, SDLK_MINUS},     KeyName{186, SDLK_SEMICOLON},
    KeyName{187, SDLK_EQUALS},      KeyName{188, SDLK_COMMA},     KeyName{189, SDLK_MINUS},
    KeyName{190, SDLK_PERIOD},      KeyName{191, SDLK_SLASH},     KeyName{192, SDLK_BACKQUOTE},
    KeyName{219, SDLK_LEFTBRACKET}, KeyName{220, SDLK_BACKSLASH}, KeyName{221, SDLK_RIGHTBRACKET},
    KeyName{222, SDLK_QUOTE},
};

template <std::size_t N>
SDL_Keycode look_up(const std::array<KeyName, N>& names, unsigned long dom) {
  for (const KeyName& name : names) {
    if (name.dom == dom) return name.sdl;
  }
  return SDLK_UNKNOWN;
}

SDL_Keycode offset(SDL_Keycode first, unsigned long dom, unsigned long first_dom) {
  return first + static_cast<SDL_Keycode>(dom - first_dom);
}

SDL_Keycode keypad_key(unsigned long key_code) {
  if (key_code >= 48 && key_code <= 57) return offset(SDLK_KP_0, key_code, 48);
  if (key_code >= 96 && key_code <= 105) return offset(SDLK_KP_0, key_code, 96);
  return look_up(kKeypadKeys, key_code);
}

// The SDL key code of a browser key, as the desktop's SDL reports the same
// key: by the symbol the layout puts on it (KeyboardEvent.keyCode, which
// Shift does not change, as Shift does not change a desktop key code), the
// keypad's keys as keypad codes. Keys the game could not bind are unknown.
SDL_Keycode sdl_key(unsigned long key_code, unsigned long location) {
  if (location == kKeypad || (key_code >= 96 && key_code <= 111)) return keypad_key(key_code);
  if (key_code >= 65 && key_code <= 90) return offset(SDLK_a, key_code, 65);
  if (key_code >= 48 && key_code <= 57) return offset(SDLK_0, key_code, 48);
  if (key_code >= 112 && key_code <= 123) return offset(SDLK_F1, key_code, 112);
  if (key_code >= 124 && key_code <= 135) return offset(SDLK_F13, key_code, 124);
  return look_up(kNamedKeys, key_code);
}

// Hands a bound key to the game as the desktop's SDL would: a key-down event
// in the queue that the frame drains. Returns whether the game binds it.
bool press(SDL_Keycode key, bool repeat) {
  if (page_shell == nullptr || !command_for_key(key)) return false;
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.windowID = SDL_GetWindowID(page_shell->window.get());
  event.key.state = SDL_PRESSED;
  event.key.repeat = repeat ? 1 : 0;
  event.key.keysym.sym = key;
  event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  SDL_PushEvent(&event);
  return true;
}

// A key pressed while the canvas has focus. The game takes the keys it binds
// (the browser then does nothing with them: F5 does not reload, the arrows
// do not scroll). Every other key stays the browser's, and so does every key
// held with Ctrl, Alt or Meta: those are the browser's and the system's
// shortcuts (Ctrl+R reloads, Alt+Left goes back, Ctrl+F finds), which a
// player expects to work on any page. Shift is no shortcut and does not
// change a key, as on the desktop.
EM_BOOL on_key_down(int /*type*/, const EmscriptenKeyboardEvent* event, void* /*data*/) {
  if (event->ctrlKey || event->altKey || event->metaKey) return EM_FALSE;
  return press(sdl_key(event->keyCode, event->location), event->repeat) ? EM_TRUE : EM_FALSE;
}

void push_resized(SDL_Window* window, int width, int height) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_RESIZED;
  event.window.windowID = SDL_GetWindowID(window);
  event.window.data1 = width;
  event.window.data2 = height;
  SDL_PushEvent(&event);
}

}  // namespace

void connect_page(Shell& shell) {
  page_shell = &shell;
  // SDL listens on the whole window and cancels every key; its resize
  // handler sizes the game to the canvas's box on a window resize only.
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
  emscripten_set_keypress_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
  // Only the focused canvas hears keys: with focus elsewhere (Tab moved it
  // to the page's links) every key is the page's.
  emscripten_set_keydown_callback("#canvas", nullptr, EM_FALSE, on_key_down);
}

void count_frame() {
  ++frames_drawn;
}

void disconnect_page() {
  page_shell = nullptr;
  emscripten_set_keydown_callback("#canvas", nullptr, EM_FALSE, nullptr);
}

}  // namespace cinder::app

// What web/page.js calls.
extern "C" {

// A key press from the page's touch and gamepad controls, given as the
// browser's KeyboardEvent.keyCode of the key it stands for: the game gets
// exactly what that key gives. Returns whether the game binds the key.
EMSCRIPTEN_KEEPALIVE int cindervault_press_key(int key_code) {
  if (key_code < 0) return 0;
  const auto code = static_cast<unsigned long>(key_code);
  return cinder::app::press(cinder::app::sdl_key(code, 0), false) ? 1 : 0;
}

// Sizes the game: `width` x `height` logical pixels, drawn at the browser's
// devicePixelRatio (SDL reads it here), so the drawing buffer is that many
// device pixels; the page sets the canvas's box. The frame loop fits the
// viewport on the resize event, as on the desktop.
EMSCRIPTEN_KEEPALIVE void cindervault_set_size(int width, int height) {
  if (cinder::app::page_shell == nullptr || width < 1 || height < 1) return;
  SDL_Window* window = cinder::app::page_shell->window.get();
  SDL_SetWindowSize(window, width, height);
  cinder::app::push_resized(window, width, height);
}

// The frames drawn since the start: the page's tests wait on it.
EMSCRIPTEN_KEEPALIVE unsigned cindervault_frames() {
  return cinder::app::frames_drawn;
}

// Whether R starts a new run now (the run has ended): the touch controls
// show their R button only then.
EMSCRIPTEN_KEEPALIVE int cindervault_can_restart() {
  const cinder::app::Shell* shell = cinder::app::page_shell;
  return shell != nullptr && shell->game && shell->game->flags().can_restart ? 1 : 0;
}

}  // extern "C"
