#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Tempik's Debian package with CPack: tempik_<version>_<architecture>.deb.
# Usage: scripts/package.sh [build folder [output folder]]
#   Without arguments: a Release build with Debian's hardening flags in build-package/, the
#   package beside it in build-package/. A build folder that is already configured is reused
#   as it stands; only what is out of date gets built.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-package}
out=${2:-$build}
if [ ! -f "$build/CMakeCache.txt" ]; then
    scripts/setup.sh run
    CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
        LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
        cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
fi
cmake --build "$build" -j"$(nproc)" --target tempik tempik_data tempik_docs >&2
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log" >&2; exit 1; }
ls "$out"/tempik_*.deb
