// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/sim/float_text.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace cinder::sim {
namespace {

constexpr int kMaxDigits = 9;  // every float reads back from 9 significant digits

// A decimal d × 10^(exponent - digits + 1), with `digits` significant
// digits in `mantissa` (no leading zero): the value
// mantissa[0].mantissa[1..] × 10^exponent.
struct Decimal {
  std::uint64_t mantissa = 0;
  int digits = 0;
  int exponent = 0;
};

std::uint64_t power_of_ten(int n) {
  std::uint64_t p = 1;
  for (int i = 0; i < n; ++i)
    p *= 10;
  return p;
}

std::string digits_of(const Decimal& d) {
  return std::to_string(d.mantissa);
}

// The decimal as scientific text, which the C library reads exactly.
std::string scientific_text(const Decimal& d) {
  return digits_of(d) + "e" + std::to_string(d.exponent - d.digits + 1);
}

bool reads_back(const Decimal& d, float value) {
  return std::strtof(scientific_text(d).c_str(), nullptr) == value;
}

double distance(const Decimal& d, float value) {
  return std::fabs(std::strtod(scientific_text(d).c_str(), nullptr) - static_cast<double>(value));
}

// The decimal nearest to `value` with `digits` significant digits, as the
// C library rounds it (exactly).
Decimal nearest(float value, int digits) {
  std::array<char, 48> text{};
  std::snprintf(text.data(), text.size(), "%.*e", digits - 1, static_cast<double>(value));
  Decimal d;
  d.digits = digits;
  const char* c = text.data();
  for (; *c != 'e'; ++c) {
    if (*c >= '0' && *c <= '9') d.mantissa = d.mantissa * 10 + static_cast<std::uint64_t>(*c - '0');
  }
  d.exponent = std::atoi(c + 1);
  return d;
}

// One step of the last digit up or down, kept at `digits` digits.
Decimal step(Decimal d, int direction) {
  const std::uint64_t low = power_of_ten(d.digits - 1);
  const std::uint64_t high = power_of_ten(d.digits);
  if (direction > 0) {
    ++d.mantissa;
    if (d.mantissa == high) {
      d.mantissa = low;
      ++d.exponent;
    }
  } else if (d.mantissa == low) {
    d.mantissa = high - 1;
    --d.exponent;
  } else {
    --d.mantissa;
  }
  return d;
}

// The shortest decimal that reads back as `value` (positive, finite), the
// nearest of those. The nearest decimal of each length comes first (the C
// library rounds exactly, ties to even, as to_chars does); when it does not
// read back, its neighbours are tried, since at a power of two the floats
// below lie closer together than those above, and a decimal a little
// farther off may still read back.
Decimal shortest(float value) {
  for (int digits = 1; digits <= kMaxDigits; ++digits) {
    const Decimal middle = nearest(value, digits);
    if (reads_back(middle, value)) return middle;
    const Decimal below = step(middle, -1);
    const Decimal above = step(middle, 1);
    const bool below_reads = reads_back(below, value);
    const bool above_reads = reads_back(above, value);
    if (below_reads && above_reads) {
      return distance(below, value) <= distance(above, value) ? below : above;
    }
    if (below_reads) return below;
    if (above_reads) return above;
  }
  return nearest(value, kMaxDigits);
}

// A whole number is written with all its digits, as to_chars writes it
// (1156427136, not 1156427100); a fraction with the shortest ones.
std::string fixed_text(const Decimal& d, float value) {
  const std::string digits = digits_of(d);
  if (d.exponent < 0) {
    return "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + digits;
  }
  const auto whole = static_cast<std::size_t>(d.exponent + 1);
  if (whole >= digits.size()) {
    // Past 10^19 the scientific form is always the shorter one.
    if (value >= 1e19f) return digits + std::string(whole - digits.size(), '0');
    return std::to_string(static_cast<std::uint64_t>(value));
  }
  return digits.substr(0, whole) + "." + digits.substr(whole);
}

std::string exponent_text(const Decimal& d) {
  const std::string digits = digits_of(d);
  std::string text = digits.substr(0, 1);
  if (digits.size() > 1) text += "." + digits.substr(1);
  const int e = d.exponent;
  text += e < 0 ? "e-" : "e+";
  const std::string magnitude = std::to_string(e < 0 ? -e : e);
  if (magnitude.size() < 2) text += "0";
  return text + magnitude;
}

std::size_t work_out(float value, char* out) {
  std::string text = std::signbit(value) ? "-" : "";
  if (value == 0.0f) {
    text += "0";
  } else {
    const Decimal d = shortest(std::fabs(value));
    const float magnitude = std::fabs(value);
    const std::string fixed = fixed_text(d, magnitude);
    const std::string scientific = exponent_text(d);
    text += fixed.size() <= scientific.size() ? fixed : scientific;
  }
  std::memcpy(out, text.data(), text.size());
  return text.size();
}

// Frames repeat the same few hundred values (cell sizes, tints, depths), and
// working one out takes a few microseconds, so the texts found are kept, one
// per slot of a table indexed by the value's bits.
struct Remembered {
  std::uint32_t bits = 0;
  std::uint8_t length = 0;  // 0: the slot is empty
  std::array<char, kFloatTextBytes> text{};
};
constexpr std::size_t kRememberedSlots = 4096;

}  // namespace

std::size_t write_shortest_float(float value, char* out) {
  // Whole numbers below 100,000 are their digits: never longer than the
  // scientific form (1e+04 ties with 10000, and a tie goes to fixed).
  if (value == std::trunc(value) && std::fabs(value) < 100000.0f && !std::signbit(value)) {
    const auto whole = static_cast<std::uint32_t>(value);
    const std::string digits = std::to_string(whole);
    std::memcpy(out, digits.data(), digits.size());
    return digits.size();
  }
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  // One table for the process: the simulator runs on one thread.
  static std::array<Remembered, kRememberedSlots> remembered{};
  Remembered& slot = remembered[(bits * 2654435761U) >> 20];
  if (slot.length == 0 || slot.bits != bits) {
    slot.bits = bits;
    slot.length = static_cast<std::uint8_t>(work_out(value, slot.text.data()));
  }
  std::memcpy(out, slot.text.data(), slot.length);
  return slot.length;
}

}  // namespace cinder::sim
