# shellcheck shell=bash
source "$root/bench/lib.sh"
rtf_figure text 10000000 "RTF history of 10 MB (in-process read) vs unrtf --html"
