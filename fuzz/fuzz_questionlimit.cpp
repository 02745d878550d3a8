// Any bytes as mx.bt: reading never crashes, and a limit comes back only when line 3
// holds a 16-bit number and line 4 is there.

#include "FuzzSupport.h"

#include "formats/DataFiles.h"
#include "formats/FileErrors.h"
#include "formats/QuestionBank.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startFuzzTarget(false, dataFileOf(DataFileKind::QuestionLimit).path);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    writeDataFile(dataFileOf(DataFileKind::QuestionLimit).path, data, size);
    const QStringList lines = splitLines(inputBytes(data, size)).lines;

    std::optional<int16_t> limit;
    try {
        limit = readQuestionLimit();
    } catch (const FileNotFoundError&) {
        FUZZ_CHECK(!"mx.bt that is there is never reported missing");
    } catch (const FileError&) {
    }
    const std::optional<int16_t> expected = lines.size() >= 4 ? wholeNumber(lines[2]) : std::nullopt;
    FUZZ_CHECK(limit == expected);
    return 0;
}
