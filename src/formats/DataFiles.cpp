#include "DataFiles.h"

#include "DataPaths.h"

#include <QRegularExpression>

#include <array>
#include <cstdlib>
#include <cstring>

namespace {

using fileLimits::kBestTable;
using fileLimits::kHistory;
using fileLimits::kPlayerList;
using fileLimits::kQuestion;
using fileLimits::kSavedGame;
using fileLimits::kSmallFile;
using fileLimits::kTextTable;
using Kind = DataFileKind;
using Writer = DataFileWriter;

// The order matters where paths overlap: the player list and the last player lie in
// users/ beside the players' own files, the music list in system/sounds/ beside the music.
constexpr std::array kDataFiles {
    DataFile {"system/main/*.bt", Kind::TextTable, kTextTable, Writer::None, true},
    DataFile {"system/mx.bt", Kind::QuestionLimit, kSmallFile, Writer::None, true},
    DataFile {"questions/L*/*.qs", Kind::Question, kQuestion, Writer::None, true},
    DataFile {"system/palette/colors.bt", Kind::Palette, kSmallFile, Writer::None, true},
    DataFile {"system/sounds/config.bt", Kind::MusicList, kSmallFile, Writer::None, true},
    DataFile {"system/sounds/*", Kind::Music, 0, Writer::None, true},
    DataFile {"system/videos/Rolik.avi", Kind::Video, 0, Writer::None, true},
    DataFile {"system/position/pos.bt", Kind::Position, kSmallFile, Writer::Game, true},
    DataFile {"users/config/users.bt", Kind::PlayerList, kPlayerList, Writer::Game, true},
    DataFile {"users/config/config.bt", Kind::LastPlayer, kSmallFile, Writer::Game, true},
    DataFile {"users/*.bt", Kind::PlayerFile, 0, Writer::Game, false},
    DataFile {"system/pass/passwords.bt", Kind::PasswordSettings, kSmallFile, Writer::PasswordTool, true},
    DataFile {"top/best.bt", Kind::BestTable, kBestTable, Writer::Game, true},
    DataFile {"save/save.bt", Kind::SavedGame, kSavedGame, Writer::Game, true},
    DataFile {"system/protocol.bt", Kind::Protocol, 0, Writer::Game, false},
    DataFile {"help/history.bt", Kind::History, kHistory, Writer::None, true},
    DataFile {"viktorina.lock", Kind::Lock, 0, Writer::Game, false},
};

bool isFamily(const DataFile& file)
{
    return std::strchr(file.path, '*') != nullptr;
}

bool matches(const DataFile& file, const QString& relative)
{
    if (!isFamily(file))
        return relative == QLatin1String(file.path);
    // A '*' may stand for '/' too: a music file may lie in a folder of system/sounds/.
    static const auto expressions = [] {
        std::array<QRegularExpression, kDataFiles.size()> made;
        for (std::size_t i = 0; i < kDataFiles.size(); ++i) {
            QString pattern = QRegularExpression::escape(QLatin1String(kDataFiles[i].path));
            pattern.replace(QStringLiteral("\\*"), QStringLiteral(".*"));
            made[i] = QRegularExpression(QRegularExpression::anchoredPattern(pattern));
        }
        return made;
    }();
    return expressions[std::size_t(&file - kDataFiles.data())].match(relative).hasMatch();
}

} // namespace

std::span<const DataFile> dataFiles()
{
    return kDataFiles;
}

const DataFile* dataFileAt(const QString& relative)
{
    for (const DataFile& file : kDataFiles) {
        if (matches(file, relative))
            return &file;
    }
    return nullptr;
}

const DataFile& dataFileOf(DataFileKind kind)
{
    for (const DataFile& file : kDataFiles) {
        if (file.kind == kind)
            return file;
    }
    std::abort(); // every kind has its row
}

QString dataFilePath(DataFileKind kind)
{
    return dataPath(QLatin1String(dataFileOf(kind).path));
}

qint64 dataFileBound(DataFileKind kind)
{
    return dataFileOf(kind).sizeBound;
}
