# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for tempik: its options and the values they take.

_tempik() {
    local cur prev
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD - 1]}
    case $prev in
    --by) COMPREPLY=($(compgen -W 'day month run' -- "$cur")); return ;;
    --from | --to)
        COMPREPLY=($(compgen -W "today yesterday this-month last-month $(date +%F)" -- "$cur"))
        return ;;
    --format) COMPREPLY=($(compgen -W 'text csv json' -- "$cur")); return ;;
    --computers) COMPREPLY=($(compgen -W "all $(hostname 2>/dev/null)" -- "$cur")); return ;;
    --action) COMPREPLY=($(compgen -W 'poweroff reboot logout' -- "$cur")); return ;;
    --cancel) COMPREPLY=($(compgen -W 'alarm shutdown' -- "$cur")); return ;;
    --shared-folder) COMPREPLY=($(compgen -W 'none' -- "$cur") $(compgen -d -- "$cur")); return ;;
    --alarm | --shutdown-at) COMPREPLY=($(compgen -W '07:00 12:00 22:00' -- "$cur")); return ;;
    --alarm-in | --shutdown-in) COMPREPLY=($(compgen -W '5m 25m 1h 1h30m 90s' -- "$cur")); return ;;
    esac
    COMPREPLY=($(compgen -W '--help --version --show --quit --report --by --from --to --format
        --computers --status --alarm --alarm-in --shutdown-at --shutdown-in --action --cancel
        --shared-folder' \
        -- "$cur"))
}
complete -F _tempik tempik
