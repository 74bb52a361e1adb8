// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// A browser may take a page's WebGL context away at any moment: the GPU
// process restarts, a driver resets, too many pages hold contexts. It gives
// it back only to a page that cancels the webglcontextlost event, and what
// comes back is an empty context: every texture, buffer and shader of the
// old one is gone, while the game's memory is untouched. So the loss pauses
// the frames (drawing into a lost context draws nothing and raises errors),
// and the return rebuilds the renderer's objects from what it keeps and
// resumes the frames where they stopped. web/index.html tells the player
// when the browser does not give the context back.
#include "browser_context.hpp"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <string_view>

#include "cindervault/log/log.hpp"

namespace cinder::app {
namespace {

constexpr std::string_view kContextModule = "cindervault::app";
constexpr const char* kGameCanvas = "#canvas";

EM_BOOL on_context_lost(int /*event*/, const void* /*reserved*/, void* /*shell*/) {
  log::warn(kContextModule,
            "OpenGL context lost: the browser took the game's drawing away; the game waits "
            "for it to come back, and keys pressed meanwhile play then");
  emscripten_pause_main_loop();
  return EM_TRUE;  // cancelled: without that the browser never gives it back
}

EM_BOOL on_context_restored(int /*event*/, const void* /*reserved*/, void* user) {
  auto& shell = *static_cast<std::unique_ptr<Shell>*>(user);
  if (!shell || !shell->renderer) return EM_FALSE;  // the game has quit
  enable_webgl_extensions();
  shell->renderer->rebuild_gl_objects();
  log::info(kContextModule, "OpenGL context restored: the game goes on");
  emscripten_resume_main_loop();
  return EM_TRUE;
}

}  // namespace

// The one WebGL extension the renderer needs: 32-bit indices. The game is
// linked without emscripten's enabling of every extension at the context's
// start (-sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0: three dozen calls that
// each wait for the GPU process), and a context that comes back has only the
// extensions asked for again.
void enable_webgl_extensions() {
  if (emscripten_webgl_enable_extension(emscripten_webgl_get_current_context(),
                                        "OES_element_index_uint") == EM_FALSE) {
    log::warn(kContextModule,
              "WebGL has no 32-bit indices (OES_element_index_uint); the game may draw nothing");
  }
}

void keep_webgl_context(std::unique_ptr<Shell>& shell) {
  emscripten_set_webglcontextlost_callback(kGameCanvas, &shell, EM_FALSE, on_context_lost);
  emscripten_set_webglcontextrestored_callback(kGameCanvas, &shell, EM_FALSE, on_context_restored);
}

}  // namespace cinder::app
