// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/render/png.hpp"

#include <spng.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace cinder::render {
namespace {

// No PNG chunk the game needs comes near these; they keep a hostile file
// from making the decoder hold large amounts of ancillary data.
constexpr std::size_t kMaxChunkBytes = 16u * 1024u * 1024u;
// The limit above bounds one chunk; this one bounds what the decoder caches for all chunks
// together.
constexpr std::size_t kMaxChunkCacheBytes = 64u * 1024u * 1024u;
// The decoded image must fit this (a 16384 × 4096 RGBA image).
constexpr std::size_t kMaxDecodedBytes = 256u * 1024u * 1024u;

// Ties the context to its scope, so each early return below frees it along with whatever libspng
// still holds for it.
struct ContextDeleter {
  void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};
using Context = std::unique_ptr<spng_ctx, ContextDeleter>;

// For failures libspng reports: `step` completes the phrase "while ...", and the code becomes
// libspng's own text. The overload below serves checks made here, which have no code.
Failure<std::string> failure(std::string_view step, int code) {
  std::string message = "PNG decoding failed while ";
  message += step;
  message += ": ";
  message += spng_strerror(code);
  return Failure{std::move(message)};
}

Failure<std::string> failure(std::string_view description) {
  std::string message = "PNG decoding failed: ";
  message += description;
  return Failure{std::move(message)};
}

Failure<std::string> encoding_failure(std::string_view description) {
  std::string message = "PNG encoding failed: ";
  message += description;
  return Failure{std::move(message)};
}

}  // namespace

Result<Image> decode_png(std::span<const std::byte> bytes) {
  if (bytes.empty()) return failure("no data (empty input)");

  Context context(spng_ctx_new(0));
  if (!context) return failure("out of memory for the decoder");
  spng_ctx* ctx = context.get();

  // Both limits go in before the input is attached and the header read, so an oversized image is
  // refused at the header, before its pixels are allocated.
  if (int code = spng_set_image_limits(ctx, kMaxImageSide, kMaxImageSide); code != 0) {
    return failure("setting the image limits", code);
  }
  if (int code = spng_set_chunk_limits(ctx, kMaxChunkBytes, kMaxChunkCacheBytes); code != 0) {
    return failure("setting the chunk limits", code);
  }
  // libspng reads from the caller's memory without copying it, so `bytes` must stay valid until
  // the decoding below is done.
  if (int code = spng_set_png_buffer(ctx, bytes.data(), bytes.size()); code != 0) {
    return failure("reading the input", code);
  }

  spng_ihdr header{};
  if (int code = spng_get_ihdr(ctx, &header); code != 0) {
    return failure("reading the header", code);
  }

  std::size_t size = 0;
  if (int code = spng_decoded_image_size(ctx, SPNG_FMT_RGBA8, &size); code != 0) {
    return failure("sizing the image", code);
  }
  // The side limit alone would let through 16384 × 16384, which is 1 GiB as RGBA8. At four bytes a
  // pixel, 16384 × 4096 is exactly 256 MiB and passes; one more row is refused.
  if (size > kMaxDecodedBytes) {
    return failure("the image is too large (" + std::to_string(header.width) + " x " +
                   std::to_string(header.height) + " pixels)");
  }

  Image image;
  image.width = header.width;
  image.height = header.height;
  image.rgba.resize(size);
  // The output format fixes the layout at four bytes a pixel whatever the file holds; the tRNS
  // flag is what turns a transparency chunk into alpha, which would otherwise come out opaque.
  if (int code = spng_decode_image(ctx, image.rgba.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
      code != 0) {
    return failure("decoding the image data", code);
  }

  return image;
}

Result<std::vector<std::byte>> encode_png(const Image& image) {
  if (image.width == 0 || image.height == 0) return encoding_failure("the image is empty");
  // A 2 × 3 image must bring exactly 24 bytes: rows are tightly packed, without padding.
  if (image.rgba.size() != std::size_t{image.width} * image.height * 4) {
    return encoding_failure("the pixel buffer does not match the image size");
  }
  Context context(spng_ctx_new(SPNG_CTX_ENCODER));
  if (!context) return encoding_failure("out of memory for the encoder");
  spng_ctx* ctx = context.get();
  // Without this option the encoder has nowhere to write.
  if (int code = spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1); code != 0) {
    return encoding_failure(std::string("cannot encode into memory: ") + spng_strerror(code));
  }
  // Zeroed fields keep PNG's standard compression and filter methods and no interlacing.
  spng_ihdr header{};
  header.width = image.width;
  header.height = image.height;
  header.bit_depth = 8;
  header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
  if (int code = spng_set_ihdr(ctx, &header); code != 0) {
    return encoding_failure(spng_strerror(code));
  }
  // SPNG_FMT_PNG says the pixels already have the header's layout, so none are converted.
  // Finalizing writes the end chunk, without which the buffer fetched below would not be a
  // complete file.
  if (int code = spng_encode_image(ctx, image.rgba.data(), image.rgba.size(), SPNG_FMT_PNG,
                                   SPNG_ENCODE_FINALIZE);
      code != 0) {
    return encoding_failure(spng_strerror(code));
  }
  std::size_t size = 0;
  int error = 0;
  void* buffer = spng_get_png_buffer(ctx, &size, &error);
  if (buffer == nullptr || error != 0) {
    // A null buffer without an error code still counts as a failure.
    return encoding_failure(error != 0 ? spng_strerror(error) : "no output");
  }
  // The buffer is the caller's to free, with the C allocator.
  std::unique_ptr<void, decltype(&std::free)> owned(buffer, &std::free);
  const auto* bytes = static_cast<const std::byte*>(buffer);
  // Copied before `owned` frees the encoder's buffer on return.
  return std::vector<std::byte>(bytes, bytes + size);
}

}  // namespace cinder::render
