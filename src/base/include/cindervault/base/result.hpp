// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Result<T, E>: what a function that can fail returns, either its value or an
// error (by default a printable message) for the caller to log or show.
//
// It follows C++23's std::expected closely enough that moving to it is a
// rename: Result → std::expected, Failure → std::unexpected. A function
// returns its value as it is, and an error as `return Failure{"message"};`.
// As with std::expected, value() on an error throws (here
// std::bad_variant_access), while operator*, operator-> and error() require
// the matching side: reaching for the wrong one ends the program
// (std::terminate) instead of reading what is not there.
#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace cinder {

// An error on its way into a Result, as std::unexpected is for std::expected.
template <typename E>
class Failure {
 public:
  constexpr explicit Failure(E error) : error_(std::move(error)) {}

  [[nodiscard]] constexpr E& error() & noexcept { return error_; }
  [[nodiscard]] constexpr const E& error() const& noexcept { return error_; }
  [[nodiscard]] constexpr E&& error() && noexcept { return std::move(error_); }
  [[nodiscard]] constexpr const E&& error() const&& noexcept { return std::move(error_); }

 private:
  E error_;
};

template <typename E>
Failure(E) -> Failure<E>;
// A message written in place is a std::string, not a pointer into the literal.
// clang-format off
Failure(const char*) -> Failure<std::string>;
// clang-format on

namespace detail {

template <typename>
inline constexpr bool kIsFailure = false;
template <typename E>
inline constexpr bool kIsFailure<Failure<E>> = true;

// Whether a U makes the value of a Result R holding T: anything T can be made
// from, except another R, a Failure (the error) or the in-place tag.
template <typename U, typename T, typename R>
inline constexpr bool kIsValueFor =
    !std::is_same_v<std::remove_cvref_t<U>, R> &&
    !std::is_same_v<std::remove_cvref_t<U>, std::in_place_t> &&
    !kIsFailure<std::remove_cvref_t<U>> && std::is_constructible_v<T, U>;

}  // namespace detail

template <typename T, typename E = std::string>
class [[nodiscard]] Result {
 public:
  using value_type = T;
  using error_type = E;

  // A value. The variant is addressed by index, so T and E may be one type:
  // only a Failure makes an error.
  template <typename U = T>
  requires detail::kIsValueFor<U, T, Result>
  constexpr explicit(!std::is_convertible_v<U, T>) Result(U&& value)
      : state_(std::in_place_index<0>, std::forward<U>(value)) {}

  template <typename... Args>
  requires std::is_constructible_v<T, Args...>
  constexpr explicit Result(std::in_place_t, Args&&... args)
      : state_(std::in_place_index<0>, std::forward<Args>(args)...) {}

  template <typename G>
  requires std::is_constructible_v<E, const G&>
  constexpr explicit(!std::is_convertible_v<const G&, E>) Result(const Failure<G>& failure)
      : state_(std::in_place_index<1>, failure.error()) {}

  template <typename G>
  requires std::is_constructible_v<E, G>
  constexpr explicit(!std::is_convertible_v<G, E>) Result(Failure<G>&& failure)
      : state_(std::in_place_index<1>, std::move(failure).error()) {}

  [[nodiscard]] constexpr bool has_value() const noexcept { return state_.index() == 0; }
  constexpr explicit operator bool() const noexcept { return has_value(); }

  // The value; throws std::bad_variant_access when there is an error.
  [[nodiscard]] constexpr T& value() & { return std::get<0>(state_); }
  [[nodiscard]] constexpr const T& value() const& { return std::get<0>(state_); }
  [[nodiscard]] constexpr T&& value() && { return std::get<0>(std::move(state_)); }
  [[nodiscard]] constexpr const T&& value() const&& { return std::get<0>(std::move(state_)); }

  // The value, or `fallback` when there is an error.
  template <typename U>
  [[nodiscard]] constexpr T value_or(U&& fallback) const& {
    return has_value() ? std::get<0>(state_) : static_cast<T>(std::forward<U>(fallback));
  }
  template <typename U>
  [[nodiscard]] constexpr T value_or(U&& fallback) && {
    return has_value() ? std::get<0>(std::move(state_)) : static_cast<T>(std::forward<U>(fallback));
  }

  // The value: has_value() must hold.
  [[nodiscard]] constexpr T& operator*() & noexcept { return std::get<0>(state_); }
  [[nodiscard]] constexpr const T& operator*() const& noexcept { return std::get<0>(state_); }
  [[nodiscard]] constexpr T&& operator*() && noexcept { return std::get<0>(std::move(state_)); }
  [[nodiscard]] constexpr const T&& operator*() const&& noexcept {
    return std::get<0>(std::move(state_));
  }
  [[nodiscard]] constexpr T* operator->() noexcept { return &std::get<0>(state_); }
  [[nodiscard]] constexpr const T* operator->() const noexcept { return &std::get<0>(state_); }

  // The error: has_value() must not hold.
  [[nodiscard]] constexpr E& error() & noexcept { return std::get<1>(state_); }
  [[nodiscard]] constexpr const E& error() const& noexcept { return std::get<1>(state_); }
  [[nodiscard]] constexpr E&& error() && noexcept { return std::get<1>(std::move(state_)); }
  [[nodiscard]] constexpr const E&& error() const&& noexcept {
    return std::get<1>(std::move(state_));
  }

 private:
  std::variant<T, E> state_;
};

// Success carries nothing; only the error has content.
template <typename E>
class [[nodiscard]] Result<void, E> {
 public:
  using value_type = void;
  using error_type = E;

  // Success.
  constexpr Result() noexcept = default;

  template <typename G>
  requires std::is_constructible_v<E, const G&>
  constexpr explicit(!std::is_convertible_v<const G&, E>) Result(const Failure<G>& failure)
      : state_(std::in_place_index<1>, failure.error()) {}

  template <typename G>
  requires std::is_constructible_v<E, G>
  constexpr explicit(!std::is_convertible_v<G, E>) Result(Failure<G>&& failure)
      : state_(std::in_place_index<1>, std::move(failure).error()) {}

  [[nodiscard]] constexpr bool has_value() const noexcept { return state_.index() == 0; }
  constexpr explicit operator bool() const noexcept { return has_value(); }

  // Throws std::bad_variant_access when there is an error.
  constexpr void value() const { static_cast<void>(std::get<0>(state_)); }
  constexpr void operator*() const noexcept {}

  // The error: has_value() must not hold.
  [[nodiscard]] constexpr E& error() & noexcept { return std::get<1>(state_); }
  [[nodiscard]] constexpr const E& error() const& noexcept { return std::get<1>(state_); }
  [[nodiscard]] constexpr E&& error() && noexcept { return std::get<1>(std::move(state_)); }
  [[nodiscard]] constexpr const E&& error() const&& noexcept {
    return std::get<1>(std::move(state_));
  }

 private:
  std::variant<std::monostate, E> state_;
};

}  // namespace cinder
