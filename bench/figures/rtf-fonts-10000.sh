# shellcheck shell=bash
source "$root/bench/lib.sh"
rtf_figure fonts 10000 "RTF history with 10,000 fonts (in-process read) vs unrtf --html" "≤ 0.5×"
