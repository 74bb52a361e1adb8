// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The browser build's answer to a lost WebGL context (browser_context.cpp).
#pragma once

#include <memory>

#include "cindervault/app/shell.hpp"

namespace cinder::app {

// Enables the WebGL extension the renderer draws with, in the current
// context. Start-up asks for it as soon as the context is made: asking waits
// for the GPU process to finish all it was given, which is nothing then,
// where after the renderer's shader and textures it waited for all of them.
void enable_webgl_extensions();

// From now on, a lost WebGL context pauses the frames (the keys pressed
// meanwhile wait in SDL's queue, as on a busy desktop) and asks the browser
// for the context back; when it comes back the renderer rebuilds its GPU
// objects and the frames go on with the same run. `shell` is the page's own,
// alive as long as the page; once it is empty (the game quit) nothing
// resumes.
void keep_webgl_context(std::unique_ptr<Shell>& shell);

}  // namespace cinder::app
