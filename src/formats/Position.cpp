#include "Position.h"

#include "DataPaths.h"
#include "TextFile.h"
#include "platform/Twips.h"

#include <QWidget>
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
    return static_cast<int>(std::lround(std::clamp(twips, -kLimit, kLimit) / kTwipsPerPixel));
}

} // namespace

void readPosition(QWidget& window)
{
    TextFileReader reader(positionPath());
    const float left = parseSingle(reader.readLine());
    window.move(twipsToScreen(left), window.y());
    const float top = parseSingle(reader.readLine());
    window.move(window.x(), twipsToScreen(top));
}

void writePosition(const QWidget& window)
{
    const QString text = singleToText(static_cast<float>(pixelsToTwips(window.x()))) + QStringLiteral("\r\n")
        + singleToText(static_cast<float>(pixelsToTwips(window.y())));
    writeTextFile(positionPath(), text, WriteMode::ReplaceExisting);
}
