// Any bytes as the results table best.bt: reading never crashes, and the entries handed
// out are exactly the lines after the count, as many as the count asks for and the file
// holds.

#include "FuzzSupport.h"

#include "formats/DataFiles.h"
#include "formats/BestTable.h"
#include "formats/FileErrors.h"

#include <algorithm>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startFuzzTarget(false, dataFileOf(DataFileKind::BestTable).path);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    writeDataFile(dataFileOf(DataFileKind::BestTable).path, data, size);
    const QStringList lines = splitLines(inputBytes(data, size)).lines;

    QStringList entries;
    bool read = false;
    try {
        readBestTable([&entries](const QString& entry) { entries << entry; });
        read = true;
    } catch (const FileNotFoundError&) {
        FUZZ_CHECK(!"best.bt that is there is never reported missing");
    } catch (const FileError&) {
    }
    const std::optional<int16_t> count = !lines.isEmpty() ? wholeNumber(lines[0]) : std::nullopt;
    const qsizetype wanted = std::max<qsizetype>(count.value_or(0), 0);
    FUZZ_CHECK(entries == lines.mid(1, wanted));
    FUZZ_CHECK(read == (count && lines.size() - 1 >= wanted));
    return 0;
}
