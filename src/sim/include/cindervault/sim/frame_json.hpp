// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// One frame of `frames` as a line of JSON: its size, its end-panel flags and
// every drawing call the frame recorded, in the order they were made.
#pragma once

#include <cstddef>
#include <ostream>

#include "cindervault/render/recording_frame.hpp"
#include "cindervault/view/screen.hpp"

namespace cinder::sim {

struct FrameFacts {
  std::size_t index = 0;  // 0 for the first frame
  bool game_over = false;
  bool victory = false;
};

// Writes the frame as one JSON object and a line feed. A quad on
// `resources.sprite_sheet` is a "sprite" quad, any other a "panel" one.
void write_frame_json(std::ostream& out, const FrameFacts& facts,
                      const render::RecordingFrame& frame, const view::ScreenResources& resources);

}  // namespace cinder::sim
