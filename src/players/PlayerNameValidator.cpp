// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlayerNameValidator.h"

#include "formats/PlayerFiles.h"

QValidator::State PlayerNameValidator::validate(QString& input, int& /*pos*/) const
{
    return isStorablePlayerName(input) ? Acceptable : Invalid;
}
