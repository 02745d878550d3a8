#include "Palette.h"

#include "FileErrors.h"
#include "TextFile.h"

#include <algorithm>

namespace {

int colorField(const QString& line, int start)
{
    int value = 0;
    for (int i = start; i < start + 3; ++i) {
        const QChar c = line[i];
        if (c < u'0' || c > u'9')
            throw FileError(QStringLiteral("Palette field is not a number: \"%1\"").arg(line));
        value = value * 10 + (c.unicode() - u'0');
    }
    // Three digits are a number even above 255; the colour takes 255 for it, as the
    // colour function of the platform does, and the window goes on loading.
    return std::min(value, 255);
}

} // namespace

PaletteRgb parsePaletteEntry(const QString& line, bool lineEnded)
{
    // The eleventh character must be there; an entry that ends right after it must
    // still be followed by a line break, or skipping to the next line runs off the file.
    if (line.size() < 11 || (line.size() == 11 && !lineEnded))
        throw FileError(QStringLiteral("Palette entry too short: \"%1\"").arg(line));
    return 0xff000000u | static_cast<PaletteRgb>(colorField(line, 1)) << 16
        | static_cast<PaletteRgb>(colorField(line, 4)) << 8 | static_cast<PaletteRgb>(colorField(line, 7));
}

void readPalette(const QString& path, const std::function<void(int, PaletteRgb)>& apply)
{
    TextFileReader reader(path);
    reader.skipLine();
    reader.skipLine();
    for (int entry = 1; entry <= kPaletteEntries; ++entry) {
        const QString line = reader.readLine();
        PaletteRgb color = 0;
        try {
            color = parsePaletteEntry(line, reader.lastLineEnded());
        } catch (const FileError& error) {
            throw FileError(QString::fromStdString(error.what()), reader.lineNumber());
        }
        apply(entry, color);
    }
}
