# shellcheck shell=bash
source "$root/bench/lib.sh"
loadquest_figure count 1000
