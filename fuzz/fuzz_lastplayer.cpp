// Any bytes as the last-player file config.bt: reading never crashes, and a position
// comes back only when line 1 holds a 16-bit number.

#include "FuzzSupport.h"

#include "formats/DataFiles.h"
#include "formats/FileErrors.h"
#include "formats/PlayerFiles.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startFuzzTarget(false, dataFileOf(DataFileKind::LastPlayer).path);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    writeDataFile(dataFileOf(DataFileKind::LastPlayer).path, data, size);
    const QStringList lines = splitLines(inputBytes(data, size)).lines;

    std::optional<int16_t> position;
    try {
        position = readLastPlayer();
    } catch (const FileNotFoundError&) {
        FUZZ_CHECK(!"config.bt that is there is never reported missing");
    } catch (const FileError&) {
    }
    FUZZ_CHECK(position == (!lines.isEmpty() ? wholeNumber(lines[0]) : std::nullopt));
    return 0;
}
