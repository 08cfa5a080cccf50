#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Every option that tempik --help lists is in the bash and zsh completion and in the three
# manual pages with an example; the bash completion offers the options and their values.
# Use: options.sh <source folder> <tempik binary>
set -euo pipefail
src=$1
bin=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

mapfile -t options < <(env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C.UTF-8 "$bin" --help |
    grep -o -- '--[a-z][a-z-]*' | sort -u)
[ "${#options[@]}" -ge 17 ] || fail "--help lists only ${options[*]}"

for page in tempik.1 tempik.cs.1 tempik.de.1; do
    # The page's text with roff's escaped hyphens as plain ones.
    text=$(sed 's/\\-/-/g; s/\\fB//g; s/\\fP//g' "$src/desktop/$page")
    for option in "${options[@]}"; do
        grep -q -- "^\.B.* $option\b" <<<"$text" || fail "$page does not list $option"
        grep -q -- "^\.B tempik .*$option\b" <<<"$text" || fail "$page has no example of $option"
    done
    for key in date start end running_s awake_s asleep_s runs ended computer; do
        grep -q -- "^\.BR\? .*\b$key\b" <<<"$text" || fail "$page does not explain the JSON key $key"
    done
done

for option in "${options[@]}"; do
    grep -q -- "$option\b" "$src/desktop/completion/tempik.bash" || fail "the bash completion lacks $option"
    grep -q -- "$option\b" "$src/desktop/completion/_tempik" || fail "the zsh completion lacks $option"
done

# complete <words...>: what the bash completion offers for the last word.
complete_words() {
    bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _tempik; echo "${COMPREPLY[*]}"' \
        _ "$src/desktop/completion/tempik.bash" "$@"
}
[ "$(complete_words tempik --rep)" = "--report" ] || fail "bash completes --rep to $(complete_words tempik --rep)"
[ "$(complete_words tempik --report --by '')" = "day month run" ] || fail "bash offers $(complete_words tempik --report --by '') for --by"
[ "$(complete_words tempik --shutdown-in 1h --action r)" = "reboot" ] || fail "bash offers no action"
[ "$(complete_words tempik --cancel '')" = "alarm shutdown" ] || fail "bash offers no cancel"
if command -v zsh >/dev/null; then
    zsh -n "$src/desktop/completion/_tempik" || fail "the zsh completion is no zsh"
fi
echo "options: ok"
