# shellcheck shell=bash
source "$root/bench/lib.sh"
rtf_figure fonts 40000 "RTF history with 40,000 fonts (in-process read) vs unrtf --html" "≤ 0.5×"
