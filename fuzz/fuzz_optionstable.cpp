// Any bytes as texts5.bt, the options window's table with its two counted lists:
// reading never crashes, and the texts handed out are exactly those a plain walk
// through the lines finds before the first gap or bad count.

#include "FuzzSupport.h"

#include "formats/FileErrors.h"
#include "formats/OptionsTable.h"

#include <utility>
#include <vector>

namespace {

using Texts = std::vector<std::pair<OptionsText, QString>>;

/// The table walked line by line; returns whether it reached the closing line.
bool walk(const QStringList& lines, Texts& texts)
{
    qsizetype next = 2;
    auto take = [&](OptionsText which) {
        if (next >= lines.size())
            return false;
        texts.emplace_back(which, lines[next++]);
        return true;
    };
    auto list = [&](OptionsText item) {
        if (next >= lines.size())
            return false;
        const std::optional<int16_t> count = wholeNumber(lines[next++]);
        if (!count)
            return false;
        for (int k = 0; k < *count; ++k)
            if (!take(item))
                return false;
        return true;
    };
    return take(OptionsText::Title) && take(OptionsText::Command1) && take(OptionsText::Label1)
        && list(OptionsText::Category) && take(OptionsText::Label2) && list(OptionsText::Language)
        && take(OptionsText::Command2) && take(OptionsText::Command3) && take(OptionsText::Command4)
        && next < lines.size();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startFuzzTarget(false, textTableFile(QStringLiteral("frmOptions")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    writeDataFile(textTableFile(QStringLiteral("frmOptions")), data, size);

    Texts texts;
    bool finished = false;
    try {
        readOptionsTable([&texts](OptionsText which, const QString& text) { texts.emplace_back(which, text); });
        finished = true;
    } catch (const FileNotFoundError&) {
        FUZZ_CHECK(!"a table that is there is never reported missing");
    } catch (const FileError&) {
    }
    Texts expected;
    const bool complete = walk(splitLines(inputBytes(data, size)).lines, expected);
    FUZZ_CHECK(texts == expected);
    FUZZ_CHECK(finished == complete);
    return 0;
}
