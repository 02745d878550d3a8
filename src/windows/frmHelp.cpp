#include "frmHelp.h"

frmHelp::frmHelp(QWidget* parent) : Form(parent)
{
    setWindowTitle(QStringLiteral("Form1"));
    setClientTwips(4680, 1320);
}
