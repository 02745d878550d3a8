#include "app/GameState.h"
#include "app/frmLoad.h"
#include "app/frmMain.h"
#include "formats/TextTableMaps.h"
#include "lifelines/frmZal.h"
#include "players/frmLogin.h"
#include "support/Fixture.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMain.h"
#include "windows/frmBest.h"
#include "windows/frmHelp.h"
#include "windows/frmHistory.h"
#include "windows/frmOptions.h"

#include <QComboBox>
#include <QLabel>

#include <functional>

// The data checker reads every text table by the line maps of TextTableMaps; these tests
// prove that each window reads exactly its map: a table holding the map's lines loads
// past the table, and one line short it stops the window's loading there.
class TestTextTableMaps : public QObject
{
    Q_OBJECT
private slots:
    void tableHoldingItsMapLoadsPastIt_data();
    void tableHoldingItsMapLoadsPastIt();
    void tableOneLineShortStopsTheLoad_data();
    void tableOneLineShortStopsTheLoad();
};

namespace {

/// Builds the window from the fixture's data folder and tells whether its loading got
/// past its text table. lastText is the text on the map's last line.
using LoadsPastTable = std::function<bool(const Fixture& fx, ScriptedDialogs& dialogs, const QString& lastText)>;

struct WindowProbe
{
    QString window;
    LoadsPastTable loadsPastTable;
};

// One row per window; a window that joins the game adds its row here. The fixture holds
// only the window's table, so the stage after the table meets a missing file and says so.
const QList<WindowProbe>& windowProbes()
{
    static const QList<WindowProbe> probes{
        {QStringLiteral("frmMain"),
         [](const Fixture&, ScriptedDialogs& dialogs, const QString&) {
             GameState state;
             frmMain main(state);
             dialogs.messages.clear(); // the missing position file
             main.Form_Load();
             return dialogs.messageTexts() == QStringList{QStringLiteral("Файл mx.bt не найден!")};
         }},
        {QStringLiteral("frmBest"),
         [](const Fixture& fx, ScriptedDialogs& dialogs, const QString&) {
             fx.makeFolder(QStringLiteral("top"));
             frmBest best;
             return dialogs.messageTexts() == QStringList{QStringLiteral("Файл best.bt не найден!")};
         }},
        // The splash window starts its video whatever its table holds; its one text is
        // the caption.
        {QStringLiteral("frmLoad"),
         [](const Fixture&, ScriptedDialogs&, const QString& lastText) {
             GameState state;
             frmLoad splash(state);
             splash.Form_Load();
             return splash.windowTitle() == lastText;
         }},
        {QStringLiteral("frmHelp"),
         [](const Fixture&, ScriptedDialogs&, const QString&) {
             frmHelp help;
             return !help.Label2->text().isEmpty() && help.Label2->text() != QStringLiteral("Label2");
         }},
        {QStringLiteral("frmHistory"),
         [](const Fixture& fx, ScriptedDialogs& dialogs, const QString&) {
             fx.makeFolder(QStringLiteral("help"));
             frmHistory history;
             return dialogs.messageTexts() == QStringList{QStringLiteral("Не найден файл history.bt !")};
         }},
        // The options window selects the first items of its lists once the whole table is read.
        {QStringLiteral("frmOptions"),
         [](const Fixture&, ScriptedDialogs&, const QString&) {
             GameState state;
             frmMain main(state);
             frmOptions options(state, main);
             return options.Combo1->currentIndex() == 0 && options.Combo2->currentIndex() == 0;
         }},
        // The poll draws its bars after the table.
        {QStringLiteral("frmZal"),
         [](const Fixture&, ScriptedDialogs&, const QString&) {
             GameState state;
             frmZal poll(state);
             return state.ZalUnit == 21;
         }},
        {QStringLiteral("frmLogin"),
         [](const Fixture& fx, ScriptedDialogs& dialogs, const QString&) {
             fx.makeFolder(QStringLiteral("users/config"));
             GameState state;
             frmMain main(state);
             dialogs.messages.clear(); // the missing position file
             frmLogin login(state, main);
             return dialogs.messageTexts() == QStringList{QStringLiteral("Файл users.bt не найден!")};
         }},
        // Nothing follows the tables of the phone, password and extra windows, so their
        // loading cannot be seen to stop; their own tests check every caption.
    };
    return probes;
}

/// The lines 3 onward of a table that holds exactly its map, closing line included:
/// every text names its line, numbers are 0, and every list holds one item.
QStringList linesOfMap(const TextTableMap& map)
{
    QStringList lines;
    const auto text = [&lines] { return QStringLiteral("Текст %1").arg(lines.size() + 3); };
    for (TableLine kind : map.lines) {
        if (kind == TableLine::Text) {
            lines << text();
        } else if (kind == TableLine::Number) {
            lines << QStringLiteral("0");
        } else {
            lines << QStringLiteral("1");
            lines << text();
        }
    }
    if (map.closingLine)
        lines << QString();
    return lines;
}

void addWindowRows()
{
    QTest::addColumn<QString>("window");
    for (const WindowProbe& probe : windowProbes()) {
        const TextTableMap* map = textTableMap(probe.window);
        const QString fileName = map ? map->fileName : QStringLiteral("no map");
        QTest::newRow(qPrintable(probe.window + QStringLiteral(" reads ") + fileName)) << probe.window;
    }
}

/// Writes the window's table with the given lines after the header and probes the window.
bool loadsPastTable(const QString& window, const QStringList& lines)
{
    const TextTableMap* map = textTableMap(window);
    const auto probe = std::find_if(windowProbes().begin(), windowProbes().end(),
                                    [&](const WindowProbe& p) { return p.window == window; });
    if (!map || probe == windowProbes().end())
        qFatal("no map or probe for %s", qPrintable(window));

    Fixture fx;
    fx.writeLines(QStringLiteral("system/main/") + map->fileName,
                  QStringList{QStringLiteral("Заголовок"), QStringLiteral("таблицы")} + lines);
    ScriptedDialogs dialogs;
    dialogs.onModal = [](QDialog& shown) { shown.close(); };
    FixedRandom random({0.0f});
    QString lastText;
    for (const QString& line : lines)
        if (line.startsWith(QStringLiteral("Текст")))
            lastText = line;
    return probe->loadsPastTable(fx, dialogs, lastText);
}

} // namespace

void TestTextTableMaps::tableHoldingItsMapLoadsPastIt_data()
{
    addWindowRows();
}

void TestTextTableMaps::tableHoldingItsMapLoadsPastIt()
{
    QFETCH(QString, window);
    QVERIFY(textTableMap(window));
    QVERIFY(loadsPastTable(window, linesOfMap(*textTableMap(window))));
}

void TestTextTableMaps::tableOneLineShortStopsTheLoad_data()
{
    addWindowRows();
}

void TestTextTableMaps::tableOneLineShortStopsTheLoad()
{
    QFETCH(QString, window);
    QVERIFY(textTableMap(window));
    QStringList lines = linesOfMap(*textTableMap(window));
    lines.removeLast();
    QVERIFY(!loadsPastTable(window, lines));
}

VIKTORINA_TEST_MAIN(TestTextTableMaps)
#include "tst_texttablemaps.moc"
