// The lifeline panel of the main window.

#include "app/frmMain.h"

#include <QPushButton>

void frmMain::Command7_Click()
{
    Command7->setEnabled(false);
}

void frmMain::Command8_Click()
{
    Command8->setEnabled(false);
}

void frmMain::Command9_Click()
{
    Command9->setEnabled(false);
}
