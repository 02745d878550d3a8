#include "formats/FileErrors.h"
#include "platform/RichTextBox.h"
#include "support/Fixture.h"

#include <QFile>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>

namespace {

// Whether some fragment of the document is bold.
bool hasBoldFragment(const QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().fontWeight() >= QFont::Bold && !it.fragment().text().trimmed().isEmpty())
                return true;
    return false;
}

qsizetype cyrillicLetters(const QString& text)
{
    return std::count_if(
        text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0x0400 && c.unicode() <= 0x04FF; });
}

} // namespace

class TestRichTextBox : public QObject
{
    Q_OBJECT

private slots:
    void boxIsReadOnlyWithScrollBarAsNeeded();
    void loadFileShowsRtfWithItsFormatting();
    void loadFileShowsPlainTextFile();
    void loadFileFailureThrowsAndKeepsText_data();
    void loadFileFailureThrowsAndKeepsText();
    void bundledHistoryDocumentRendersFormattedRussianText();
};

void TestRichTextBox::boxIsReadOnlyWithScrollBarAsNeeded()
{
    RichTextBox box;
    QVERIFY(box.isReadOnly());
    QCOMPARE(box.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

void TestRichTextBox::loadFileShowsRtfWithItsFormatting()
{
    Fixture fixture;
    fixture.writeBytes(QStringLiteral("help/history.bt"),
        "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset204 Arial;}}\\f0\\fs24\\qc "
        "{\\b \\'c8\\'f1\\'f2\\'ee\\'f0\\'e8\\'ff}\\par\\pard \\'c8\\'e3\\'f0\\'e0\\par}");
    RichTextBox box;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(12);
    box.setFont(font);
    box.LoadFile(fixture.path(QStringLiteral("help/history.bt")));

    QCOMPARE(box.toPlainText(), QStringLiteral("История\nИгра\n"));
    QCOMPARE(box.textCursor().position(), 0);
    const QTextDocument& document = *box.document();
    QCOMPARE(document.firstBlock().blockFormat().alignment(), Qt::AlignHCenter);
    QCOMPARE(document.firstBlock().begin().fragment().charFormat().fontWeight(), int(QFont::Bold));
    QCOMPARE(document.firstBlock().next().begin().fragment().charFormat().fontWeight(), int(QFont::Normal));
    QCOMPARE(document.defaultFont(), font);
}

void TestRichTextBox::loadFileShowsPlainTextFile()
{
    Fixture fixture;
    fixture.writeLines(QStringLiteral("help/history.bt"), { QStringLiteral("Раз"), QStringLiteral("Два") });
    RichTextBox box;
    box.LoadFile(fixture.path(QStringLiteral("help/history.bt")));
    QCOMPARE(box.toPlainText(), QStringLiteral("Раз\nДва"));
}

void TestRichTextBox::loadFileFailureThrowsAndKeepsText_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("error");

    QTest::newRow("missing file") << QStringLiteral("help/history.bt") << QStringLiteral("FileNotFoundError");
    QTest::newRow("missing folder") << QStringLiteral("gone/history.bt") << QStringLiteral("FolderNotFoundError");
    QTest::newRow("folder in place of the file") << QStringLiteral("help/folder.bt") << QStringLiteral("FileError");
}

void TestRichTextBox::loadFileFailureThrowsAndKeepsText()
{
    QFETCH(QString, relative);
    QFETCH(QString, error);
    Fixture fixture;
    fixture.makeFolder(QStringLiteral("help/folder.bt"));
    RichTextBox box;
    box.setPlainText(QStringLiteral("before"));

    QString thrown = QStringLiteral("nothing");
    try {
        box.LoadFile(fixture.path(relative));
    } catch (const FolderNotFoundError&) {
        thrown = QStringLiteral("FolderNotFoundError");
    } catch (const FileNotFoundError&) {
        thrown = QStringLiteral("FileNotFoundError");
    } catch (const FileError&) {
        thrown = QStringLiteral("FileError");
    }
    QCOMPARE(thrown, error);
    QCOMPARE(box.toPlainText(), QStringLiteral("before"));
}

void TestRichTextBox::bundledHistoryDocumentRendersFormattedRussianText()
{
    const QString path = QStringLiteral(VIKTORINA_SOURCE_DATA "/help/history.bt");
    if (!QFile::exists(path))
        QSKIP("the bundled history document is not in this tree yet");
    RichTextBox box;
    box.LoadFile(path);
    const QString text = box.toPlainText();
    QVERIFY2(cyrillicLetters(text) >= 20, qPrintable(text));
    QVERIFY2(!text.contains(u'\\') && !text.contains(u'{') && !text.contains(u'}'), qPrintable(text));
    QVERIFY2(!text.contains(QChar::ReplacementCharacter), qPrintable(text));
    QVERIFY(hasBoldFragment(*box.document()));
}

QTEST_MAIN(TestRichTextBox)
#include "tst_richtextbox.moc"
