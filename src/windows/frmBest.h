#pragma once

#include "platform/Form.h"

class QListWidget;
class QListWidgetItem;
class QPushButton;

/// The best-results window: the list of finished games from top/best.bt, a button that
/// deletes the selected entry and one that saves the list and closes the window. The
/// close box discards every change; when the list holds a game's result not yet saved,
/// it first asks whether to save it.
class frmBest : public Form
{
    Q_OBJECT
public:
    /// Builds the window and loads it: captions from texts3.bt, then the entries.
    explicit frmBest(QWidget* parent = nullptr);

    QListWidget* List1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

    void Form_Load();
    void Command1_Click();
    void Command2_Click();

    /// Appends the result of the game just ended, which the close box then offers to save.
    void addResult(const QString& entry);

    /// The entries of the list, top first.
    QStringList entries() const;

protected:
    bool Form_QueryUnload() override;

private:
    /// Writes the list to best.bt; false, after its message, when it could not.
    bool saveEntries();
    /// Gives an entry of the list the words a screen reader reads it with.
    static void speakEntry(QListWidgetItem& item);

    /// The game's result added by addResult while it is in the list and not saved.
    QListWidgetItem* m_unsavedResult = nullptr;

    /// The window's title as texts3.bt gives it, also the title of its question box.
    QString m_title;

    /// Whether the list was filled from best.bt; a save that follows a load that never
    /// read it keeps the stored entries.
    bool m_storedShown = false;
};
