#!/usr/bin/env bash
# Installs what is missing, builds Tempik and starts it from the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Tempik je grafický program a potřebuje plochu: není nastaven DISPLAY ani WAYLAND_DISPLAY." >&2
    echo "Tempik is a desktop program and needs a display: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
    echo "Program je sestaven / the program is built: $(pwd)/build/tempik" >&2
    exit 1
fi
exec build/tempik
