// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The floor the game's start-up is measured against: the least an SDL2
// program can do to show one OpenGL frame. It opens a window with the game's
// size, flags and (default) GL attributes, makes the context, clears, swaps
// once and exits. Run by process_bench as a child process.
//
//   startup_floor          clear and swap
//   startup_floor quad     clear, draw one textured, tinted, blended quad
//                          through the fixed-function pipeline, and swap
//
// The second is the least a program that draws anything pays: on a software
// driver its first draw sets up the compiler that builds the pipeline, which
// a clear never needs.
#include <SDL.h>
#include <SDL_opengl.h>

#include <cstring>

namespace {

template <typename Fn>
bool load(Fn& fn, const char* name) {
  fn = reinterpret_cast<Fn>(SDL_GL_GetProcAddress(name));
  return fn != nullptr;
}

// One 2 x 2 texture, half transparent, drawn as a quad in the middle.
bool draw_quad() {
  void(APIENTRY * enable)(GLenum) = nullptr;
  void(APIENTRY * blend_func)(GLenum, GLenum) = nullptr;
  void(APIENTRY * gen_textures)(GLsizei, GLuint*) = nullptr;
  void(APIENTRY * bind_texture)(GLenum, GLuint) = nullptr;
  void(APIENTRY * tex_parameteri)(GLenum, GLenum, GLint) = nullptr;
  void(APIENTRY * tex_image_2d)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum,
                                const void*) = nullptr;
  void(APIENTRY * begin)(GLenum) = nullptr;
  void(APIENTRY * end)() = nullptr;
  void(APIENTRY * color_4ub)(GLubyte, GLubyte, GLubyte, GLubyte) = nullptr;
  void(APIENTRY * tex_coord_2f)(GLfloat, GLfloat) = nullptr;
  void(APIENTRY * vertex_2f)(GLfloat, GLfloat) = nullptr;
  if (!load(enable, "glEnable") || !load(blend_func, "glBlendFunc") ||
      !load(gen_textures, "glGenTextures") || !load(bind_texture, "glBindTexture") ||
      !load(tex_parameteri, "glTexParameteri") || !load(tex_image_2d, "glTexImage2D") ||
      !load(begin, "glBegin") || !load(end, "glEnd") || !load(color_4ub, "glColor4ub") ||
      !load(tex_coord_2f, "glTexCoord2f") || !load(vertex_2f, "glVertex2f")) {
    return false;
  }
  const GLubyte texels[16] = {255, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 255};
  GLuint texture = 0;
  gen_textures(1, &texture);
  bind_texture(GL_TEXTURE_2D, texture);
  tex_parameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  tex_parameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  tex_image_2d(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_BGRA, GL_UNSIGNED_BYTE, texels);
  enable(GL_TEXTURE_2D);
  enable(GL_BLEND);
  blend_func(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  begin(GL_QUADS);
  color_4ub(200, 100, 50, 255);
  const GLfloat corners[4][2] = {{-0.1f, -0.1f}, {0.1f, -0.1f}, {0.1f, 0.1f}, {-0.1f, 0.1f}};
  for (const auto& corner : corners) {
    tex_coord_2f(corner[0] > 0 ? 1.0f : 0.0f, corner[1] > 0 ? 1.0f : 0.0f);
    vertex_2f(corner[0], corner[1]);
  }
  end();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const bool quad = argc > 1 && std::strcmp(argv[1], "quad") == 0;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 2;
  SDL_Window* window =
      SDL_CreateWindow("Cindervault", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 800, 600,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
  if (window == nullptr) return 3;
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (context == nullptr) return 4;
  void(APIENTRY * clear_color)(GLfloat, GLfloat, GLfloat, GLfloat) = nullptr;
  void(APIENTRY * clear)(GLbitfield) = nullptr;
  if (!load(clear_color, "glClearColor") || !load(clear, "glClear")) return 5;
  clear_color(0.1f, 0.1f, 0.1f, 1.0f);
  clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (quad && !draw_quad()) return 6;
  SDL_GL_SwapWindow(window);
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
