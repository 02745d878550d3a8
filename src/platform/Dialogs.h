// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

class QDialog;
class QWidget;

// Message boxes, the input box and modal showing. Every window of the game opens them
// through these functions, so that a test can answer in the player's place.

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { OK, YesNo, YesNoCancel };
enum class MsgResult { OK, Yes, No, Cancel };

/// Shows a modal message box with exactly this text, buttons, icon and title (which may
/// be empty) over the window that is active, and returns the button pressed. The text is
/// shown as plain text. owner is the window whose box it is (see CloseOpenBoxes); the
/// box stands over the active window whoever owns it.
MsgResult MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title, QWidget* owner = nullptr);

/// The width a box needs to show its whole title in the frame that the window system or
/// Qt draws around it: the title in a bold 14-pixel font, with room for the window icon and
/// three buttons beside it.
int widthForTitle(const QString& title);

/// Keeps a fixed-size window at its size: a maximise or full-screen request of the frame
/// (a window manager may offer to maximise any window) is undone at once.
void keepWindowUnmaximised(QWidget& window);

/// Shows the input box; returns the text entered, or the empty text when cancelled.
QString InputBox(const QString& prompt, const QString& title, const QString& defaultText);

/// Shows a window modally and returns when it is closed.
void ShowModal(QDialog& dialog);

/// Closes every message box still open that was shown for owner, as if the player had
/// pressed its close button, in whatever order the boxes opened and whichever window
/// they stand on; boxes of other windows stay. A window whose work ends while its box is
/// open (the phone call running out of time) calls this when it closes.
void CloseOpenBoxes(QWidget& owner);

namespace seams {

using MsgBoxHook = std::function<MsgResult(const QString& text, MsgButtons, MsgIcon, const QString& title)>;
using InputBoxHook = std::function<QString(const QString& prompt, const QString& title, const QString& defaultText)>;
using ShowModalHook = std::function<void(QDialog&)>;

/// Replaces the real boxes and modal showing; an empty function restores them.
void setMsgBoxHook(MsgBoxHook hook);
void setInputBoxHook(InputBoxHook hook);
void setShowModalHook(ShowModalHook hook);

} // namespace seams
