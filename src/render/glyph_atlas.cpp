// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "glyph_atlas.hpp"

#include <algorithm>

#include "pipeline.hpp"

namespace cinder::render {
namespace {

// Empty texels between glyphs, so that no glyph's edge samples its neighbour.
constexpr std::int32_t kPadding = 1;

// Glyph quads land on whole device pixels, so nearest sampling shows the
// rasterised coverage exactly, without blur.
constexpr SheetSettings kTextSettings{.alpha_blend = true,
                                      .depth_ordered = true,
                                      .min_filter = Filter::Nearest,
                                      .mag_filter = Filter::Nearest};

constexpr float kTexel = 1.0f / static_cast<float>(kAtlasPageSize);

}  // namespace

void GlyphAtlas::add_page() {
  auto page = std::make_unique<Page>();
  // The texture comes with the first upload, as tall as the glyphs need.
  page->batch = std::make_unique<Batch>(0, false, kTextSettings);
  page->shelf_x = kPadding;
  page->shelf_y = kPadding;
  pages_.push_back(std::move(page));
}

// Makes the page's texture tall enough for its shelves, doubling its height;
// a new texture starts transparent, so unused texels never show. Returns
// whether the texture is new (and its glyphs must go up again).
bool GlyphAtlas::grow(Page& page) {
  const std::int32_t needed = page.shelf_y + page.shelf_height + kPadding;
  if (needed <= page.texture_height) return false;
  std::int32_t height = std::max(page.texture_height, kFirstPageHeight);
  while (height < needed && height < kAtlasPageSize)
    height *= 2;
  page.texture = make_texture();
  page.texture_height = height;
  // WebGL gives a new texture transparent texels by itself; OpenGL leaves
  // them undefined, so the desktop sends zeros.
#ifdef __EMSCRIPTEN__
  const std::uint8_t* blank = nullptr;
#else
  const std::vector<std::uint8_t> zeros(std::size_t{kAtlasPageSize} * std::size_t(height) * 4, 0);
  const std::uint8_t* blank = zeros.data();
#endif
  gl::BindTexture(GL_TEXTURE_2D, page.texture.get());
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kAtlasPageSize, height, 0, kTexelFormat,
                 GL_UNSIGNED_BYTE, blank);
  gl::BindTexture(GL_TEXTURE_2D, 0);
  page.batch->set_texture(page.texture.get(),
                          {static_cast<float>(kAtlasPageSize), static_cast<float>(height)}, kTexel,
                          1.0f / static_cast<float>(height));
  return true;
}

// Shelf packing: glyphs go left to right along a shelf as tall as its tallest
// glyph; a full shelf opens the next one below, a full page opens a new page.
bool GlyphAtlas::place(std::int32_t width, std::int32_t height, Placed& where) {
  constexpr std::int32_t kUsable = kAtlasPageSize - 2 * kPadding;
  if (width > kUsable || height > kUsable) return false;
  if (pages_.empty()) add_page();
  Page* page = pages_.back().get();
  if (page->shelf_x + width + kPadding > kAtlasPageSize) {
    page->shelf_y += page->shelf_height + kPadding;
    page->shelf_x = kPadding;
    page->shelf_height = 0;
  }
  if (page->shelf_y + height + kPadding > kAtlasPageSize) {
    add_page();
    page = pages_.back().get();
  }
  where.page = static_cast<std::uint32_t>(pages_.size() - 1);
  where.x = page->shelf_x;
  where.y = page->shelf_y;
  page->shelf_x += width + kPadding;
  page->shelf_height = std::max(page->shelf_height, height);
  return true;
}

std::optional<GlyphAtlas::Slot> GlyphAtlas::slot(const FontFace& face, std::uint32_t index) {
  if (index >= placed_.size()) placed_.resize(face.cached_glyph_count());
  Placed& where = placed_[index];
  const GlyphBitmap& glyph = face.glyph(index);
  if (!where.placed && where.fits) {
    where.fits = place(glyph.width, glyph.rows, where);
    where.placed = where.fits;
    if (where.placed) pending_.push_back(index);
  }
  if (!where.placed) return std::nullopt;
  return Slot{where.page,
              {static_cast<float>(where.x), static_cast<float>(where.y),
               static_cast<float>(glyph.width), static_cast<float>(glyph.rows)}};
}

void GlyphAtlas::upload(const FontFace& face) {
  if (pending_.empty()) return;
  grow_and_send(face);
}

void GlyphAtlas::rebuild(const FontFace& face) {
  for (auto& page : pages_) {
    page->texture.abandon();  // the lost context's
    page->texture_height = 0;
    page->batch->replace_gl_objects(0);
  }
  grow_and_send(face);
}

// Grows the pages that their glyphs overflow (every page without a texture
// gets one) and sends every glyph of a grown page, and the pending glyphs of
// the others.
void GlyphAtlas::grow_and_send(const FontFace& face) {
  grown_.assign(pages_.size(), 0);
  bool any_grown = false;
  for (std::size_t page = 0; page < pages_.size(); ++page) {
    grown_[page] = grow(*pages_[page]) ? 1 : 0;
    any_grown = any_grown || grown_[page] != 0;
  }
  if (any_grown) {
    for (std::uint32_t index = 0; index < placed_.size(); ++index) {
      if (placed_[index].placed && grown_[placed_[index].page] != 0) send(face, index);
    }
  }
  for (std::uint32_t index : pending_) {
    if (grown_[placed_[index].page] == 0) send(face, index);
  }
  gl::BindTexture(GL_TEXTURE_2D, 0);
  pending_.clear();
}

void GlyphAtlas::send(const FontFace& face, std::uint32_t index) {
  const GlyphBitmap& glyph = face.glyph(index);
  const Placed& where = placed_[index];
  // White, premultiplied: the coverage in every channel.
  texels_.resize(glyph.coverage.size() * 4);
  for (std::size_t i = 0; i < glyph.coverage.size(); ++i) {
    std::fill_n(texels_.begin() + static_cast<std::ptrdiff_t>(i * 4), 4, glyph.coverage[i]);
  }
  gl::BindTexture(GL_TEXTURE_2D, pages_[where.page]->texture.get());
  gl::TexSubImage2D(GL_TEXTURE_2D, 0, where.x, where.y, glyph.width, glyph.rows, kTexelFormat,
                    GL_UNSIGNED_BYTE, texels_.data());
}

}  // namespace cinder::render
