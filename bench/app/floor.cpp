// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The floor the game's start-up is measured against: the least an SDL2
// program can do to show one OpenGL frame. It opens a window with the game's
// size, flags and (default) GL attributes, makes the context, clears, swaps
// once and exits. Run by process_bench as a child process.
#include <SDL.h>
#include <SDL_opengl.h>

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 2;
  SDL_Window* window =
      SDL_CreateWindow("Cindervault", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 800, 600,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
  if (window == nullptr) return 3;
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (context == nullptr) return 4;
  using ClearColorFn = void(APIENTRY*)(GLfloat, GLfloat, GLfloat, GLfloat);
  using ClearFn = void(APIENTRY*)(GLbitfield);
  auto clear_color = reinterpret_cast<ClearColorFn>(SDL_GL_GetProcAddress("glClearColor"));
  auto clear = reinterpret_cast<ClearFn>(SDL_GL_GetProcAddress("glClear"));
  if (clear_color == nullptr || clear == nullptr) return 5;
  clear_color(0.1f, 0.1f, 0.1f, 1.0f);
  clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  SDL_GL_SwapWindow(window);
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
