// The data checker's look at the other files the game reads: the main window's palette,
// music and position, the splash video, the players, the best results, the saved game
// and the history document.

#include "DataCheckReport.h"
#include "formats/BestTable.h"
#include "formats/DataPaths.h"
#include "formats/FileErrors.h"
#include "formats/Palette.h"
#include "formats/PasswordSettings.h"
#include "formats/PlayerFiles.h"
#include "formats/SavedGame.h"
#include "formats/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <optional>

namespace {

void checkPalette(DataCheckReport& report)
{
    const QString path = relativePathOf(DataFileKind::Palette);
    if (!report.requireFile(path) || !report.checkTextBytes(path))
        return;
    try {
        readPalette(report.fullPath(path), [](int, PaletteRgb) {});
    } catch (const FileError& failure) {
        const QString stops = QStringLiteral("на этом главное окно прекращает загрузку: окно входа не откроется и "
                                             "игра не начнётся");
        if (report.isMissingLine(path, failure))
            report.error(path, failure.line(),
                         QStringLiteral("палитра кончается раньше времени: нет строки %1, а нужны %2 записи; %3")
                             .arg(failure.line())
                             .arg(kPaletteEntries)
                             .arg(stops));
        else
            report.error(path, failure.line(),
                         QStringLiteral("неверная запись палитры «%1»: нужны любой символ, три числа по три цифры от "
                                        "000 до 255 (красный, зелёный, синий), ещё один символ и перевод строки; %2")
                             .arg(quotedLine(report.lineText(path, failure.line())), stops));
        return;
    }
    // The game takes 255 for a larger field; an author who wrote one meant something else.
    for (int line = 3; line < 3 + kPaletteEntries; ++line) {
        const QString entry = report.lineText(path, line);
        for (int start = 1; start <= 7; start += 3) {
            if (entry.mid(start, 3).toInt() > 255) {
                report.warning(path, line,
                               QStringLiteral("в записи палитры «%1» число %2 больше 255: игра возьмёт 255")
                                   .arg(quotedLine(entry), entry.mid(start, 3)));
                break;
            }
        }
    }
}

void checkMusic(DataCheckReport& report)
{
    const QString path = relativePathOf(DataFileKind::MusicList);
    if (!report.requireFile(path) || !report.checkTextBytes(path))
        return;
    // The music list is read by the main window's music step, which plays the music
    // between reading line 3 and skipping line 4; this follows the same lines.
    try {
        TextFileReader reader(report.fullPath(path), DataCheckReport::sizeLimitOf(path));
        reader.skipLine();
        reader.skipLine();
        const QString music = reader.readLine();
        if (music.isEmpty())
            report.error(path, reader.lineNumber(),
                         QStringLiteral("строка пуста, а в ней должно стоять имя файла музыки: игра пойдёт без музыки"));
        else if (!QFileInfo(musicFilePath(music)).isFile())
            report.error(path, reader.lineNumber(),
                         QStringLiteral("файл музыки «%1» не найден в папке system/sounds: игра пойдёт без музыки")
                             .arg(quotedLine(music)));
        try {
            reader.skipLine();
        } catch (const FileError& failure) {
            // The music is already playing when the step finds the line missing, and
            // the step is the last of the main window's loading: nothing is lost.
            report.warning(path, failure.line(),
                           QStringLiteral("нет строки %1: игра её пропускает, но она должна быть").arg(failure.line()));
        }
    } catch (const FileError& failure) {
        report.error(path, failure.line(),
                     QStringLiteral("нет строки %1: в строке 3 должно стоять имя файла музыки; игра пойдёт без музыки")
                         .arg(failure.line()));
    }
}

void checkPosition(DataCheckReport& report)
{
    const QString path = relativePathOf(DataFileKind::Position);
    if (!report.requireFile(path) || !report.checkTextBytes(path))
        return;
    // The main window reads its left edge, then its top edge, each a number of twips.
    try {
        TextFileReader reader(report.fullPath(path), DataCheckReport::sizeLimitOf(path));
        for (int edge = 0; edge < 2; ++edge) {
            const QString text = reader.readLine();
            try {
                parseSingle(text);
            } catch (const FileError&) {
                report.error(path, reader.lineNumber(),
                             QStringLiteral("здесь должно стоять число — край окна в твипах, а стоит «%1»")
                                 .arg(quotedLine(text)));
                return;
            }
        }
    } catch (const FileError& failure) {
        report.error(path, failure.line(),
                     QStringLiteral("нет строки %1: в файле должны быть два числа — левый и верхний край главного окна "
                                    "в твипах")
                         .arg(failure.line()));
    }
}

std::optional<int16_t> checkPlayerList(DataCheckReport& report)
{
    const QString path = relativePathOf(DataFileKind::PlayerList);
    if (!report.requireFile(path) || !report.checkTextBytes(path))
        return std::nullopt;
    int names = 0;
    try {
        readPlayerList([&names](const QString&) { ++names; });
    } catch (const FileError& failure) {
        if (failure.line() <= 1) {
            report.error(path, 1,
                         report.isMissingLine(path, failure)
                             ? QStringLiteral("файл пуст, а в строке 1 должно стоять число игроков")
                             : QStringLiteral("здесь должно стоять число игроков, а стоит «%1»")
                                   .arg(quotedLine(report.lineText(path, 1))));
            return std::nullopt;
        }
        const QString count = report.lineText(path, 1).trimmed();
        report.error(path, failure.line(),
                     QStringLiteral("в строке 1 указано игроков: %1, а имён в файле только %2; окно входа не выберет "
                                    "последнего игрока")
                         .arg(count)
                         .arg(names));
        return parseInt16(count);
    }
    report.warnAboutUnreadText(path, 1 + names, QStringLiteral("имени последнего игрока"));
    return static_cast<int16_t>(names);
}

void checkLastPlayer(DataCheckReport& report, std::optional<int16_t> players)
{
    const QString path = relativePathOf(DataFileKind::LastPlayer);
    if (!report.requireFile(path) || !report.checkTextBytes(path))
        return;
    int16_t position = 0;
    try {
        position = readLastPlayer();
    } catch (const FileError& failure) {
        report.error(path, 1,
                     report.isMissingLine(path, failure)
                         ? QStringLiteral("файл пуст, а в нём должен стоять номер последнего игрока в списке (от 0) "
                                          "или -1")
                         : QStringLiteral("здесь должен стоять номер последнего игрока в списке (от 0) или -1, а "
                                          "стоит «%1»")
                               .arg(quotedLine(report.lineText(path, 1))));
        return;
    }
    if (players && (position < -1 || position >= std::max<int>(*players, 0)))
        report.warning(path, 1,
                       QStringLiteral("номер %1 вне списка игроков (в users/config/users.bt их %2): окно входа никого "
                                      "не выберет")
                           .arg(position)
                           .arg(std::max<int>(*players, 0)));
}

// The reserved players' password settings: three hashes the password window checks.
void checkPasswordSettings(DataCheckReport& report)
{
    const QString path = relativePathOf(DataFileKind::PasswordSettings);
    if (!report.requireFile(path) || !report.checkTextBytes(path))
        return;
    try {
        readPasswordHashes(report.fullPath(path));
    } catch (const FileError& failure) {
        report.error(path, failure.line(),
                     QStringLiteral("нет трёх правильных хэшей паролей (Argon2id): ни один пароль не подойдёт; задайте "
                                    "пароли программой viktorina-passwd"));
    }
}

void checkBestTable(DataCheckReport& report)
{
    const QString path = relativePathOf(DataFileKind::BestTable);
    if (!report.requireFile(path) || !report.checkTextBytes(path))
        return;
    int entries = 0;
    try {
        readBestTable([&entries](const QString&) { ++entries; });
    } catch (const FileError& failure) {
        if (failure.line() == 1)
            report.error(path, 1,
                         report.isMissingLine(path, failure)
                             ? QStringLiteral("файл пуст, а в строке 1 должно стоять число записей (0 — таблица пуста)")
                             : QStringLiteral("здесь должно стоять число записей, а стоит «%1»")
                                   .arg(quotedLine(report.lineText(path, 1))));
        else
            report.error(path, failure.line(),
                         QStringLiteral("в строке 1 указано записей: %1, а в файле их только %2")
                             .arg(quotedLine(report.lineText(path, 1).trimmed()))
                             .arg(entries));
        return;
    }
    report.warnAboutUnreadText(path, 1 + entries, QStringLiteral("последней записи"));
}

// The saved game: empty while nothing has been saved, else the fifteen lines the
// options window writes. The game checks a save whole before it restores anything, so
// a damaged one is never loaded.
void checkSavedGame(DataCheckReport& report)
{
    const QString path = relativePathOf(DataFileKind::SavedGame);
    if (!report.requireFile(path) || !report.checkTextBytes(path))
        return;
    if (QFileInfo(report.fullPath(path)).size() == 0)
        return;
    try {
        readSavedGame(report.fullPath(path));
    } catch (const FileError& failure) {
        report.error(path, failure.line(),
                     QStringLiteral("сохранённая игра повреждена (нужно 15 строк, номер вопроса в строке 10 и True или "
                                    "False в строках 11, 12, 13 и 15): загрузка её не восстановит"));
        return;
    }
    report.warnAboutUnreadText(path, 15, QStringLiteral("хода отсчёта"));
}

void checkHistory(DataCheckReport& report)
{
    const QString path = relativePathOf(DataFileKind::History);
    if (!report.requireFile(path) || !report.checkFileSize(path))
        return;
    QFile file(report.fullPath(path));
    if (!file.open(QIODevice::ReadOnly)) {
        report.error(path, 0, QStringLiteral("файл не читается: ") + file.errorString());
        return;
    }
    if (!file.read(5).startsWith("{\\rtf"))
        report.warning(path, 1,
                       QStringLiteral("файл не похож на RTF (он должен начинаться с «{\\rtf»): окно истории может "
                                      "показать его неверно"));
}

} // namespace

void checkMainWindowFiles(DataCheckReport& report)
{
    checkPalette(report);
    checkMusic(report);
    checkPosition(report);
    report.requireFile(relativePathOf(DataFileKind::Video));
}

void checkPlayerFiles(DataCheckReport& report)
{
    const std::optional<int16_t> players = checkPlayerList(report);
    checkLastPlayer(report, players);
    checkPasswordSettings(report);
}

void checkResultFiles(DataCheckReport& report)
{
    checkBestTable(report);
    checkSavedGame(report);
    checkHistory(report);
}
