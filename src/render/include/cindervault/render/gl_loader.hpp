// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Loading the OpenGL entry points the renderer uses.
//
// On the desktop the renderer never calls OpenGL through link-time symbols:
// the game hands in the context's own lookup (SDL_GL_GetProcAddress) once
// the context is current, and every function the renderer needs is fetched
// through it into the table of gl_functions.hpp. The browser build links the
// WebGL functions it calls and fills the table with them, without a lookup.
#pragma once

#include <string>
#include <vector>

#include "cindervault/base/result.hpp"

namespace cinder::render {

// Maps an OpenGL function name ("glClear") to its address, or null.
using GlProcLookup = void* (*)(const char* name);

// Fills the entry-point table through `lookup` (which the browser build does
// not use). The error is the names that could not be loaded, in the order
// they were asked for. Call it with the
// context current, before creating a Renderer; calling it again (for a new
// context) reloads the table.
[[nodiscard]] Result<void, std::vector<std::string>> load_gl(GlProcLookup lookup);

}  // namespace cinder::render
