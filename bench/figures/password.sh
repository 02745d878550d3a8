# SPDX-FileCopyrightText: 2026 Viktorina developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# A wrong password tries all three stored hashes; the baseline is one verification.
source "$root/bench/lib.sh"
figure_title="password window, wrong password: OK to verdict vs one Argon2id verification"
figure_goal="≤ 3×"
figure_prepare() { cp -r "$root/data" "$work/data"; }
figure_now() { "$build/bench/bench_password" "$work/data" verdict; }
figure_baseline() { "$build/bench/baseline_argon2id"; }
