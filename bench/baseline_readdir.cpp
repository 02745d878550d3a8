// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The bare count a question folder can be had for: one readdir loop over the folder,
// counting the ordinary files whose names end in ".qs". Prints the milliseconds it took.
// Usage: baseline_readdir FOLDER

#include "Bench.h"

#include <cstring>
#include <dirent.h>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: baseline_readdir FOLDER\n");
        return 2;
    }
    QElapsedTimer timer;
    timer.start();
    DIR* dir = opendir(argv[1]);
    if (!dir)
        return 1;
    int count = 0;
    while (const dirent* entry = readdir(dir)) {
        const std::size_t length = std::strlen(entry->d_name);
        if (entry->d_type == DT_REG && length > 3 && std::strcmp(entry->d_name + length - 3, ".qs") == 0)
            ++count;
    }
    closedir(dir);
    const double ms = bench::elapsedMs(timer);
    if (count == 0)
        return 1;
    bench::printMs(ms);
    return 0;
}
