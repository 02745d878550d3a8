// Any bytes as the palette colors.bt: reading never crashes, and the entries applied
// are exactly entries 1, 2, ... up to the first line that is missing or malformed, each
// with the colour its line spells.

#include "FuzzSupport.h"

#include "formats/DataFiles.h"
#include "formats/FileErrors.h"
#include "formats/Palette.h"

#include <QColor>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<int, QColor>>;

/// Three decimal digits from position start, or -1; the game takes 255 for a larger number.
int field(const QString& line, qsizetype start)
{
    const QString digits = line.mid(start, 3);
    for (QChar c : digits)
        if (c < u'0' || c > u'9')
            return -1;
    const int value = digits.toInt();
    return std::min(value, 255);
}

/// The entries a plain reading of the lines gives.
Entries expectedEntries(const Lines& input)
{
    Entries entries;
    for (int entry = 1; entry <= kPaletteEntries; ++entry) {
        const qsizetype index = entry + 1;
        if (index >= input.lines.size())
            break;
        const QString& line = input.lines[index];
        const bool ended = index + 1 < input.lines.size() || input.lastEnded;
        // A lead character, three fields of three digits, and one more character that
        // must be followed by something, be it only the line break.
        if (line.size() < 11 || (line.size() == 11 && !ended))
            break;
        const int red = field(line, 1);
        const int green = field(line, 4);
        const int blue = field(line, 7);
        if (red < 0 || green < 0 || blue < 0)
            break;
        entries.emplace_back(entry, QColor(red, green, blue));
    }
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startFuzzTarget(false, dataFileOf(DataFileKind::Palette).path);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    writeDataFile(dataFileOf(DataFileKind::Palette).path, data, size);

    Entries applied;
    bool finished = false;
    try {
        readPalette(dataFilePath(DataFileKind::Palette),
                    [&applied](int entry, PaletteRgb color) { applied.emplace_back(entry, QColor(color)); });
        finished = true;
    } catch (const FileNotFoundError&) {
        FUZZ_CHECK(!"a palette that is there is never reported missing");
    } catch (const FileError&) {
    }
    const Entries expected = expectedEntries(splitLines(inputBytes(data, size)));
    FUZZ_CHECK(applied == expected);
    FUZZ_CHECK(finished == (expected.size() == kPaletteEntries));
    return 0;
}
