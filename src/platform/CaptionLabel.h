#pragma once

#include <QLabel>

/// A label that keeps its whole text and draws only the head of a long one, as
/// shownText gives it. Questions and captions come from data files of any length, and
/// the game reads labels back (the score, the countdown, the verdict and the question a
/// saved game keeps), so what a label holds is never cut; only its painting is.
class CaptionLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// Whether the text is longer than a window shows.
    bool isCut() const;
};
