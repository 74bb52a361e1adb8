// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The browser build's answer to a lost WebGL context (browser_context.cpp).
#pragma once

#include <memory>

#include "cindervault/app/shell.hpp"

namespace cinder::app {

// From now on, a lost WebGL context pauses the frames (the keys pressed
// meanwhile wait in SDL's queue, as on a busy desktop) and asks the browser
// for the context back; when it comes back the renderer rebuilds its GPU
// objects and the frames go on with the same run. `shell` is the page's own,
// alive as long as the page; once it is empty (the game quit) nothing
// resumes.
void keep_webgl_context(std::unique_ptr<Shell>& shell);

}  // namespace cinder::app
