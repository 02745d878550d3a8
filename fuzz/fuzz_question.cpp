// Any bytes as a question file: reading never crashes, each of the six values read
// before a failure is its line, and the values after the gap keep what they held.

#include "FuzzSupport.h"

#include "app/GameState.h"
#include "formats/DataFiles.h"
#include "formats/FileErrors.h"
#include "formats/QuestionBank.h"

#include <array>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startFuzzTarget(false, dataFileOf(DataFileKind::Question).path);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    writeDataFile(QStringLiteral("questions/L1/1.qs"), data, size);
    const QStringList lines = splitLines(inputBytes(data, size)).lines;

    // No line of a file decodes to U+FFFF, so it marks a value the reader left alone.
    const QString untouched(QChar(0xFFFF));
    GameState state;
    const std::array<QString*, 6> values{&state.QuestText, &state.AnsText1, &state.AnsText2, &state.AnsText3,
                                         &state.AnsText4, &state.TrueAnsText};
    for (QString* value : values)
        *value = untouched;

    bool read = false;
    try {
        readQuestionFile(questionFilePath(1, 1), state);
        read = true;
    } catch (const FileNotFoundError&) {
        FUZZ_CHECK(!"a question file that is there is never reported missing");
    } catch (const FileError&) {
    }
    for (qsizetype k = 0; k < 6; ++k)
        FUZZ_CHECK(*values[k] == (k < lines.size() ? lines[k] : untouched));
    FUZZ_CHECK(read == (lines.size() >= 6));
    return 0;
}
