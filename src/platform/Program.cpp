#include "Program.h"

#include <QCoreApplication>
#include <QPixmapCache>


namespace {
std::function<void()> g_endHook;
}

void EndProgram()
{
    if (g_endHook) {
        g_endHook();
        return;
    }
    QCoreApplication::exit(0);
}

void limitPictureCache()
{
    constexpr int kCacheKiB = 64;
    QPixmapCache::setCacheLimit(kCacheKiB);
}

namespace seams {

void setEndProgramHook(std::function<void()> hook) { g_endHook = std::move(hook); }

} // namespace seams
