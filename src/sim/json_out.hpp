// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The few JSON values the simulator's output is made of, written without
// separators: each caller writes its own commas and brackets, in the
// documented order. The bytes gather in a buffer that goes to the stream in
// large pieces (and when the writer goes), since a stream write for every
// token costs many times the bytes' own cost.
#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>

#include "cindervault/core/world/rect.hpp"

namespace cinder::sim {

// The integers written as JSON numbers; a bool is written as true or false.
template <typename T>
concept JsonInteger = std::is_integral_v<T> && !std::is_same_v<T, bool>;

class JsonOut {
 public:
  explicit JsonOut(std::ostream& out) : out_(out) {}
  JsonOut(const JsonOut&) = delete;
  JsonOut& operator=(const JsonOut&) = delete;
  ~JsonOut() { flush(); }

  // Hands what is gathered to the stream.
  void flush() {
    if (buffer_.empty()) return;
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
  }

  JsonOut& raw(std::string_view text) {
    buffer_.append(text);
    if (buffer_.size() >= kFlushBytes) flush();
    return *this;
  }

  template <JsonInteger Integer>
  JsonOut& number(Integer value) {
    std::array<char, 24> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    (void)error;  // 24 characters hold every 64-bit number
    return raw({digits.data(), static_cast<std::size_t>(end - digits.data())});
  }

  // A single-precision value in the fewest digits that read back to the
  // same float. JSON has no infinity and no NaN: they are written as null.
  JsonOut& number(float value) {
    if (!std::isfinite(value)) return null();
    std::array<char, 32> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    (void)error;  // 32 characters hold every float's shortest form
    return raw({digits.data(), static_cast<std::size_t>(end - digits.data())});
  }

  JsonOut& boolean(bool value) { return raw(value ? "true" : "false"); }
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
  static constexpr std::size_t kFlushBytes = std::size_t{1} << 16;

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
  std::string buffer_;
};

}  // namespace cinder::sim
