#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Tempik (the program only, no tests) and starts it from the
# build folder.
# Usage: scripts/run.sh [--build-only]   (--build-only: build, do not start; CI uses it so
#        that it builds exactly what this command builds)
set -euo pipefail
cd "$(dirname "$0")/.."

start=1
case "${1:-}" in
    "") ;;
    --build-only) start= ;;
    *) echo "usage: scripts/run.sh [--build-only]" >&2; exit 2 ;;
esac

scripts/setup.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build -j"$(nproc)"
[ -n "$start" ] || exit 0

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Tempik je grafický program a potřebuje plochu: není nastaven DISPLAY ani WAYLAND_DISPLAY." >&2
    echo "Tempik is a desktop program and needs a display: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
    echo "Program je sestaven / the program is built: $(pwd)/build/tempik" >&2
    exit 1
fi
exec build/tempik
