// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One Argon2id verification of a wrong password against a hash made with the interactive
// limits the game's password settings use. Prints its milliseconds.

#include "Bench.h"

#include <sodium.h>

int main()
{
    if (sodium_init() < 0)
        return 1;
    char hash[crypto_pwhash_STRBYTES];
    const char password[] = "111111";
    if (crypto_pwhash_str(hash, password, sizeof password - 1, crypto_pwhash_OPSLIMIT_INTERACTIVE,
            crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        return 1;
    const char wrong[] = "000000";
    QElapsedTimer timer;
    timer.start();
    const bool matches = crypto_pwhash_str_verify(hash, wrong, sizeof wrong - 1) == 0;
    const double ms = bench::elapsedMs(timer);
    if (matches)
        return 1;
    bench::printMs(ms);
    return 0;
}
