// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The lines of a whole run written through one JsonOut, so that the output
// goes out in large pieces whatever the size of one line: a write costs
// the same for a line as for 64 KiB, and in the browser build many times
// more than the bytes' own copy.
#pragma once

#include "cindervault/core/world/world.hpp"
#include "cindervault/render/recording_frame.hpp"
#include "cindervault/sim/frame_json.hpp"
#include "cindervault/view/screen.hpp"
#include "json_out.hpp"

namespace cinder::sim {

// One state of `play` and its line feed.
void write_world_line(JsonOut& json, const World& world);

// One frame of `frames` and its line feed.
void write_frame_line(JsonOut& json, const FrameFacts& facts, const render::RecordingFrame& frame,
                      const view::ScreenResources& resources);

}  // namespace cinder::sim
