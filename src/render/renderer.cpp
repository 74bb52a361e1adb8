// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/render/renderer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "batch.hpp"
#include "cindervault/log/log.hpp"
#include "gl_errors.hpp"
#include "glyph_atlas.hpp"
#include "pipeline.hpp"

namespace cinder::render {
namespace {

constexpr std::string_view kModule = "cindervault::render";

struct Sheet {
  Texture texture;  // none for a texture-less sheet
  std::unique_ptr<Batch> batch;
  // What the texture was made from, kept to make it again after a lost
  // context: its texels as sent, premultiplied, and its size and settings.
  std::vector<std::uint8_t> texels;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  SheetSettings settings;
};

struct Font {
  FontFace face;
  GlyphAtlas atlas;
};

std::string gl_string(GLenum name) {
  const GLubyte* text = gl::GetString(name);
  return text != nullptr ? std::string(reinterpret_cast<const char*>(text)) : "(unknown)";
}

// A texture the GPU can take: right byte count, within the size limit.
bool fits_gpu(std::uint32_t width, std::uint32_t height, std::size_t bytes) {
  GLint max_size = 0;
  gl::GetIntegerv(GL_MAX_TEXTURE_SIZE, &max_size);
  const auto limit = static_cast<std::uint32_t>(std::max(max_size, 0));
  return width > 0 && height > 0 && width <= limit && height <= limit &&
         bytes == std::size_t{width} * height * 4;
}

Texture make_image_texture(const Sheet& sheet) {
  Texture texture = make_texture();
  const SheetSettings& settings = sheet.settings;
  gl::BindTexture(GL_TEXTURE_2D, texture.get());
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, to_gl(settings.min_filter));
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, to_gl(settings.mag_filter));
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, to_gl(settings.address_u));
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, to_gl(settings.address_v));
  gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(sheet.width),
                 static_cast<GLsizei>(sheet.height), 0, kTexelFormat, GL_UNSIGNED_BYTE,
                 sheet.texels.data());
  gl::BindTexture(GL_TEXTURE_2D, 0);
  return texture;
}

// One opaque white texel.
Texture make_white_texture() {
  Texture white = make_texture();
  const std::uint8_t texel[4] = {255, 255, 255, 255};
  gl::BindTexture(GL_TEXTURE_2D, white.get());
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // Sampled like the glyph pages (and a map sheet in a frame where nothing
  // shrinks): the driver then draws all of them with one compiled pipeline.
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, kTexelFormat, GL_UNSIGNED_BYTE, texel);
  gl::BindTexture(GL_TEXTURE_2D, 0);
  return white;
}

// The frame the view draws into. Quads go straight into their sheet's batch;
// text is laid out on the spot (the caller's string lives only for the call)
// and its glyph quads go into the batches of their atlas pages.
class GpuFrame final : public DrawTarget {
 public:
  GpuFrame(std::vector<std::unique_ptr<Sheet>>& sheets, std::vector<std::unique_ptr<Font>>& fonts)
      : sheets_(sheets), fonts_(fonts) {}

  void begin(float width, float height, float scale) {
    width_ = width;
    height_ = height;
    scale_ = std::isfinite(scale) && scale > 0.0f ? scale : 1.0f;
    order_ = 0;
    glyph_quads_ = 0;
  }

  [[nodiscard]] float width() const override { return width_; }
  [[nodiscard]] float height() const override { return height_; }
  [[nodiscard]] std::size_t glyph_quads() const { return glyph_quads_; }
  [[nodiscard]] float scale() const { return scale_; }

  void sprite(SheetHandle sheet, const Sprite& quad) override {
    if (sheet.id == 0 || sheet.id > sheets_.size()) return;
    sheets_[sheet.id - 1]->batch->add(quad, order_++);
  }

  std::optional<RectF> text(FontHandle font, const Text& run) override {
    if (font.id == 0 || font.id > fonts_.size()) return std::nullopt;
    Font& entry = *fonts_[font.id - 1];
    entry.face.layout(run, scale_, layout_);
    if (run.visible) queue_glyphs(entry, run);
    return layout_.box;
  }

 private:
  void queue_glyphs(Font& font, const Text& run) {
    for (const PositionedGlyph& placed : layout_.glyphs) {
      const std::optional<GlyphAtlas::Slot> slot = font.atlas.slot(font.face, placed.glyph);
      if (!slot) continue;
      Sprite quad;
      quad.dest = placed.quad;
      quad.source = slot->uv;
      quad.tint = run.color;
      quad.depth = run.depth;
      font.atlas.batch(slot->page).add(quad, order_++);
      ++glyph_quads_;
    }
  }

  std::vector<std::unique_ptr<Sheet>>& sheets_;
  std::vector<std::unique_ptr<Font>>& fonts_;
  TextLayout layout_;
  float width_ = 0.0f;
  float height_ = 0.0f;
  float scale_ = 1.0f;
  std::uint32_t order_ = 0;
  std::size_t glyph_quads_ = 0;
};

}  // namespace

namespace {

// What one batch needs of the depth buffer.
struct DepthUse {
  bool test = true;   // a quad drawn earlier may lie in front of one of its quads
  bool write = true;  // a quad drawn later may lie behind one of its quads
};

// Batches go back to front by their frontmost quad, and each batch's quads
// back to front, so the depth test only ever rejects a fragment where a
// batch reaches behind one drawn before it. Where no batch does (the game's
// map, panels and text lie in layers), the test and the writes change no
// pixel and the driver can skip the depth buffer altogether.
void plan_depth(const std::vector<Batch*>& order, std::vector<DepthUse>& use) {
  use.resize(order.size());
  float front_so_far = -std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < order.size(); ++i) {
    use[i].test = order[i]->min_depth() < front_so_far;
    front_so_far = std::max(front_so_far, order[i]->max_depth());
  }
  float back_from_here = std::numeric_limits<float>::infinity();
  for (std::size_t i = order.size(); i-- > 0;) {
    use[i].write = back_from_here < order[i]->max_depth();
    back_from_here = std::min(back_from_here, order[i]->min_depth());
  }
}

void set_depth(DepthUse use) {
  if (!use.test && !use.write) {
    gl::Disable(GL_DEPTH_TEST);
    return;
  }
  gl::Enable(GL_DEPTH_TEST);
  gl::DepthFunc(use.test ? GL_LEQUAL : GL_ALWAYS);
  gl::DepthMask(use.write ? GL_TRUE : GL_FALSE);
}

}  // namespace

struct Renderer::State {
  // Declared so that the frame and the batches go before the GL objects they
  // use.
  Pipeline pipeline;
  Texture white;  // one opaque white texel, bound for texture-less sheets
  // Every batch's vertices of the frame, in one buffer: one upload and one
  // setting of the vertex inputs a frame, however many batches draw.
  Buffer vertices;
  std::vector<Vertex> vertex_data;
  Buffer indices;
  std::size_t index_capacity = 0;  // quads the index buffer holds
  std::vector<std::uint32_t> index_data;
  std::vector<std::unique_ptr<Sheet>> sheets;
  std::vector<std::unique_ptr<Font>> fonts;
  GpuFrame frame{sheets, fonts};
  std::vector<Batch*> draw_order;
  std::vector<DepthUse> depth_use;  // by place in draw_order
  std::uint32_t draw_calls = 0;
  GlErrorWatch gl_errors;
  std::uint32_t gl_error = 0;  // of the last render()

  void for_each_batch(auto visit) {
    for (auto& sheet : sheets)
      visit(*sheet->batch);
    for (auto& font : fonts)
      font->atlas.for_each_batch(visit);
  }
  void grow_indices(std::size_t quads);
};

// Every batch draws quads as two triangles from one shared index buffer:
// 0 1 2, 2 1 3 for each four vertices. It only grows, so it settles after
// the first frames.
void Renderer::State::grow_indices(std::size_t quads) {
  if (quads <= index_capacity) return;
  const std::size_t capacity = std::max(quads, index_capacity * 2);
  index_data.clear();
  index_data.reserve(capacity * 6);
  for (std::uint32_t q = 0; q < capacity; ++q) {
    const std::uint32_t v = q * 4;
    for (std::uint32_t i : {v, v + 1, v + 2, v + 2, v + 1, v + 3})
      index_data.push_back(i);
  }
  gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.get());
  gl::BufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(index_data.size() * sizeof(std::uint32_t)),
                 index_data.data(), GL_STATIC_DRAW);
  gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  index_capacity = capacity;
}

Renderer::Renderer() : state_(std::make_unique<State>()) {
  log::info(kModule, "OpenGL version: " + gl_string(GL_VERSION));
  log::info(kModule, "OpenGL renderer: " + gl_string(GL_RENDERER));
  state_->white = make_white_texture();
  state_->vertices = make_buffer();
  state_->indices = make_buffer();
}

Renderer::~Renderer() {
  if (state_) state_->gl_errors.flush();
}
Renderer::Renderer(Renderer&&) noexcept = default;
Renderer& Renderer::operator=(Renderer&&) noexcept = default;

Result<FontHandle> Renderer::create_font(std::vector<std::byte> bytes) {
  Result<FontFace> loaded = FontFace::load(std::move(bytes));
  if (!loaded) return Failure{std::move(loaded).error()};
  auto font = std::make_unique<Font>(Font{*std::move(loaded), {}});
  log::info(kModule, "Font loaded: " + font->face.family_name() + " " + font->face.style_name() +
                         ", " + std::to_string(font->face.glyph_total()) + " glyphs" +
                         (font->face.has_kerning() ? ", kerning" : ""));
  state_->fonts.push_back(std::move(font));
  return FontHandle{static_cast<std::uint32_t>(state_->fonts.size())};
}

SheetHandle Renderer::create_sprite_sheet(const Image* image, const SheetSettings& settings) {
  if (image == nullptr) return add_sprite_sheet(nullptr, settings);
  // An image the GPU cannot take is not copied into texels first.
  SheetTexels texels = fits_gpu(image->width, image->height, image->rgba.size())
                           ? sheet_texels(*image)
                           : SheetTexels{image->width, image->height, {}, false};
  return add_sprite_sheet(&texels, settings);
}

SheetHandle Renderer::create_sprite_sheet(SheetTexels texels, const SheetSettings& settings) {
  return add_sprite_sheet(&texels, settings);
}

SheetHandle Renderer::add_sprite_sheet(SheetTexels* texels, const SheetSettings& settings) {
  auto sheet = std::make_unique<Sheet>();
  Coverage coverage = Coverage::AllOrNothing;  // the white texel's, for solid quads
  if (texels != nullptr && fits_gpu(texels->width, texels->height, texels->texels.size())) {
    sheet->texels = std::move(texels->texels);
    sheet->width = texels->width;
    sheet->height = texels->height;
    sheet->settings = settings;
    sheet->texture = make_image_texture(*sheet);
    coverage = texels->graded_alpha ? Coverage::Graded : Coverage::AllOrNothing;
  } else if (texels != nullptr) {
    log::warn(kModule, "Sprite sheet image of " + std::to_string(texels->width) + " x " +
                           std::to_string(texels->height) +
                           " pixels does not fit the GPU; the sheet draws solid quads");
  }
  const bool solid_only = sheet->texture.get() == 0;
  const GLuint texture = solid_only ? state_->white.get() : sheet->texture.get();
  const TexelSize size =
      solid_only ? TexelSize{}
                 : TexelSize{static_cast<float>(sheet->width), static_cast<float>(sheet->height)};
  sheet->batch = std::make_unique<Batch>(texture, solid_only, settings, size, coverage);
  state_->sheets.push_back(std::move(sheet));
  return SheetHandle{static_cast<std::uint32_t>(state_->sheets.size())};
}

void Renderer::rebuild_gl_objects() {
  State& state = *state_;
  // Whatever the lost context left in the flags is not the rebuild's.
  state.gl_errors.check("before a lost context came back");
  // The old names belong to the lost context: forgotten, not deleted.
  state.pipeline.rebuild();
  state.white.abandon();
  state.white = make_white_texture();
  state.vertices.abandon();
  state.vertices = make_buffer();
  state.indices.abandon();
  state.indices = make_buffer();
  state.index_capacity = 0;  // filled again by the next frame
  for (auto& sheet : state.sheets) {
    sheet->texture.abandon();
    if (!sheet->texels.empty()) sheet->texture = make_image_texture(*sheet);
    const bool solid_only = sheet->texture.get() == 0;
    sheet->batch->replace_gl_objects(solid_only ? state.white.get() : sheet->texture.get());
  }
  for (auto& font : state.fonts)
    font->atlas.rebuild(font->face);
  state.gl_errors.check("rebuilding the GL objects after a lost context");
  log::info(kModule, "OpenGL objects rebuilt: the shader, " + std::to_string(state.sheets.size()) +
                         " sheets, " + std::to_string(glyph_atlas_pages()) + " glyph pages");
}

void Renderer::set_error_checks(bool every_frame) {
  state_->gl_errors.set_reading(every_frame);
}

DrawTarget& Renderer::begin_frame(float width, float height, float scale) {
  state_->gl_errors.begin_frame();
  state_->for_each_batch([](Batch& batch) { batch.clear(); });
  state_->frame.begin(width, height, scale);
  return state_->frame;
}

void Renderer::finish_frame() {
  State& state = *state_;
  for (auto& font : state.fonts)
    font->atlas.upload(font->face);
  state.gl_errors.after("uploading new glyphs to the atlas");
  state.draw_order.clear();
  state.vertex_data.clear();
  const float scale = state.frame.scale();
  state.for_each_batch([&](Batch& batch) {
    batch.build(scale, state.vertex_data);
    if (batch.quad_count() == 0) return;
    state.draw_order.push_back(&batch);
  });
  state.gl_errors.after("setting the batches' filters");
  if (!state.vertex_data.empty()) {
    gl::BindBuffer(GL_ARRAY_BUFFER, state.vertices.get());
    // A fresh store each frame: the driver orphans the old one instead of
    // waiting for the GPU to finish reading it.
    gl::BufferData(GL_ARRAY_BUFFER,
                   static_cast<GLsizeiptr>(state.vertex_data.size() * sizeof(Vertex)),
                   state.vertex_data.data(), GL_STREAM_DRAW);
    gl::BindBuffer(GL_ARRAY_BUFFER, 0);
    state.gl_errors.after("uploading the frame's quads");
  }
  state.grow_indices(state.vertex_data.size() / 4);
  state.gl_errors.after("filling the index buffer");
  // Back to front by each batch's frontmost quad; at a tie the batch used
  // first in the frame goes first.
  std::sort(state.draw_order.begin(), state.draw_order.end(), [](const Batch* a, const Batch* b) {
    return a->max_depth() != b->max_depth() ? a->max_depth() < b->max_depth()
                                            : a->first_order() < b->first_order();
  });
  plan_depth(state.draw_order, state.depth_use);
}

void Renderer::render(float width, float height, Color clear) {
  State& state = *state_;
  state.draw_calls = 0;
  gl::ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  gl::DepthMask(GL_TRUE);
  gl::Disable(GL_SCISSOR_TEST);
  state.pipeline.clear(clear);
  if (!(width > 0.0f && height > 0.0f)) {
    state.gl_error = state.gl_errors.end_frame();
    return;
  }
  state.gl_errors.after("clearing the frame");

  // The discard is on for every batch of the frame or for none: dropping
  // fragments never changes what a batch that does not need it shows, and
  // one setting for the whole frame has the driver compile one pipeline
  // where two would do.
  bool discard = false;
  for (std::size_t i = 0; i < state.draw_order.size(); ++i) {
    discard = discard || state.draw_order[i]->needs_discard(state.depth_use[i].write);
  }
  state.pipeline.begin(width, height, discard);
  gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, state.indices.get());
  gl::BindBuffer(GL_ARRAY_BUFFER, state.vertices.get());
  point_vertex_inputs();
  state.gl_errors.after("setting up the drawing state");
  for (std::size_t i = 0; i < state.draw_order.size(); ++i) {
    set_depth(state.depth_use[i]);
    state.draw_order[i]->draw(state.white.get());
    state.gl_errors.after("drawing a batch (glDrawElements)");
    ++state.draw_calls;
  }
  state.pipeline.end();
  gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  gl::BindBuffer(GL_ARRAY_BUFFER, 0);
  gl::BindTexture(GL_TEXTURE_2D, 0);
  gl::Disable(GL_BLEND);
  gl::Disable(GL_DEPTH_TEST);
  gl::DepthFunc(GL_LEQUAL);
  gl::DepthMask(GL_TRUE);
  state.gl_errors.after("restoring the drawing state");
  state.gl_error = state.gl_errors.end_frame();
}

void Renderer::synchronize() {
  gl::Finish();
}

const FontFace& Renderer::font_face(FontHandle font) const {
  return state_->fonts.at(font.id - 1)->face;
}

std::uint32_t Renderer::gl_error_last_frame() const {
  return state_->gl_error;
}

std::uint32_t Renderer::draw_calls_last_frame() const {
  return state_->draw_calls;
}

std::size_t Renderer::quad_count(SheetHandle sheet) const {
  if (sheet.id == 0 || sheet.id > state_->sheets.size()) return 0;
  return state_->sheets[sheet.id - 1]->batch->quad_count();
}

std::size_t Renderer::glyph_quad_count() const {
  return state_->frame.glyph_quads();
}

std::size_t Renderer::glyph_atlas_pages() const {
  std::size_t pages = 0;
  for (const auto& font : state_->fonts)
    pages += font->atlas.page_count();
  return pages;
}

}  // namespace cinder::render
