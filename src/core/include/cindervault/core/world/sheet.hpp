// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The sprite sheet's catalogue: its size and where each drawing lies.
// Made by tools/make_sheet/make_sheet.py from assets/sprites, with the
// sheet itself; edit the drawings and make both again, never this file.
#pragma once

#include <cstdint>

#include "cindervault/core/world/rect.hpp"

namespace cinder::sheet {

inline constexpr std::int32_t kCellPixels = 32;
inline constexpr std::int32_t kWidth = 160;
inline constexpr std::int32_t kHeight = 576;

// A drawing of whole cells: its first frame, and how many frames lie side
// by side from it.
struct Sprite {
  Rect first;
  std::int32_t frames;
};

inline constexpr Sprite kPlayer{{0, 0, 32, 32}, 1};
inline constexpr Sprite kWall{{0, 32, 32, 32}, 1};
inline constexpr Sprite kSkeleton{{0, 96, 32, 32}, 3};
inline constexpr Sprite kSword{{0, 128, 32, 32}, 1};
inline constexpr Sprite kScythe{{0, 160, 32, 32}, 1};
inline constexpr Sprite kHammer{{0, 192, 32, 32}, 1};
inline constexpr Sprite kDagger{{0, 224, 32, 32}, 1};
inline constexpr Sprite kShield{{0, 256, 32, 32}, 1};
inline constexpr Sprite kGarlic{{0, 288, 32, 32}, 1};
inline constexpr Sprite kStopwatch{{0, 320, 32, 32}, 1};
inline constexpr Sprite kCobweb{{0, 352, 32, 32}, 1};
inline constexpr Sprite kZombie{{0, 384, 32, 32}, 2};
inline constexpr Sprite kDragon{{0, 416, 32, 32}, 4};
inline constexpr Sprite kApple{{0, 448, 32, 32}, 1};
inline constexpr Sprite kDoor{{0, 480, 32, 32}, 1};
inline constexpr Sprite kFire{{0, 512, 32, 32}, 4};
inline constexpr Sprite kHole{{0, 544, 32, 32}, 1};

// Drawings of their own size.
inline constexpr Rect kHeartWhole{0, 64, 12, 12};
inline constexpr Rect kHeartThreeQuarters{12, 64, 12, 12};
inline constexpr Rect kHeartHalf{0, 76, 12, 12};
inline constexpr Rect kHeartQuarter{12, 76, 12, 12};

}  // namespace cinder::sheet
