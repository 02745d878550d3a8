#pragma once

#include "platform/Form.h"

/// The about window, opened from the main window's help button.
class frmHelp : public Form
{
    Q_OBJECT
public:
    explicit frmHelp(QWidget* parent = nullptr);
};
