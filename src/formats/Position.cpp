#include "Position.h"

#include "DataFiles.h"
#include "TextFile.h"

#include <algorithm>
#include <cmath>

namespace {

QString positionPath()
{
    return dataFilePath(DataFileKind::Position);
}

int twipsToScreen(float twips)
{
    // Far beyond any screen; keeps a wild number in the file from overflowing.
    constexpr float kLimit = 1.0e7f;
    return static_cast<int>(std::lround(std::clamp(twips, -kLimit, kLimit) / kPositionTwipsPerPixel));
}

} // namespace

void readPosition(
    StoredPosition& stored, const std::function<void(int)>& placeLeft, const std::function<void(int)>& placeTop)
{
    TextFileReader reader(positionPath());
    stored.left = parseSingle(reader.readLine());
    placeLeft(twipsToScreen(*stored.left));
    stored.top = parseSingle(reader.readLine());
    placeTop(twipsToScreen(*stored.top));
}

void readPosition(const std::function<void(int)>& placeLeft, const std::function<void(int)>& placeTop)
{
    StoredPosition stored;
    readPosition(stored, placeLeft, placeTop);
}

void writePositionTwips(float left, float top)
{
    const QString text = singleToText(left) + QStringLiteral("\r\n") + singleToText(top);
    writeTextFile(positionPath(), text, WriteMode::ReplaceExisting);
}

void writePosition(int left, int top)
{
    writePositionTwips(
        static_cast<float>(left * kPositionTwipsPerPixel), static_cast<float>(top * kPositionTwipsPerPixel));
}
