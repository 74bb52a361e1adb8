// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "batch.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <optional>
#include <vector>

#include "pipeline.hpp"

namespace cinder::render {
namespace {

// Exactly std::lround(channel * 255) for a channel in (0, 1), without the
// library call: the float product plus one half is exact in double.
std::uint8_t to_byte(float channel) {
  if (!(channel > 0.0f)) return 0;  // also NaN
  if (channel >= 1.0f) return 255;
  return static_cast<std::uint8_t>(static_cast<double>(channel * 255.0f) + 0.5);
}

struct Rgba {
  std::uint8_t r, g, b, a;
};

// The tint premultiplied by its alpha, as the blending expects.
Rgba premultiplied(const Color& tint) {
  const float alpha = std::clamp(tint.a, 0.0f, 1.0f);
  return {to_byte(tint.r * alpha), to_byte(tint.g * alpha), to_byte(tint.b * alpha),
          to_byte(alpha)};
}

// The bits of a float, as std::bit_cast gives them; spelt out because not
// every standard library the game is built with has std::bit_cast yet.
std::uint32_t float_bits(float value) {
  static_assert(sizeof(float) == sizeof(std::uint32_t));
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Depth as an unsigned number in the same order (depth is never NaN here).
std::uint32_t ordered_bits(float depth) {
  const std::uint32_t bits = float_bits(depth + 0.0f);  // -0 counts as 0
  return (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
}

// Whether the quad shows its texels smaller than they are, so that the
// minification filter is consulted. A turn does not change how much a quad
// scales its texels, a mirror neither; a quad at exactly 1x is not shrunk.
bool shrinks(const Sprite& quad, TexelSize texels, float scale) {
  constexpr float kSlack = 1.0f + 1e-4f;  // float noise at exactly 1x
  const RectF& source = *quad.source;
  return std::abs(source.w) * texels.width > std::abs(quad.dest.w) * scale * kSlack ||
         std::abs(source.h) * texels.height > std::abs(quad.dest.h) * scale * kSlack;
}

// On the desktop's software rasteriser, drawing an opaque quad without the
// blend spares reading back every pixel it covers. A browser's GPU blends for
// nothing, while each extra draw call costs a round through JavaScript, so
// there every quad of a blended sheet is blended: one run, the same pixels.
#ifdef __EMSCRIPTEN__
constexpr bool kUnblendedOpaqueRuns = false;
#else
constexpr bool kUnblendedOpaqueRuns = true;
#endif

}  // namespace

Batch::Batch(GLuint texture, bool solid_only, const SheetSettings& settings, TexelSize texels,
             Coverage coverage)
    : texture_(texture),
      solid_only_(solid_only),
      coverage_(coverage),
      settings_(settings),
      texels_(texels),
      min_filter_now_(settings.min_filter) {}

void Batch::clear() {
  quads_.clear();
  keys_.clear();
  keys_sorted_ = true;
  built_quads_ = 0;
  max_depth_ = 0.0f;
  min_depth_ = 0.0f;
  first_order_ = 0;
}

void Batch::set_texture(GLuint texture, TexelSize texels, float u_scale, float v_scale) {
  texture_ = texture;
  texels_ = texels;
  u_scale_ = u_scale;
  v_scale_ = v_scale;
  min_filter_now_ = settings_.min_filter;
}

void Batch::replace_gl_objects(GLuint texture) {
  texture_ = texture;
  min_filter_now_ = settings_.min_filter;
  built_quads_ = 0;
}

void Batch::add(const Sprite& quad, std::uint32_t order) {
  const std::size_t index = quads_.size();
  quads_.push_back(quad);
  Sprite& queued = quads_.back();
  // A NaN depth would break the sort's ordering; it draws at depth 0 instead.
  if (std::isnan(queued.depth)) queued.depth = 0.0f;
  if (index == 0) {
    max_depth_ = queued.depth;
    min_depth_ = queued.depth;
    first_order_ = order;
  } else {
    max_depth_ = std::max(max_depth_, queued.depth);
    min_depth_ = std::min(min_depth_, queued.depth);
  }
  if (!settings_.depth_ordered) return;
  const std::uint64_t key = std::uint64_t{ordered_bits(queued.depth)} << 32u | index;
  if (!keys_.empty() && key < keys_.back()) keys_sorted_ = false;
  keys_.push_back(key);
}

void Batch::build(float scale, std::vector<Vertex>& frame_vertices) {
  // Back to front, and at equal depth in submission order, so that each
  // translucent quad blends over the ones behind it. The keys are unique,
  // so the plain sort is stable; quads queued in order skip it.
  if (!keys_sorted_) std::sort(keys_.begin(), keys_.end());
  const std::size_t before = frame_vertices.size();
  const bool shrunk = build_vertices(scale, frame_vertices);
  built_quads_ = (frame_vertices.size() - before) / 4;
  if (built_quads_ > 0) choose_min_filter(shrunk);
}

namespace {

// A quad's corners on screen: top-left, top-right, bottom-left,
// bottom-right.
struct Corners {
  float x[4];
  float y[4];
};

Corners corners_of(const Sprite& quad) {
  // Corners relative to the pivot, then turned about it. With y pointing
  // down, this rotation turns clockwise on screen.
  const RectF& d = quad.dest;
  const float left = -quad.pivot_x;
  const float top = -quad.pivot_y;
  const float xs[4] = {left, left + d.w, left, left + d.w};
  const float ys[4] = {top, top, top + d.h, top + d.h};
  const float c = quad.angle == 0.0f ? 1.0f : std::cos(quad.angle);
  const float s = quad.angle == 0.0f ? 0.0f : std::sin(quad.angle);
  const float origin_x = d.x + quad.pivot_x;
  const float origin_y = d.y + quad.pivot_y;
  Corners corners{};
  for (std::size_t corner = 0; corner < 4; ++corner) {
    corners.x[corner] = origin_x + xs[corner] * c - ys[corner] * s;
    corners.y[corner] = origin_y + xs[corner] * s + ys[corner] * c;
  }
  return corners;
}

// An unturned rectangle's edges, as its corners lie.
struct Edges {
  float left, top, right, bottom;
};

std::optional<Edges> upright_edges(const Sprite& quad, const Corners& at) {
  if (quad.angle != 0.0f || !(at.x[0] <= at.x[1]) || !(at.y[0] <= at.y[2])) return std::nullopt;
  return Edges{at.x[0], at.y[0], at.x[1], at.y[2]};
}

// Where `over`, drawn right after `under` in the same batch, hides the
// middle of `under`: both opaque, solid and unturned, `over` within `under`
// and at least as near. A panel's face over its border is such a pair: the
// face replaces every pixel of the border beneath it, in colour and in
// depth, so only the border's rim around it is drawn: the same pixels for
// far less fill. `solid_only` is the batch's.
std::optional<Edges> hidden_middle(const Sprite& under, const Corners& under_at, const Sprite& over,
                                   bool solid_only) {
  const auto opaque_solid = [solid_only](const Sprite& quad) {
    return (solid_only || !quad.source.has_value()) && premultiplied(quad.tint).a == 255;
  };
  if (!opaque_solid(under) || !opaque_solid(over) || !(over.depth >= under.depth)) {
    return std::nullopt;
  }
  const std::optional<Edges> outer = upright_edges(under, under_at);
  const std::optional<Edges> inner = upright_edges(over, corners_of(over));
  if (!outer || !inner || inner->left < outer->left || inner->top < outer->top ||
      inner->right > outer->right || inner->bottom > outer->bottom) {
    return std::nullopt;
  }
  return inner;
}

void add_vertices(std::vector<Vertex>& vertices, const Corners& at, const std::array<float, 4>& us,
                  const std::array<float, 4>& vs, float z, Rgba tint) {
  for (std::size_t corner = 0; corner < 4; ++corner) {
    Vertex vertex{};
    vertex.x = at.x[corner];
    vertex.y = at.y[corner];
    vertex.z = z;
    vertex.u = us[corner];
    vertex.v = vs[corner];
    vertex.r = tint.r;
    vertex.g = tint.g;
    vertex.b = tint.b;
    vertex.a = tint.a;
    vertices.push_back(vertex);
  }
}

}  // namespace

// Appends the vertices to `out` in drawing order; returns whether any
// textured quad is shrunk.
bool Batch::build_vertices(float scale, std::vector<Vertex>& out) {
  runs_.clear();
  translucent_tint_ = false;
  unblended_runs_ = false;
  bool shrunk = false;
  const bool watch_shrinking = !solid_only_ && settings_.min_filter != settings_.mag_filter;
  // Texels sampled one by one (never mixed by a linear filter) keep the
  // texture's all-or-nothing coverage.
  const bool sharp_texels =
      coverage_ == Coverage::AllOrNothing && settings_.mag_filter == Filter::Nearest;
  const std::size_t count = quads_.size();
  const auto quad_at = [this](std::size_t i) -> const Sprite& {
    return settings_.depth_ordered ? quads_[keys_[i] & 0xFFFFFFFFu] : quads_[i];
  };
  for (std::size_t i = 0; i < count; ++i) {
    const Sprite& quad = quad_at(i);
    const bool solid = solid_only_ || !quad.source.has_value();
    const bool quad_shrinks = watch_shrinking && !solid && shrinks(quad, texels_, scale);
    shrunk = shrunk || quad_shrinks;
    const Rgba tint = premultiplied(quad.tint);
    translucent_tint_ = translucent_tint_ || tint.a != 255;
    // A quad whose every fragment is fully opaque or fully transparent
    // needs no blending: the alpha test drops the transparent fragments, and
    // an opaque one replaces what lies behind it, which is all that blending
    // it would do. Skipping the blend spares reading back every pixel.
    const bool all_or_nothing =
        tint.a == 255 &&
        (solid || (sharp_texels && (settings_.min_filter == Filter::Nearest || !quad_shrinks)));
    const bool blend = settings_.alpha_blend && !(kUnblendedOpaqueRuns && all_or_nothing);
    // A solid-only sheet draws from the white texel as its texture.
    const bool solid_run = solid && !solid_only_;
    if (runs_.empty() || runs_.back().solid != solid_run || runs_.back().blend != blend) {
      runs_.push_back({static_cast<std::uint32_t>(out.size() / 4), 0, solid_run, blend});
      unblended_runs_ = unblended_runs_ || (settings_.alpha_blend && !blend);
    }
    const RectF uv = solid ? RectF{} : *quad.source;
    const float u0 = uv.x * u_scale_;
    const float u1 = (uv.x + uv.w) * u_scale_;
    const float v0 = uv.y * v_scale_;
    const float v1 = (uv.y + uv.h) * v_scale_;
    // Larger depth is nearer: the depth test is GL_LEQUAL against a buffer
    // cleared to 1, so at equal depth the later quad wins. Depths beyond
    // ±kDepthRange are clamped rather than clipped away.
    const float z = -std::clamp(quad.depth, -kDepthRange, kDepthRange) / kDepthRange;
    const Corners at = corners_of(quad);
    const std::optional<Edges> middle =
        i + 1 < count ? hidden_middle(quad, at, quad_at(i + 1), solid_only_) : std::nullopt;
    if (!middle) {
      add_vertices(out, at, {u0, u1, u0, u1}, {v0, v0, v1, v1}, z, tint);
      ++runs_.back().quads;
      continue;
    }
    // The rim around the hidden middle, in four strips that meet the middle's
    // edges exactly (the same floats), so that no pixel is left or drawn twice.
    const Edges outer = *upright_edges(quad, at);
    const Edges strips[4] = {
        {outer.left, outer.top, outer.right, middle->top},
        {outer.left, middle->bottom, outer.right, outer.bottom},
        {outer.left, middle->top, middle->left, middle->bottom},
        {middle->right, middle->top, outer.right, middle->bottom},
    };
    for (const Edges& strip : strips) {
      if (!(strip.left < strip.right) || !(strip.top < strip.bottom)) continue;
      const Corners rim{{strip.left, strip.right, strip.left, strip.right},
                        {strip.top, strip.top, strip.bottom, strip.bottom}};
      add_vertices(out, rim, {0, 0, 0, 0}, {0, 0, 0, 0}, z, tint);
      ++runs_.back().quads;
    }
  }
  return shrunk;
}

// While no quad of the frame shrinks its texels, the minification filter is
// never consulted, so making it the magnification filter changes no pixel;
// it lets the driver skip the choice between the two for every pixel (and
// with nearest on both, take its fastest path). A frame with a shrunk quad
// gets the sheet's own minification filter back.
void Batch::choose_min_filter(bool shrunk) {
  if (solid_only_ || settings_.min_filter == settings_.mag_filter) return;
  const Filter wanted = shrunk ? settings_.min_filter : settings_.mag_filter;
  if (wanted == min_filter_now_) return;
  gl::BindTexture(GL_TEXTURE_2D, texture_);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, to_gl(wanted));
  gl::BindTexture(GL_TEXTURE_2D, 0);
  min_filter_now_ = wanted;
}

void Batch::draw(GLuint white) const {
  if (built_quads_ == 0) return;
  bool blending = !runs_.empty() && runs_.front().blend;
  if (blending) {
    gl::Enable(GL_BLEND);
  } else {
    gl::Disable(GL_BLEND);
  }
  for (const Run& run : runs_) {
    if (run.quads == 0) continue;  // a rim with nothing left to draw
    if (run.blend != blending) {
      blending = run.blend;
      if (blending) {
        gl::Enable(GL_BLEND);
      } else {
        gl::Disable(GL_BLEND);
      }
    }
    gl::BindTexture(GL_TEXTURE_2D, run.solid ? white : texture_);
    const std::size_t first_index = std::size_t{run.first_quad} * 6 * sizeof(std::uint32_t);
    gl::DrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quads * 6), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(first_index));
  }
}

}  // namespace cinder::render
