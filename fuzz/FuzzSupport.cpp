#include "FuzzSupport.h"

#include "formats/AppDir.h"
#include "formats/TextFile.h"
#include "formats/TextTableMaps.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Qt is given a command line of its own: libFuzzer's options are none of its business.
int g_qtArgc = 1;
char g_programName[] = "fuzz";
char* g_qtArgv[] = {g_programName, nullptr};

// Kept to the very end: destroying it while the process exits would outlive Qt's own
// globals.
QCoreApplication* g_app = nullptr;
std::unique_ptr<QTemporaryDir> g_dir;

QString temporaryBase()
{
    const QString chosen = qEnvironmentVariable("VIKTORINA_FUZZ_TMP");
    if (!chosen.isEmpty())
        return chosen;
    // Every input is written to a file; memory is faster than a disk for that.
    if (QFileInfo(QStringLiteral("/dev/shm")).isDir())
        return QStringLiteral("/dev/shm");
    return QDir::tempPath();
}

void removeFolder()
{
    g_dir.reset();
}

} // namespace

void fuzzFailure(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: property does not hold: %s\n", file, line, condition);
    std::abort();
}

void startFuzzTarget(bool gui, const QString& seeds)
{
    if (!qEnvironmentVariableIsEmpty("VIKTORINA_FUZZ_SEEDS")) {
        std::printf("%s\n", seeds.toUtf8().constData());
        std::exit(0);
    }
    if (gui) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        g_app = new QApplication(g_qtArgc, g_qtArgv);
    } else {
        g_app = new QCoreApplication(g_qtArgc, g_qtArgv);
    }
    g_dir = std::make_unique<QTemporaryDir>(temporaryBase() + QStringLiteral("/viktorina-fuzz-XXXXXX"));
    if (!g_dir->isValid())
        fuzzFailure("a temporary application directory can be made", __FILE__, __LINE__);
    std::atexit(removeFolder);
    seams::setAppDir(g_dir->path());
}

QString textTableFile(const QString& window)
{
    return QStringLiteral("system/main/") + textTableMap(window)->fileName;
}

void writeDataFile(const QString& relative, const uint8_t* data, std::size_t size)
{
    const QString path = g_dir->path() + QStringLiteral("/data/") + relative;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != static_cast<qint64>(size))
        fuzzFailure("the input can be written to the data folder", __FILE__, __LINE__);
}

Lines splitLines(const QByteArray& bytes)
{
    const QString text = decodeCp1251(bytes);
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    Lines result;
    result.lines = text.split(lineBreak);
    // "a\r\n" splits into "a" and an empty rest that is no line; so does an empty file.
    result.lastEnded = result.lines.size() > 1 && result.lines.last().isEmpty();
    if (result.lines.last().isEmpty())
        result.lines.removeLast();
    return result;
}

std::optional<int16_t> wholeNumber(const QString& line)
{
    static const QRegularExpression form(QStringLiteral("^[ \\t]*([+-]?[0-9]+)[ \\t]*$"));
    const QRegularExpressionMatch match = form.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const qlonglong value = match.captured(1).toLongLong(&ok);
    if (!ok || value < -32768 || value > 32767)
        return std::nullopt;
    return static_cast<int16_t>(value);
}
