# shellcheck shell=bash
source "$root/bench/lib.sh"
loadquest_figure later 100
