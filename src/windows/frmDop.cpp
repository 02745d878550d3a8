#include "frmDop.h"

#include "formats/TextTable.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/LoadStage.h"
#include "platform/ShownText.h"

frmDop::frmDop(QWidget* parent)
    : Form(parent)
{
    setWindowTitle(QStringLiteral("Form1"));
    setClientTwips(4680, 3195);
    setBackColor(*this, systemMenuText());
    // The window's own font, as its controls were laid out for.
    setFont(gameFont(QStringLiteral("MS Sans Serif"), 8.25));
    setCloseOnEscape(true);
    Form_Load();
}

void frmDop::Form_Load()
{
    runLoadStage(fileNotFoundText(QStringLiteral("texts11.bt")), [this] {
        readTextTable(QStringLiteral("frmDop"), {[this](const QString& text) { setWindowTitle(shownTitle(text)); }});
    });
}
