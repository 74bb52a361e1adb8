#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# Installs what the web tests run on (puppeteer-core, which drives the
# machine's own Chromium and downloads no browser) into tests/web/node_modules,
# exactly as tests/web/package-lock.json pins it, checked against the lock's
# hashes by npm. Does nothing when the installed copy was made from the same
# lock file.
set -euo pipefail
cd "$(dirname "$0")/../../tests/web"

stamp=node_modules/.cindervault-lock
if [ -f "$stamp" ] && cmp -s "$stamp" package-lock.json; then
  exit 0
fi
echo "web-test-deps: installing puppeteer-core from package-lock.json" >&2
npm ci --no-audit --no-fund --ignore-scripts --loglevel=error >&2
cp package-lock.json "$stamp"
