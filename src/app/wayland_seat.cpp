// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "wayland_seat.hpp"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace cinder::app {
namespace {

// libwayland-client's types, opaque here, and the functions the lookup uses.
struct WlDisplay;
struct WlProxy;
struct WlInterface;

using Connect = WlDisplay* (*)(const char*);
using Disconnect = void (*)(WlDisplay*);
using Roundtrip = int (*)(WlDisplay*);
using MarshalConstructor = WlProxy* (*)(WlProxy*, std::uint32_t, const WlInterface*, ...);
using AddListener = int (*)(WlProxy*, void (**)(), void*);
using Destroy = void (*)(WlProxy*);

// wl_registry's events, in the protocol's order.
struct RegistryListener {
  // The library calls these by their position in the table, so the order and signatures of the
  // members must match the protocol's events.
  void (*global)(void*, WlProxy*, std::uint32_t, const char*, std::uint32_t);
  void (*global_remove)(void*, WlProxy*, std::uint32_t);
};

// wl_display.get_registry's opcode.
constexpr std::uint32_t kGetRegistry = 1;

extern "C" void on_global(void* seats, WlProxy* /*registry*/, std::uint32_t /*name*/,
                          const char* interface, std::uint32_t /*version*/) {
  if (interface != nullptr && std::string_view(interface) == "wl_seat") {
    ++*static_cast<int*>(seats);
  }
}

// Does nothing, but the slot must be filled: the library calls through the table entry when a
// global goes away.
extern "C" void on_global_remove(void* /*seats*/, WlProxy* /*registry*/, std::uint32_t /*name*/) {}

// Holds the library open for its own lifetime; a copy would close the same handle twice, so
// copying is deleted.
struct Library {
  void* handle = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
  Library() = default;
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library() {
    if (handle != nullptr) dlclose(handle);
  }
  template <typename T>
  T find(const char* name) const {
    // Null when the symbol is missing. Check `handle` first: dlsym takes a null handle on glibc as
    // a search of the whole program.
    return reinterpret_cast<T>(dlsym(handle, name));
  }
};

}  // namespace

SeatAnswer ask_wayland_for_a_seat() {
  const Library wayland;
  if (wayland.handle == nullptr) return SeatAnswer::NoCompositor;
  const auto connect = wayland.find<Connect>("wl_display_connect");
  const auto disconnect = wayland.find<Disconnect>("wl_display_disconnect");
  const auto roundtrip = wayland.find<Roundtrip>("wl_display_roundtrip");
  const auto marshal = wayland.find<MarshalConstructor>("wl_proxy_marshal_constructor");
  const auto add_listener = wayland.find<AddListener>("wl_proxy_add_listener");
  const auto destroy = wayland.find<Destroy>("wl_proxy_destroy");
  // A data symbol, not a function: dlsym gives the address of the interface description itself.
  const auto* registry_interface = wayland.find<const WlInterface*>("wl_registry_interface");
  if (connect == nullptr || disconnect == nullptr || roundtrip == nullptr || marshal == nullptr ||
      add_listener == nullptr || destroy == nullptr || registry_interface == nullptr) {
    return SeatAnswer::NoCompositor;
  }

  WlDisplay* display = connect(nullptr);
  if (display == nullptr) return SeatAnswer::NoCompositor;
  int seats = 0;
  static const RegistryListener listener{&on_global, &on_global_remove};
  // A wl_display is itself a proxy in libwayland, hence the cast. The last nullptr holds the place
  // of the new object's id, which the library fills in.
  WlProxy* registry =
      marshal(reinterpret_cast<WlProxy*>(display), kGetRegistry, registry_interface, nullptr);
  bool answered = false;
  if (registry != nullptr) {
    // The listener is a table of functions, which is what the library takes.
    auto* table = reinterpret_cast<void (**)()>(const_cast<RegistryListener*>(&listener));
    // The listener has to be set before the roundtrip, which dispatches the announced globals to
    // on_global on this thread; once it returns, `seats` is final. A negative result means the
    // connection failed, so a count of 0 would prove nothing.
    answered = add_listener(registry, table, &seats) == 0 && roundtrip(display) >= 0;
    destroy(registry);
  }
  // The registry goes before its connection, and `wayland` unloads the library only on return,
  // after the last call into it.
  disconnect(display);
  if (!answered) return SeatAnswer::NoCompositor;  // SDL will say what is wrong
  return seats > 0 ? SeatAnswer::HasSeat : SeatAnswer::NoSeat;
}

bool sdl_tries_wayland_first() {
  if (const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER); hint != nullptr && *hint != '\0') {
    const std::string_view drivers(hint);
    const std::string_view first = drivers.substr(0, drivers.find(','));
    // "wayland,x11" gives "wayland" and matches; "x11,wayland" gives "x11" and does not. Without a
    // comma, find returns npos and the whole hint is compared. The length is checked because
    // `first` has no terminator of its own.
    return first.size() == 7 && SDL_strncasecmp(first.data(), "wayland", 7) == 0;
  }
  const char* display = std::getenv("DISPLAY");
  return display == nullptr || *display == '\0';
}

}  // namespace cinder::app
