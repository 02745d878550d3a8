#include "WindowPosition.h"

#include "formats/Position.h"
#include "platform/Twips.h"

#include <QWidget>

static_assert(kPositionTwipsPerPixel == kTwipsPerPixel, "pos.bt counts twips as the windows do");

void readPosition(QWidget& window)
{
    readPosition([&window](int left) { window.move(left, window.y()); },
                 [&window](int top) { window.move(window.x(), top); });
}

void writePosition(const QWidget& window)
{
    writePosition(window.x(), window.y());
}
