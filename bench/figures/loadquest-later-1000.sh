# SPDX-FileCopyrightText: 2026 Viktorina developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
source "$root/bench/lib.sh"
loadquest_figure later 1000
