// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The few JSON values the simulator's output is made of, written without
// separators: each caller writes its own commas and brackets, in the
// documented order. The bytes gather in a buffer of 64 KiB (a MiB in the
// WebAssembly build) that goes to the stream when full and when the writer
// goes, since a stream write for every token costs many times the bytes'
// own cost.
#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>

#include "cindervault/core/world/rect.hpp"
#include "cindervault/sim/float_text.hpp"

namespace cinder::sim {

// The integers written as JSON numbers; a bool is written as true or false.
template <typename T>
concept JsonInteger = std::is_integral_v<T> && !std::is_same_v<T, bool>;

class JsonOut {
 public:
  // The buffer is not cleared first: only what is written is read.
  explicit JsonOut(std::ostream& out) : out_(out), buffer_(new char[kBufferBytes]) {}
  JsonOut(const JsonOut&) = delete;
  JsonOut& operator=(const JsonOut&) = delete;
  ~JsonOut() { flush(); }

  // Hands what is gathered to the stream.
  void flush() {
    if (used_ == 0) return;
    out_.write(buffer_.get(), static_cast<std::streamsize>(used_));
    used_ = 0;
  }

  // Inlined everywhere: most tokens are literals of a few bytes, whose
  // copies the compiler then makes without a call.
  [[gnu::always_inline]] JsonOut& raw(std::string_view text) {
    if (text.size() > kBufferBytes - used_) [[unlikely]]
      return raw_after_flush(text);
    std::memcpy(buffer_.get() + used_, text.data(), text.size());
    used_ += text.size();
    return *this;
  }

  // A literal's length is known where it is written, so the copy is too.
  template <std::size_t N>
  [[gnu::always_inline]] JsonOut& raw(const char (&text)[N]) {
    return raw(std::string_view(text, N - 1));
  }

  template <JsonInteger Integer>
  JsonOut& number(Integer value) {
    // 24 characters hold every 64-bit number.
    char* at = room(24);
    const auto [end, error] = std::to_chars(at, at + 24, value);
    (void)error;
    used_ += static_cast<std::size_t>(end - at);
    return *this;
  }

  // A single-precision value in the fewest digits that read back to the
  // same float. JSON has no infinity and no NaN: they are written as null.
  JsonOut& number(float value) {
    if (!std::isfinite(value)) return null();
    char* at = room(kFloatTextBytes);
    used_ += write_shortest_float(value, at);
    return *this;
  }

  JsonOut& boolean(bool value) { return value ? raw("true") : raw("false"); }
  JsonOut& null() { return raw("null"); }

  // A string in quotes, with the escapes JSON requires: the quote, the
  // backslash and the control characters.
  JsonOut& string(std::string_view text) {
    raw("\"");
    std::size_t plain = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const auto byte = static_cast<unsigned char>(text[i]);
      if (byte >= 0x20 && byte != '"' && byte != '\\') continue;
      raw(text.substr(plain, i - plain));
      escape(byte);
      plain = i + 1;
    }
    raw(text.substr(plain));
    return raw("\"");
  }

  // A 64-bit word as a decimal string: it does not fit a JSON number.
  JsonOut& word(std::uint64_t value) {
    raw("\"");
    number(value);
    return raw("\"");
  }

  JsonOut& rect(const Rect& r) {
    raw("[").number(r.x).raw(",").number(r.y).raw(",").number(r.w).raw(",").number(r.h);
    return raw("]");
  }

 private:
#ifdef __EMSCRIPTEN__
  // Under Node every write leaves WebAssembly for JavaScript and Node's file
  // system, and goes out as two writes (libc's buffered part, empty here,
  // and the data): tens of microseconds each, a tenth of a long `--each`
  // at 64 KiB. A MiB makes them sixteen times fewer.
  static constexpr std::size_t kBufferBytes = std::size_t{1} << 20;
#else
  static constexpr std::size_t kBufferBytes = std::size_t{1} << 16;
#endif

  // The rare way of raw(): the buffer is full, or the text is larger than it.
  JsonOut& raw_after_flush(std::string_view text) {
    flush();
    if (text.size() > kBufferBytes) {
      out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    } else {
      std::memcpy(buffer_.get(), text.data(), text.size());
      used_ = text.size();
    }
    return *this;
  }

  // Where the next `bytes` characters may go, flushing first if they do not fit.
  char* room(std::size_t bytes) {
    if (bytes > kBufferBytes - used_) flush();
    return buffer_.get() + used_;
  }

  void escape(unsigned char byte) {
    switch (byte) {
      case '"':
        raw("\\\"");
        return;
      case '\\':
        raw("\\\\");
        return;
      case '\b':
        raw("\\b");
        return;
      case '\f':
        raw("\\f");
        return;
      case '\n':
        raw("\\n");
        return;
      case '\r':
        raw("\\r");
        return;
      case '\t':
        raw("\\t");
        return;
      default:
        break;
    }
    constexpr std::string_view kHex = "0123456789abcdef";
    const std::array<char, 6> escaped{'\\', 'u', '0', '0', kHex[byte / 16], kHex[byte % 16]};
    raw({escaped.data(), escaped.size()});
  }

  std::ostream& out_;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
};

}  // namespace cinder::sim
