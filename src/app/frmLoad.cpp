#include "frmLoad.h"

#include "GameState.h"
#include "MusicSwitch.h"
#include "formats/DataFiles.h"
#include "formats/FileErrors.h"
#include "formats/TextTable.h"
#include "frmMain.h"
#include "platform/Dialogs.h"
#include "platform/ShownText.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>

frmLoad::frmLoad(GameState& state, QWidget* parent) : Form(parent), m_state(state)
{
    setWindowTitle(QStringLiteral("Form1"));
    setClientTwips(4905, 3645);
    setModal(false);
    connect(&mmc, &MciControl::Done, this, &frmLoad::mmc_Done, Qt::QueuedConnection);
}

bool frmLoad::Form_Load()
{
    try {
        readTextTable(QStringLiteral("frmLoad"), {[this](const QString& text) { setWindowTitle(shownTitle(text)); }});
    } catch (const FileNotFoundError&) {
        MsgBox(QStringLiteral("Отсутствует файл texts10.bt !"), MsgButtons::OK, MsgIcon::Critical,
               QStringLiteral("Error"));
        return false;
    } catch (const FileError&) {
        // The caption stays as far as it was read.
    }

    // A player who has turned the music off hears no splash either.
    mmc.setMuted(!MusicSwitch::isOn());
    mmc.setWait(true);
    mmc.setShareable(false);
    mmc.setFileName(dataFilePath(DataFileKind::Video));
    m_hasVideo = QFileInfo(mmc.fileName()).isFile();
    mmc.Command(QStringLiteral("Open"));
    mmc.Command(QStringLiteral("Play"));
    mmc.setDisplay(this);
    return true;
}

void frmLoad::mmc_Done()
{
    if (m_handedOver)
        return;
    m_handedOver = true;
    mmc.Command(QStringLiteral("Stop"));
    mmc.setFileName(QString());
    unloadME();
}

void frmLoad::setVisible(bool visible)
{
    if (visible && !m_hasVideo)
        return;
    Form::setVisible(visible);
}

void frmLoad::unloadME()
{
    hide();
    // The splash is never shown again: its window and the picture buffer behind it (a
    // third of a megabyte, shared with the X server) go now instead of staying beside the
    // main window for the whole game.
    destroy();
    frmMain main(m_state);
    main.Form_Load();
    ShowModal(main);
}

void frmLoad::keyPressEvent(QKeyEvent* event)
{
    // The splash waits for its video; keys do nothing.
    event->accept();
}

void frmLoad::closeEvent(QCloseEvent* event)
{
    // Only the end of the video moves on.
    event->ignore();
}
