// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/render/png.hpp"

#include <gtest/gtest.h>
#include <spng.h>

#include <cstring>

#include "test_support.hpp"

namespace cinder::render {
namespace {

// Checks PNG decoding and encoding on tiny pictures built in memory. Most tests start from one 3 x
// 2 image: encoded and decoded it must come back unchanged, and its encoded bytes are cut or
// altered to make inputs that must fail. The palette test writes its file with libspng directly,
// as it needs indexed colour. Failures are expected as an error in the Result, with a text.
std::vector<std::byte> bytes_of(std::string_view text) {
  std::vector<std::byte> bytes(text.size());
  std::memcpy(bytes.data(), text.data(), text.size());
  return bytes;
}

// A 3 x 2 image with every pixel different, alpha included.
Image sample_image() {
  return test::make_image(3, 2, [](std::uint32_t x, std::uint32_t y) {
    // Red is the top byte and alpha the lowest: pixel (2, 1) is 0xA0C83387, so swapped channels,
    // rows or columns would show.
    return (x * 80u) << 24u | (y * 200u) << 16u | 0x3300u | (0xFFu - x * 60u);
  });
}

std::vector<std::byte> sample_png() {
  // A failed encode is recorded here, and the caller goes on with empty bytes.
  auto png = encode_png(sample_image());
  EXPECT_TRUE(png.has_value());
  return png.value_or(std::vector<std::byte>{});
}

// Standard PNG CRC-32, to forge a consistent but hostile header.
std::uint32_t crc32(const std::byte* data, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= std::to_integer<std::uint32_t>(data[i]);
    // Subtracting the low bit from zero gives a mask of all ones or all zeros, so the polynomial
    // is applied just when the bit shifted out was set.
    for (int k = 0; k < 8; ++k)
      crc = (crc >> 1u) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void put_be32(std::byte* at, std::uint32_t value) {
  // Highest byte first, as PNG stores its integers: 1 << 20 becomes 00 10 00 00.
  for (int i = 0; i < 4; ++i)
    at[i] = std::byte(static_cast<std::uint8_t>(value >> (24 - 8 * i)));
}

TEST(Png, DecodesRgbaExactly) {
  const Result<Image> result = decode_png(sample_png());
  ASSERT_TRUE(result.has_value()) << result.error();
  EXPECT_EQ(result->width, 3u);
  EXPECT_EQ(result->height, 2u);
  EXPECT_EQ(result->rgba, sample_image().rgba);
}

TEST(Png, PaletteWithTransparencyBecomesRgba) {
  // 2 x 1, palette: opaque red, fully transparent green.
  spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
  spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1);
  spng_ihdr ihdr{};
  ihdr.width = 2;
  ihdr.height = 1;
  ihdr.bit_depth = 8;
  ihdr.color_type = SPNG_COLOR_TYPE_INDEXED;
  spng_set_ihdr(ctx, &ihdr);
  spng_plte plte{};
  plte.n_entries = 2;
  plte.entries[0] = {255, 0, 0, 0};
  plte.entries[1] = {0, 255, 0, 0};
  spng_set_plte(ctx, &plte);
  spng_trns trns{};
  // Alpha goes by palette index, so entry 1 is the transparent one.
  trns.n_type3_entries = 2;
  trns.type3_alpha[0] = 255;
  trns.type3_alpha[1] = 0;
  spng_set_trns(ctx, &trns);
  const std::uint8_t indices[2] = {0, 1};
  ASSERT_EQ(spng_encode_image(ctx, indices, 2, SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE), 0);
  std::size_t size = 0;
  int error = 0;
  void* buffer = spng_get_png_buffer(ctx, &size, &error);
  // The fetched buffer belongs to the caller and outlives the context; it is released with free
  // below.
  spng_ctx_free(ctx);
  ASSERT_NE(buffer, nullptr);
  std::vector<std::byte> png(static_cast<std::byte*>(buffer),
                             static_cast<std::byte*>(buffer) + size);
  std::free(buffer);

  const Result<Image> result = decode_png(png);
  ASSERT_TRUE(result.has_value()) << result.error();
  // The transparent pixel must keep its green: alpha 0 doesn't clear the colour.
  EXPECT_EQ(result->rgba, (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 0}));
}

struct BadInput {
  const char* name;
  std::vector<std::byte> bytes;
};

std::vector<BadInput> bad_inputs() {
  const std::vector<std::byte> good = sample_png();
  std::vector<BadInput> inputs;
  inputs.push_back({"empty", {}});
  inputs.push_back({"garbage", bytes_of("this is not a picture, just words")});
  inputs.push_back({"signature only", {good.begin(), good.begin() + 8}});
  // Twenty bytes end right after the width: 8 of signature, 4 of length, 4 of type, 4 of width.
  inputs.push_back({"truncated in the header", {good.begin(), good.begin() + 20}});
  inputs.push_back({"truncated in the data", {good.begin(), good.end() - 20}});
  std::vector<std::byte> corrupted = good;
  corrupted.at(40) ^= std::byte{0x5A};  // inside the image data: the CRC no longer matches
  inputs.push_back({"corrupted data", corrupted});
  return inputs;
}

TEST(Png, EveryBadInputFailsWithADescription) {
  for (const BadInput& input : bad_inputs()) {
    SCOPED_TRACE(input.name);
    const Result<Image> result = decode_png(input.bytes);
    ASSERT_FALSE(result.has_value());
    EXPECT_NE(result.error().find("PNG"), std::string::npos) << result.error();
    // The length check turns down an error that says little more than "PNG".
    EXPECT_GT(result.error().size(), 20u) << result.error();
  }
}

TEST(Png, HugeDimensionsAreRejectedBeforeDecoding) {
  std::vector<std::byte> png = sample_png();
  // IHDR: length at 8, type at 12, width at 16, height at 20, CRC at 29.
  put_be32(&png[16], 1u << 20u);
  put_be32(&png[20], 1u << 20u);
  // The CRC covers the type and the 13 data bytes, 17 in all, but not the length. It must be
  // computed after both sizes are written, or the header would fail on its checksum instead of its
  // dimensions.
  put_be32(&png[29], crc32(&png[12], 17));
  const Result<Image> result = decode_png(png);
  ASSERT_FALSE(result.has_value());
  EXPECT_FALSE(result.error().empty());
}

TEST(Png, EncodeRefusesAMismatchedBuffer) {
  Image image = sample_image();
  // Leaves 23 bytes where 3 x 2 pixels need 24.
  image.rgba.pop_back();
  for (const Image& bad : {image, Image{}}) {
    const Result<std::vector<std::byte>> png = encode_png(bad);
    ASSERT_FALSE(png.has_value());
    EXPECT_NE(png.error().find("PNG encoding failed: "), std::string::npos) << png.error();
  }
}

}  // namespace
}  // namespace cinder::render
