// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The glyph atlas of one font: pages of texture holding every glyph the font
// has drawn, each placed once and uploaded once. A page's texture is only as
// tall as its glyphs need: it starts small and grows (a new, taller texture
// with every glyph of the page uploaded again) up to kAtlasPageSize. Not part
// of the public API.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "batch.hpp"
#include "cindervault/render/font.hpp"
#include "gl_objects.hpp"

namespace cinder::render {

// Side of a full atlas page in texels. A page holds several hundred glyphs at
// the game's sizes; the largest glyph (kMaxGlyphPixels) fits one page.
inline constexpr std::int32_t kAtlasPageSize = 1024;
// Height of a page's first texture: the game's panels fit it.
inline constexpr std::int32_t kFirstPageHeight = 64;

class GlyphAtlas {
 public:
  struct Slot {
    std::uint32_t page = 0;
    RectF uv;  // the glyph's bitmap on its page, in texels (the page's batch scales them)
  };

  // Where the face's glyph `index` lies, placing it on first use (its texels
  // go up in upload()). None when the glyph cannot fit a page.
  std::optional<Slot> slot(const FontFace& face, std::uint32_t index);

  // Sends the glyphs placed since the last upload to their pages, growing
  // the pages that they overflow.
  void upload(const FontFace& face);

  // After a lost context came back: every page's texture made anew, as tall
  // as before, with every glyph placed on it, from the face's bitmaps.
  void rebuild(const FontFace& face);

  // The batch that draws page `page`'s quads.
  [[nodiscard]] Batch& batch(std::uint32_t page) { return *pages_[page]->batch; }
  [[nodiscard]] std::size_t page_count() const { return pages_.size(); }

  template <typename Visit>
  void for_each_batch(Visit visit) {
    for (auto& page : pages_)
      visit(*page->batch);
  }

 private:
  struct Page {
    Texture texture;
    std::unique_ptr<Batch> batch;
    std::int32_t shelf_x = 0;  // next free column on the current shelf
    std::int32_t shelf_y = 0;  // top of the current shelf
    std::int32_t shelf_height = 0;
    std::int32_t texture_height = 0;  // 0 until the first upload
  };
  struct Placed {
    bool placed = false;
    bool fits = true;
    std::uint32_t page = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
  };

  bool place(std::int32_t width, std::int32_t height, Placed& where);
  void add_page();
  bool grow(Page& page);
  void grow_and_send(const FontFace& face);
  void send(const FontFace& face, std::uint32_t index);

  std::vector<std::unique_ptr<Page>> pages_;
  std::vector<Placed> placed_;          // by the face's glyph index
  std::vector<std::uint32_t> pending_;  // placed, not uploaded yet
  std::vector<std::uint8_t> texels_;    // scratch for one glyph's RGBA
  std::vector<char> grown_;             // by page, during upload()
};

}  // namespace cinder::render
