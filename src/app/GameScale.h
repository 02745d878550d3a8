#pragma once

#include <QString>
#include <optional>

struct CommandLine;

// How large the game is drawn. Its windows are laid out for the design's 8.25-point
// font; a player who reads a larger one on the desktop gets every window enlarged by the
// same ratio, as Qt's scale factor, so that nothing clips.

/// The design's font size, in points.
inline constexpr double kDesignPointSize = 8.25;
/// The scales the game can be drawn at.
inline constexpr double kSmallestScale = 1.0;
inline constexpr double kLargestScale = 4.0;

/// The scale written on the command line ("1.5"), or none when the text is not a number
/// from 1 to 4.
std::optional<double> parseScale(const QString& text);

/// The size in points of a font as GNOME and MATE store it ("'Cantarell 11'",
/// "Sans Bold 10.5", "Sans 16px"), or none.
std::optional<double> pangoFontPointSize(const QString& fontName);

/// The size in points of a font as KDE stores it in kdeglobals ("Noto Sans,10,-1,5,50,...",
/// or with the size in pixels in the third field), or none.
std::optional<double> kdeFontPointSize(const QString& font);

/// The scale for a desktop font of this size: its ratio to the design's 8.25 points,
/// never below 1 or above 4.
double scaleForFont(double pointSize);

/// The size in points of the desktop's default font, read from the desktop named in
/// XDG_CURRENT_DESKTOP (GNOME and its kin, MATE, KDE), text scaling included; none on
/// any other desktop, or when the setting cannot be read.
std::optional<double> desktopFontPointSize();

/// Sets Qt's scale factor for the application about to be made: the scale of --scale
/// when it was given, else the desktop font's scale when that is above 1 and the
/// environment does not set a factor already. To be called before the QApplication.
void applyGameScale(const CommandLine& commandLine);
