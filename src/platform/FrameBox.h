#pragma once

#include <QGroupBox>

/// A frame whose caption is shown exactly as it was set: an "&" in a caption of the
/// text tables is a character, not a keyboard shortcut.
class FrameBox : public QGroupBox
{
    Q_OBJECT
public:
    explicit FrameBox(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
};
