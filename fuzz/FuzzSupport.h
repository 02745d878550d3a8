#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <optional>

// What every fuzz target of the data-file readers shares: a data folder of its own for
// the input, an application object, and a plain second reading of the input's lines to
// hold the reader's results against.

/// Stops the run when a property of a reader does not hold; libFuzzer keeps the input.
#define FUZZ_CHECK(condition) ((condition) ? void(0) : fuzzFailure(#condition, __FILE__, __LINE__))

[[noreturn]] void fuzzFailure(const char* condition, const char* file, int line);

/// Makes the application object (an offscreen QApplication when gui is set, for the
/// readers that need widgets or fonts) and a temporary application directory for this
/// process: in $VIKTORINA_FUZZ_TMP when set, else on /dev/shm when it exists. Call once
/// from LLVMFuzzerInitialize. seeds is the path, under the data folder, of the bundled
/// files the target starts from, as the data-file table names them ("questions/L*/*.qs");
/// with $VIKTORINA_FUZZ_SEEDS set the target prints it and ends, which is how
/// scripts/fuzz.sh finds them. Empty for a target whose inputs are no data file.
void startFuzzTarget(bool gui, const QString& seeds);

/// The path under the data folder of a window's text table ("system/main/texts5.bt").
QString textTableFile(const QString& window);

/// Writes the input as a file of the data folder ("top/best.bt"), creating its folders.
void writeDataFile(const QString& relative, const uint8_t* data, std::size_t size);

/// The input's lines as a person would count them: split at every CR LF, LF or CR; a
/// line break at the very end opens no new line.
struct Lines
{
    QStringList lines;
    bool lastEnded = false; ///< whether a line break follows the last line
};
Lines splitLines(const QByteArray& bytes);

/// A line that holds a 16-bit whole number: blanks, an optional sign, digits, blanks.
std::optional<int16_t> wholeNumber(const QString& line);

/// The input as bytes.
inline QByteArray inputBytes(const uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}
