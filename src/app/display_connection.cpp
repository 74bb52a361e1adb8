// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "display_connection.hpp"

#include <sys/poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "cindervault/app/console_logger.hpp"
#include "cindervault/app/exit_status.hpp"
#include "cindervault/log/log.hpp"

namespace cinder::app {
namespace {

enum class DisplayKind : int { None, X11, Wayland };

// Everything a signal handler reads is written before the handlers can need
// it, on the main thread, in fixed-size buffers: no allocation, no lock.
struct DisplayNames {
  // The end of the X server's socket name ("/.X11-unix/X0", also as an
  // abstract name) and its TCP port (6000 + display number); empty and 0
  // without DISPLAY.
  std::array<char, 64> x_socket_suffix{};
  int x_tcp_port = 0;
  // The compositor's socket path; empty without a Wayland display.
  std::array<char, 256> wayland_path{};
  // The finished log lines the game ends with.
  std::array<char, 320> x_line{};
  std::array<char, 320> wayland_line{};
};
DisplayNames names;

// The display's sockets once found; before that every socket is looked at.
constexpr std::size_t kMaxSockets = 4;
std::array<int, kMaxSockets> socket_fds{};
std::array<DisplayKind, kMaxSockets> socket_kinds{};
std::atomic<std::size_t> socket_count{0};

std::atomic<bool> last_words_claimed{false};

// Far above the descriptors SDL, Mesa and the game open in practice.
constexpr int kLastScannedFd = 1023;

constexpr std::string_view kLostModule = "cindervault::app";

template <std::size_t N>
void copy_into(std::array<char, N>& buffer, std::string_view text) {
  buffer.fill('\0');
  std::memcpy(buffer.data(), text.data(), std::min(text.size(), N - 1));
}

std::string lost_line(std::string_view kind, std::string_view name) {
  const std::string message = "Lost the connection to the " + std::string(kind) + " display " +
                              std::string(name) + "; the game ends";
  return format_log_line(
      {.level = log::Level::Error, .module_path = kLostModule, .message = message});
}

// The display number of a DISPLAY such as ":0", "unix:1.0", "localhost:10.0".
int display_number(std::string_view display) {
  const std::size_t colon = display.rfind(':');
  if (colon == std::string_view::npos) return -1;
  int number = 0;
  bool any = false;
  for (std::size_t i = colon + 1; i < display.size() && display[i] != '.'; ++i) {
    if (display[i] < '0' || display[i] > '9' || number > 10000) return -1;
    number = number * 10 + (display[i] - '0');
    any = true;
  }
  return any ? number : -1;
}

bool ends_with(std::string_view text, const char* suffix) {
  const std::string_view end(suffix);
  return !end.empty() && text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// What a socket is connected to: the X server, the compositor, or neither.
DisplayKind kind_of_socket(int fd) {
  sockaddr_storage peer{};
  socklen_t length = sizeof peer;
  if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0) return DisplayKind::None;
  if (peer.ss_family == AF_UNIX) {
    const auto& unix_peer = reinterpret_cast<const sockaddr_un&>(peer);
    const std::size_t offset = offsetof(sockaddr_un, sun_path);
    if (length <= offset) return DisplayKind::None;
    std::string_view path(unix_peer.sun_path, length - offset);
    if (!path.empty() && path.front() == '\0') path.remove_prefix(1);  // an abstract name
    path = path.substr(0, path.find('\0'));
    if (ends_with(path, names.x_socket_suffix.data())) return DisplayKind::X11;
    if (names.wayland_path[0] != '\0' && path == names.wayland_path.data()) {
      return DisplayKind::Wayland;
    }
    return DisplayKind::None;
  }
  if ((peer.ss_family == AF_INET || peer.ss_family == AF_INET6) && names.x_tcp_port > 0) {
    // Both families keep the port first, in network order, where a plain
    // sockaddr keeps the first bytes of its data.
    const auto& plain = reinterpret_cast<const sockaddr&>(peer);
    const int port = (static_cast<unsigned char>(plain.sa_data[0]) << 8) |
                     static_cast<unsigned char>(plain.sa_data[1]);
    if (port == names.x_tcp_port) return DisplayKind::X11;
  }
  return DisplayKind::None;
}

// A socket whose other end closed it: the peer's shutdown shows as a
// read hang-up even while unread data is still queued.
bool hung_up(int fd) {
  pollfd watched{.fd = fd, .events = POLLRDHUP, .revents = 0};
  if (poll(&watched, 1, 0) != 1) return false;
  return (watched.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

DisplayKind hung_up_display() {
  const std::size_t count = socket_count.load();
  if (count > 0) {
    for (std::size_t i = 0; i < count; ++i) {
      if (hung_up(socket_fds[i])) return socket_kinds[i];
    }
    return DisplayKind::None;
  }
  for (int fd = 0; fd <= kLastScannedFd; ++fd) {
    const DisplayKind kind = kind_of_socket(fd);
    if (kind != DisplayKind::None && hung_up(fd)) return kind;
  }
  return DisplayKind::None;
}

}  // namespace

void note_display_names() {
  names = DisplayNames{};
  socket_count = 0;
  const char* display = std::getenv("DISPLAY");
  const std::string_view x_name = display != nullptr ? display : "";
  if (const int number = display_number(x_name); number >= 0) {
    copy_into(names.x_socket_suffix, "/.X11-unix/X" + std::to_string(number));
    names.x_tcp_port = 6000 + number;
  }
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const char* runtime_dir = std::getenv("XDG_RUNTIME_DIR");
  const std::string wayland_name = wayland != nullptr && *wayland != '\0' ? wayland : "wayland-0";
  if (wayland_name.front() == '/') {
    copy_into(names.wayland_path, wayland_name);
  } else if (runtime_dir != nullptr && *runtime_dir != '\0') {
    copy_into(names.wayland_path, std::string(runtime_dir) + "/" + wayland_name);
  }
  copy_into(names.x_line, lost_line("X", x_name));
  copy_into(names.wayland_line, lost_line("Wayland", wayland_name));
}

std::size_t find_display_sockets() {
  std::size_t found = 0;
  for (int fd = 0; fd <= kLastScannedFd && found < kMaxSockets; ++fd) {
    const DisplayKind kind = kind_of_socket(fd);
    if (kind == DisplayKind::None) continue;
    socket_fds[found] = fd;
    socket_kinds[found] = kind;
    ++found;
  }
  socket_count = found;
  return found;
}

bool display_hung_up() {
  return hung_up_display() != DisplayKind::None;
}

bool claim_last_words() {
  return !last_words_claimed.exchange(true);
}

void wait_for_the_end() {
  for (;;)
    pause();
}

void end_for_lost_display() {
  if (!claim_last_words()) wait_for_the_end();
  const DisplayKind kind = hung_up_display();
  write_to_stderr(kind == DisplayKind::Wayland ? names.wayland_line.data() : names.x_line.data());
  _exit(status_code(ExitStatus::DisplayLost));
}

void write_to_stderr(const char* text) {
  std::size_t left = std::strlen(text);
  while (left > 0) {
    const ssize_t written = write(STDERR_FILENO, text, left);
    if (written <= 0) return;
    text += written;
    left -= static_cast<std::size_t>(written);
  }
}

}  // namespace cinder::app
