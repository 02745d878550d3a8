#include "frmBest.h"

#include "app/SpokenTexts.h"
#include "formats/BestTable.h"
#include "formats/TextTable.h"
#include "platform/Colors.h"
#include "platform/CommandButton.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/LoadStage.h"
#include "platform/ShownText.h"
#include "platform/Twips.h"

#include <QAccessible>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QPushButton>

frmBest::frmBest(QWidget* parent) : Form(parent)
{
    setWindowTitle(QStringLiteral("Form1"));
    setClientTwips(5400, 4140);
    setBackColor(*this, systemMenuText());
    setForeColor(*this, systemHighlightText());

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    // A table of thousands of results is laid out a part at a time, so the window opens
    // at once and the rest follows while the player reads the top.
    List1->setLayoutMode(QListView::Batched);
    List1->setBatchSize(500);
    List1->setItemDelegate(new ShownTextDelegate(List1));
    List1->setFont(gameFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    QPalette listColors = List1->palette();
    listColors.setColor(QPalette::Base, systemWindowFrame());
    listColors.setColor(QPalette::Text, QColor(255, 0, 255));
    List1->setPalette(listColors);
    placeTwips(*List1, 120, 120, 5175, 3180);
    List1->setAccessibleName(QStringLiteral("Лучшие результаты"));

    Command2 = new CommandButton(QStringLiteral("Command2"), this);
    placeTwips(*Command2, 120, 3480, 1215, 495);
    Command1 = new CommandButton(QStringLiteral("Command1"), this);
    placeTwips(*Command1, 4080, 3480, 1215, 495);
    for (QPushButton* button : {Command1, Command2})
        button->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, &frmBest::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmBest::Command2_Click);

    setCloseOnEscape(true);
    Form_Load();
}

void frmBest::Form_Load()
{
    const bool captionsRead = runLoadStage(notFoundFileText(QStringLiteral("texts3.bt")), [this] {
        readTextTable(QStringLiteral("frmBest"), {
            [this](const QString& text) {
                m_title = text;
                setWindowTitle(shownTitle(m_title));
            },
            [this](const QString& text) { Command1->setText(shownText(text)); },
            [this](const QString& text) { Command2->setText(shownText(text)); },
        });
    });
    if (!captionsRead)
        return;
    // The entries go into the list together: one at a time, a full table of 32767 takes
    // the list seconds to lay out. Those read before a failure are kept all the same.
    QStringList read;
    runLoadStage(fileNotFoundText(QStringLiteral("best.bt")), [this, &read] {
        readBestTable([&read](const QString& entry) { read << entry; }, &m_storedShown);
    });
    List1->addItems(read);
    // Only for a reader that runs: a full table would open in twice the time.
    if (QAccessible::isActive())
        for (int i = 0; i < List1->count(); ++i)
            speakEntry(*List1->item(i));
}

void frmBest::speakEntry(QListWidgetItem& item)
{
    // Read out as a sentence, not letter for letter with its underscores.
    item.setData(Qt::AccessibleTextRole, bestEntrySpoken(item.text()));
}

void frmBest::Command1_Click()
{
    if (saveEntries())
        Unload();
}

bool frmBest::saveEntries()
{
    if (!runLoadStage(notFoundFileText(QStringLiteral("best.bt")), [this] { saveBestTable(entries(), m_storedShown); }))
        return false;
    m_unsavedResult = nullptr;
    return true;
}

void frmBest::addResult(const QString& entry)
{
    List1->addItem(entry);
    m_unsavedResult = List1->item(List1->count() - 1);
    speakEntry(*m_unsavedResult);
    // The reader says the list without an entry of it when the window opens.
    List1->setAccessibleDescription(QStringLiteral("Ваш результат: ") + bestEntrySpoken(entry));
}

bool frmBest::Form_QueryUnload()
{
    // A won game's result would be lost without a word: the player is asked first.
    if (!m_unsavedResult)
        return true;
    switch (MsgBox(QStringLiteral("Сохранить результат?"), MsgButtons::YesNoCancel, MsgIcon::Question, m_title)) {
    case MsgResult::Yes:
        return saveEntries();
    case MsgResult::No:
        return true;
    default:
        return false;
    }
}

void frmBest::Command2_Click()
{
    const int row = List1->currentRow();
    if (row >= 0 && List1->currentItem() && List1->currentItem()->isSelected()) {
        QListWidgetItem* const taken = List1->takeItem(row);
        if (taken == m_unsavedResult) {
            m_unsavedResult = nullptr;
            List1->setAccessibleDescription(QString());
        }
        delete taken;
        // The list would move the selection to the next entry, and a second click would
        // delete that one too; the player picks the next entry to delete.
        List1->selectionModel()->clear();
    }
}

QStringList frmBest::entries() const
{
    QStringList list;
    for (int i = 0; i < List1->count(); ++i)
        list << List1->item(i)->text();
    return list;
}
