#include "Position.h"

#include "DataPaths.h"
#include "TextFile.h"

#include <algorithm>
#include <cmath>

namespace {

QString positionPath()
{
    return dataPath(QStringLiteral("system/position/pos.bt"));
}

int twipsToScreen(float twips)
{
    // Far beyond any screen; keeps a wild number in the file from overflowing.
    constexpr float kLimit = 1.0e7f;
    return static_cast<int>(std::lround(std::clamp(twips, -kLimit, kLimit) / kPositionTwipsPerPixel));
}

} // namespace

void readPosition(const std::function<void(int)>& placeLeft, const std::function<void(int)>& placeTop)
{
    TextFileReader reader(positionPath());
    const float left = parseSingle(reader.readLine());
    placeLeft(twipsToScreen(left));
    const float top = parseSingle(reader.readLine());
    placeTop(twipsToScreen(top));
}

void writePosition(int left, int top)
{
    const QString text = singleToText(static_cast<float>(left * kPositionTwipsPerPixel)) + QStringLiteral("\r\n")
        + singleToText(static_cast<float>(top * kPositionTwipsPerPixel));
    writeTextFile(positionPath(), text, WriteMode::ReplaceExisting);
}
