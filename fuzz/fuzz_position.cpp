// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as pos.bt: reading never crashes; the window's left edge moves only when
// line 1 is a decimal number, its top edge only when line 2 is one too, each to the
// place its line gives.

#include "FuzzSupport.h"

#include "app/WindowPosition.h"
#include "formats/DataFiles.h"
#include "formats/FileErrors.h"
#include "platform/Twips.h"

#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

/// A plain decimal number (blanks, sign, digits with an optional point, blanks; at most
/// 40 digits) that fits in single precision, as whole pixels.
std::optional<int> pixels(const QString& line)
{
    static const QRegularExpression form(QStringLiteral("^[ \\t]*[+-]?(([0-9]*)\\.?([0-9]*))[ \\t]*$"));
    const QRegularExpressionMatch match = form.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    const qsizetype digits = match.capturedLength(2) + match.capturedLength(3);
    if (digits == 0 || digits > 40)
        return std::nullopt;
    const QByteArray number = match.captured(1).toLatin1();
    double value = 0;
    std::from_chars(number.constData(), number.constData() + number.size(), value);
    if (line.trimmed().startsWith(u'-'))
        value = -value;
    if (std::fabs(value) > std::numeric_limits<float>::max())
        return std::nullopt;
    const float twips = std::clamp(static_cast<float>(value), -1.0e7f, 1.0e7f);
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

QWidget* g_window = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startFuzzTarget(true, dataFileOf(DataFileKind::Position).path);
    // One screen wide enough for any place a number can give, so that the window goes where
    // the file says: this target checks the reading; where a place off every screen leads
    // is the position test's matter.
    seams::setScreenAreasHook([] {
        const QRect everywhere(-2000000, -2000000, 4000000, 4000000);
        return ScreenAreas { { everywhere }, everywhere };
    });
    seams::setWindowsArePlacedHook([] { return true; });
    g_window = new QWidget;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    writeDataFile(dataFileOf(DataFileKind::Position).path, data, size);
    const QStringList lines = splitLines(inputBytes(data, size)).lines;

    constexpr int kLeft = 4321;
    constexpr int kTop = 1234;
    g_window->move(kLeft, kTop);
    bool read = false;
    try {
        readPosition(*g_window);
        read = true;
    } catch (const FileNotFoundError&) {
        FUZZ_CHECK(!"pos.bt that is there is never reported missing");
    } catch (const FileError&) {
    }
    const std::optional<int> left = !lines.isEmpty() ? pixels(lines[0]) : std::nullopt;
    const std::optional<int> top = left && lines.size() >= 2 ? pixels(lines[1]) : std::nullopt;
    FUZZ_CHECK(g_window->x() == left.value_or(kLeft));
    FUZZ_CHECK(g_window->y() == top.value_or(kTop));
    FUZZ_CHECK(read == top.has_value());
    return 0;
}
