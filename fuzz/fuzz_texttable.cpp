// Any bytes as a window's caption table: reading never crashes, the texts handed out
// before a failure are exactly the lines after the two header lines, and the table is
// read to its end only when the closing line is there.

#include "FuzzSupport.h"

#include "formats/DataFiles.h"
#include "formats/FileErrors.h"
#include "formats/TextTable.h"

#include <algorithm>

namespace {
constexpr qsizetype kTexts = 26; // the main window's table, the longest map
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startFuzzTarget(false, dataFileOf(DataFileKind::TextTable).path);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    writeDataFile(textTableFile(QStringLiteral("frmMain")), data, size);
    const QStringList lines = splitLines(inputBytes(data, size)).lines;

    QStringList texts;
    bool finished = false;
    try {
        TextTable table(QStringLiteral("textsKV.bt"));
        for (qsizetype k = 0; k < kTexts; ++k)
            texts << table.next();
        table.finish();
        finished = true;
    } catch (const FileNotFoundError&) {
        FUZZ_CHECK(!"a table that is there is never reported missing");
    } catch (const FileError&) {
    }
    FUZZ_CHECK(texts == lines.mid(2, std::clamp<qsizetype>(lines.size() - 2, 0, kTexts)));
    FUZZ_CHECK(finished == (lines.size() >= 2 + kTexts + 1));
    return 0;
}
