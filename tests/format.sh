#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Every C++ file of the sources is formatted as the repository's .clang-format says; names the
# files that are not. Fix them with: clang-format -i <file>...
# Usage: tests/format.sh <source folder>
set -euo pipefail
cd "$1"
mapfile -d '' files < <(find app bench clock desktop fuzz platform schedule stopwatch tests tools \
    TrayIkona ui \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
if ! clang-format --dry-run -Werror "${files[@]}" 2>/dev/null; then
    echo "not formatted (clang-format -i):" >&2
    for f in "${files[@]}"; do
        clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || echo "  $f" >&2
    done
    exit 1
fi
echo "${#files[@]} files formatted"
