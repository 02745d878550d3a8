// Any bytes as the player list users.bt: reading never crashes, and the names handed
// out are exactly the lines after the count, as many as the count asks for and the file
// holds; a count of 0 or less is an empty list.

#include "FuzzSupport.h"

#include "formats/DataFiles.h"
#include "formats/FileErrors.h"
#include "formats/PlayerFiles.h"

#include <algorithm>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startFuzzTarget(false, dataFileOf(DataFileKind::PlayerList).path);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    writeDataFile(dataFileOf(DataFileKind::PlayerList).path, data, size);
    const QStringList lines = splitLines(inputBytes(data, size)).lines;

    QStringList names;
    bool read = false;
    try {
        readPlayerList([&names](const QString& name) { names << name; });
        read = true;
    } catch (const FileNotFoundError&) {
        FUZZ_CHECK(!"users.bt that is there is never reported missing");
    } catch (const FileError&) {
    }
    const std::optional<int16_t> count = !lines.isEmpty() ? wholeNumber(lines[0]) : std::nullopt;
    const qsizetype wanted = std::max<qsizetype>(count.value_or(0), 0);
    FUZZ_CHECK(names == lines.mid(1, wanted));
    FUZZ_CHECK(read == (count && lines.size() - 1 >= wanted));
    return 0;
}
