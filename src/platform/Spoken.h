#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;

// What a screen reader hears of the game beyond the controls' own captions: spoken
// names that follow a label's text, and notices read out without the focus moving.

/// A notice for the screen reader: an empty widget of no size that the reader meets as
/// a notification, read out whenever it appears. It is never seen on screen.
class SpokenNotice : public QWidget
{
    Q_OBJECT
public:
    explicit SpokenNotice(QWidget* parent);

    /// Reads the text out now.
    void say(const QString& text);

    /// Reads the text out once its window is the active one: at once when it is, else
    /// when the window is next activated (a box over it has closed, it is first shown).
    /// A later text replaces one still waiting.
    void sayWhenActive(const QString& text);

    /// The text read out last, or waiting to be.
    QString text() const { return m_text; }

    /// Whether a text waits for the window to be activated.
    bool isWaiting() const { return m_waiting; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_text;
    bool m_waiting = false;
};

/// Gives a label a spoken name made from its text, such as "Ваш счёт: 3" for a score
/// label that shows "3". The name follows every later change of the text.
void setSpokenName(QLabel& label, std::function<QString(const QString& shown)> name);

/// Makes a caption the label a screen reader says with a control beside it, such as
/// "Язык:" with the language list: Qt's reader bridge names a list by its current item
/// and tells the caption through this link. A reader that then says the label says no
/// item, so a list's current item becomes its description. A caption with an '&' is
/// left alone, since the link would show the '&' as an underline.
void setSpokenLabel(QLabel& caption, QWidget& control);
