#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Tempik needs on Debian 12, only when something is missing.
# Usage: scripts/setup.sh [run|test|fuzz]
#   run: + runtime; test: + test tools; fuzz: + clang, for CI's sanitizer and fuzzing build
set -euo pipefail

mode=${1:-run}

build_pkgs=(cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools qt6-charts-dev qt6-tools-dev qt6-l10n-tools libqt6opengl6-dev libgl-dev
  libjpeg-dev libgstreamer1.0-dev libxcb1-dev dpkg-dev)
runtime_pkgs=(gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
  gstreamer1.0-pulseaudio timgm6mb-soundfont fonts-liberation fonts-dejavu-core fonts-wine
  xdg-utils qt6-wayland qt6-translations-l10n)
test_pkgs=(xvfb xauth trayer xdotool x11-utils openbox wmctrl imagemagick dbus dbus-x11 python3 python3-dbusmock
  pulseaudio pulseaudio-utils sox libsox-fmt-mp3 gstreamer1.0-tools desktop-file-utils dex
  libglib2.0-bin dunst python3-dbus xfce4-panel hicolor-icon-theme sway waybar
  valgrind time lintian reuse clang-format appstream libxml2-utils at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  locales syncthing)
# clang, and its runtime libraries with libFuzzer and the sanitizers (-fsanitize=fuzzer).
fuzz_pkgs=(clang libclang-rt-14-dev)
# The sessions of the language tests.
test_locales=(cs_CZ.UTF-8 en_US.UTF-8 sk_SK.UTF-8)

pkgs=("${build_pkgs[@]}" "${runtime_pkgs[@]}")
[ "$mode" = test ] || [ "$mode" = fuzz ] && pkgs+=("${test_pkgs[@]}")
[ "$mode" = fuzz ] && pkgs+=("${fuzz_pkgs[@]}")

missing=()
for p in "${pkgs[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Locales are generated from /etc/locale.gen; a fresh Debian has only C.UTF-8.
if [ "$mode" = test ] || [ "$mode" = fuzz ]; then
  generate=()
  for l in "${test_locales[@]}"; do
    locale -a | grep -qixF "${l%.UTF-8}.utf8" || generate+=("$l")
  done
  if [ ${#generate[@]} -gt 0 ]; then
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    for l in "${generate[@]}"; do
      "${sudo_cmd[@]}" sed -i "s/^# *\($l UTF-8\)/\1/" /etc/locale.gen
    done
    "${sudo_cmd[@]}" locale-gen
  fi
fi
