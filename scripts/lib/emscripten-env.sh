# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# Sourced by the scripts that compile with Debian's emscripten:
#   source scripts/lib/emscripten-env.sh
#
# Debian's emscripten keeps its cache of system libraries read-only under
# /usr/share/emscripten and refuses to add to it. The web build needs a few
# library variants that are not prebuilt there, so the first use copies that
# cache to a writable folder of this user's and points emcc at it through a
# config file of our own. Everything else in the config is Debian's.
#
# Debian's emcc also loads the acorn parser through Node's module path; a
# Node that is not Debian's own does not look in /usr/share/nodejs by itself.

cindervault_em_root=/usr/share/emscripten
if [ ! -x /usr/bin/emcc ] || [ ! -f "$cindervault_em_root/.emscripten" ]; then
  echo "emscripten is not installed (scripts/setup installs it)" >&2
  return 1 2>/dev/null || exit 1
fi

cindervault_em_home=${CINDERVAULT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/cindervault}/emscripten-$(dpkg-query -W -f='${Version}' emscripten | tr -c 'A-Za-z0-9.+\n-' '_')
if [ ! -f "$cindervault_em_home/config" ]; then
  mkdir -p "$cindervault_em_home"
  rm -rf "$cindervault_em_home/cache.partial"
  cp -a "$cindervault_em_root/cache" "$cindervault_em_home/cache.partial"
  rm -rf "$cindervault_em_home/cache"
  mv "$cindervault_em_home/cache.partial" "$cindervault_em_home/cache"
  sed -e '/^FROZEN_CACHE/d' "$cindervault_em_root/.emscripten" > "$cindervault_em_home/config.partial"
  printf "\nCACHE = '%s'\nFROZEN_CACHE = False\n" "$cindervault_em_home/cache" >> "$cindervault_em_home/config.partial"
  mv "$cindervault_em_home/config.partial" "$cindervault_em_home/config"
fi

export EM_CONFIG="$cindervault_em_home/config"
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
unset cindervault_em_root cindervault_em_home
