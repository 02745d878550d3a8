// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QCoreApplication;

/// Loads Qt's own Russian translation (qtbase_ru, from the system's Qt translations
/// folder) into the application, so that the standard buttons of message and input
/// boxes read "ОК", "Отмена", "Да", "Нет" like the rest of the game. The game's own
/// texts are not translated. Returns false, leaving Qt's English, when the translation
/// is not installed. The one button text the translation lacks, "ОК", comes from here.
bool installQtTranslation(QCoreApplication& app);
