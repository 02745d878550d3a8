#pragma once

#include <functional>
#include <optional>

// The main window's place on the screen, kept in pos.bt in twips: the left edge, CR LF,
// the top edge, and no line break after it.

/// The twips of pos.bt to a device-independent pixel, as the windows' twips tables count them.
constexpr int kPositionTwipsPerPixel = 15;

/// The two edges read from pos.bt, in twips, each once it has been read.
struct StoredPosition
{
    std::optional<float> left;
    std::optional<float> top;
};

/// Reads pos.bt: the left edge, in device-independent pixels, is handed to placeLeft as
/// soon as it is read, then the top edge to placeTop. Throws one of the three file errors.
void readPosition(const std::function<void(int left)>& placeLeft, const std::function<void(int top)>& placeTop);

/// Reads pos.bt as above, and keeps each edge as read, in twips, in stored.
void readPosition(StoredPosition& stored, const std::function<void(int left)>& placeLeft,
    const std::function<void(int top)>& placeTop);

/// Writes a window's left and top edge, given in device-independent pixels, to pos.bt,
/// which must already exist. Throws one of the three file errors.
void writePosition(int left, int top);

/// Writes the two edges, given in twips, to pos.bt, which must already exist: what was
/// read goes back as it was. Throws one of the three file errors.
void writePositionTwips(float left, float top);
