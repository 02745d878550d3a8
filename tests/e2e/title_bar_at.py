#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Viktorina developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Finds the title bar the game draws under Wayland in a screenshot.

Reads a binary PPM screenshot on standard input and prints "LEFT TOP WIDTH" of the
topmost row that holds an unbroken run of at least MIN-WIDTH pixels of the bar's
colour (given as RRGGBB), or nothing when no row does."""

import sys


def main() -> int:
    colour = bytes.fromhex(sys.argv[1])
    min_width = int(sys.argv[2])
    data = sys.stdin.buffer.read()
    # The header: P6, width, height, maximum value, each after white space.
    fields = []
    pos = 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        start = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        fields.append(data[start:pos])
    pos += 1
    if fields[0] != b"P6" or fields[3] != b"255":
        print("not an 8-bit binary PPM", file=sys.stderr)
        return 2
    width, height = int(fields[1]), int(fields[2])
    for y in range(height):
        row = data[pos + 3 * width * y:pos + 3 * width * (y + 1)]
        run_start = None
        for x in range(width + 1):
            same = x < width and row[3 * x:3 * x + 3] == colour
            if same and run_start is None:
                run_start = x
            elif not same and run_start is not None:
                if x - run_start >= min_width:
                    print(run_start, y, x - run_start)
                    return 0
                run_start = None
    return 0


if __name__ == "__main__":
    sys.exit(main())
