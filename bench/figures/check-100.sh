# shellcheck shell=bash
source "$root/bench/lib.sh"
check_figure 100
