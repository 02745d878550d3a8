# SPDX-FileCopyrightText: 2026 Viktorina developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# 8000 fonts is about the most unrtf 0.21 (Debian 12) reads: it crashes on 9000.
source "$root/bench/lib.sh"
rtf_figure fonts 8000 "RTF history with 8,000 fonts (in-process read) vs unrtf --html" "≤ 0.5×"
