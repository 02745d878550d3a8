// The counted lists of the data files at the largest count a 16-bit count line can
// hold: exactly that many lines are read as items, and the lines after them keep their
// own meaning.

#include "formats/BestTable.h"
#include "formats/OptionsTable.h"
#include "formats/PlayerFiles.h"
#include "support/Fixture.h"

#include <QtTest>

namespace {
constexpr int kLargest = 32767;
}

class TestLargeCounts : public QObject
{
    Q_OBJECT
private slots:
    void resultsTableOfTheLargestCountReadsExactlyThatManyEntries();
    void optionsListOfTheLargestCountEndsWhereItsCountSays();
    void playerListOfTheLargestCountReadsExactlyThatManyNames();
};

void TestLargeCounts::resultsTableOfTheLargestCountReadsExactlyThatManyEntries()
{
    Fixture fx;
    QStringList lines{QString::number(kLargest)};
    for (int k = 1; k <= kLargest + 2; ++k)
        lines << QStringLiteral("__%1___Игрок___01.06.2004___14:05:09").arg(k);
    fx.writeLines(QStringLiteral("top/best.bt"), lines);

    QStringList entries;
    readBestTable([&entries](const QString& entry) { entries << entry; });
    QCOMPARE(entries.size(), kLargest);
    QCOMPARE(entries.first(), lines[1]);
    QCOMPARE(entries.last(), lines[kLargest]);
}

void TestLargeCounts::optionsListOfTheLargestCountEndsWhereItsCountSays()
{
    Fixture fx;
    QStringList texts{QStringLiteral("Настройки"), QStringLiteral("ОК"), QStringLiteral("Категория:"),
                      QString::number(kLargest)};
    for (int k = 1; k <= kLargest; ++k)
        texts << QStringLiteral("Категория %1").arg(k);
    texts << QStringLiteral("Язык:") << QStringLiteral("1") << QStringLiteral("Русский") << QStringLiteral("Сохранить")
          << QStringLiteral("Загрузить") << QStringLiteral("Ещё...");
    fx.writeTable(QStringLiteral("texts5.bt"), texts);

    QStringList categories;
    QStringList rest;
    readOptionsTable([&](OptionsText which, const QString& text) {
        if (which == OptionsText::Category)
            categories << text;
        else if (which != OptionsText::Title && which != OptionsText::Command1 && which != OptionsText::Label1)
            rest << text;
    });
    QCOMPARE(categories.size(), kLargest);
    QCOMPARE(categories.last(), QStringLiteral("Категория 32767"));
    QCOMPARE(rest, (QStringList{QStringLiteral("Язык:"), QStringLiteral("Русский"), QStringLiteral("Сохранить"),
                                QStringLiteral("Загрузить"), QStringLiteral("Ещё...")}));
}

void TestLargeCounts::playerListOfTheLargestCountReadsExactlyThatManyNames()
{
    Fixture fx;
    QStringList lines{QString::number(kLargest)};
    for (int k = 1; k <= kLargest + 2; ++k)
        lines << QStringLiteral("Игрок %1").arg(k);
    fx.writeLines(QStringLiteral("users/config/users.bt"), lines);

    QStringList names;
    readPlayerList([&names](const QString& name) { names << name; });
    QCOMPARE(names.size(), kLargest);
    QCOMPARE(names.last(), QStringLiteral("Игрок 32767"));
}

QTEST_MAIN(TestLargeCounts)
#include "tst_largecounts.moc"
