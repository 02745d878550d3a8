#pragma once

#include <QGroupBox>

/// A frame whose caption is shown exactly as it was set: an "&" in a caption of the
/// text tables is a character, not a keyboard shortcut. A long caption is kept whole and
/// only its head is drawn, as shownText gives it. It looks exactly like a Fusion
/// QGroupBox, and painting it loads no image-format plugin and starts no helper thread.
class FrameBox : public QGroupBox
{
    Q_OBJECT
public:
    explicit FrameBox(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
};
