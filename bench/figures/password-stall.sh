# SPDX-FileCopyrightText: 2026 Viktorina developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# The longest time the password window goes without painting while it checks, against a
# bare Qt window that does nothing but paint.
source "$root/bench/lib.sh"
figure_title="password window, longest time without painting while checking"
figure_goal="≈ 1× (nothing frozen)"
figure_prepare() { cp -r "$root/data" "$work/data"; }
figure_now() { "$build/bench/bench_password" "$work/data" stall; }
figure_baseline() { "$build/bench/baseline_eventloop" 400; }
