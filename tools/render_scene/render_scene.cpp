// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Draws the renderer's test scene (scene.hpp) into an offscreen surface and
// writes it to a PNG.
//
//   render_scene [--out scene.png] [--font font.ttf] [--sheet sheet.png] [--scale 2]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "cindervault/render/png.hpp"
#include "cindervault/render/renderer.hpp"
#include "cindervault/test_support/files.hpp"
#include "cindervault/test_support/offscreen_gl.hpp"
#include "scene.hpp"

namespace {

using namespace cinder::render;
using cinder::Result;
using cinder::test_support::read_file;

// The path is relative, so it resolves against the working directory; a run from elsewhere has to
// pass --font.
constexpr const char* kDefaultFont = "assets/font.ttf";

struct Options {
  std::string out = "render_scene.png";
  std::string font = kDefaultFont;
  std::string sheet;
  float scale = 1.0f;
};

// Walks the arguments in key and value pairs, starting from the defaults in Options. An option
// given twice keeps its last value, and an unknown key gives nullopt, which main answers with the
// usage text.
std::optional<Options> parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    const std::string value = argv[i + 1];
    if (key == "--out") {
      options.out = value;
    } else if (key == "--font") {
      options.font = value;
    } else if (key == "--sheet") {
      options.sheet = value;
    } else if (key == "--scale") {
      options.scale = std::strtof(value.c_str(), nullptr);
    } else {
      return std::nullopt;
    }
  }
  // The program name plus whole pairs makes argc odd, so an even count means a key without its
  // value, which the loop above skips: "--scale" alone gives argc 2. The negated comparison also
  // turns away NaN, and the 0 that strtof returns for text that is no number.
  if (argc % 2 == 0 || !(options.scale > 0.0f)) return std::nullopt;
  return options;
}

int fail(const std::string& message) {
  std::fprintf(stderr, "render_scene: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = parse(argc, argv);
  if (!options) {
    return fail(
        "usage: render_scene [--out scene.png] [--font font.ttf] [--sheet sheet.png] "
        "[--scale 2]");
  }
  const auto font_bytes = read_file(options->font);
  if (!font_bytes) return fail("cannot read the font " + options->font);
  std::optional<Image> sheet_image;
  if (!options->sheet.empty()) {
    const auto bytes = read_file(options->sheet);
    if (!bytes) return fail("cannot read the sheet " + options->sheet);
    Result<Image> decoded = decode_png(*bytes);
    if (!decoded) return fail(decoded.error());
    sheet_image = *std::move(decoded);
  }
  const cinder::render_scene::SceneSize size =
      cinder::render_scene::scene_size(sheet_image ? &*sheet_image : nullptr);
  // The casts drop any fraction of a pixel. Without a sheet, scale 2 makes the 560 by 420 scene
  // 1120 by 840 pixels.
  const int device_width = static_cast<int>(size.width * options->scale);
  const int device_height = static_cast<int>(size.height * options->scale);

  // Declared outside the block below so that the GL context outlives the renderer.
  const cinder::test_support::OffscreenGl context(device_width, device_height, "render_scene");
  if (!context.ready()) return fail(context.error());

  Image pixels;
  {
    Renderer renderer;
    const Result<void> drawn = cinder::render_scene::draw_scene(
        renderer, *font_bytes, sheet_image ? &*sheet_image : nullptr, options->scale);
    if (!drawn) return fail(drawn.error());
    // Read inside the block, while renderer and context both exist; the copy lives on in pixels
    // for the encoder.
    pixels = cinder::test_support::read_pixels(device_width, device_height);
  }

  const auto png = encode_png(pixels);
  if (!png) return fail("cannot encode the image");
  // Binary mode keeps the PNG's newline bytes from being translated on platforms that do so.
  std::ofstream out(options->out, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
  // A failed open is caught here too, since it sets the stream's fail state and write then does
  // nothing.
  if (!out) return fail("cannot write " + options->out);
  std::printf("render_scene: wrote %s (%d x %d)\n", options->out.c_str(), device_width,
              device_height);
  return 0;
}
