# SPDX-FileCopyrightText: 2026 Viktorina developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
source "$root/bench/lib.sh"
rtf_figure text 10000000 "RTF history of 10 MB (in-process read) vs unrtf --html"
