#include "TextTableMaps.h"

namespace {

QList<TableLine> texts(int count)
{
    return QList<TableLine>(count, TableLine::Text);
}

QList<TextTableMap> buildMaps()
{
    // The main window's line 16 is the starting score: the score label is read back as
    // a number whenever an answer is right.
    QList<TableLine> main = texts(13);
    main << TableLine::Number;
    main += texts(12);

    // Options: title, OK, category label, C categories, language label, L languages,
    // then the save, load and extra-window buttons.
    const QList<TableLine> options{TableLine::Text, TableLine::Text,  TableLine::Text,
                                   TableLine::Count, TableLine::Text, TableLine::Count,
                                   TableLine::Text, TableLine::Text,  TableLine::Text};

    return {
        {QStringLiteral("textsKV.bt"), QStringLiteral("frmMain"), main},
        {QStringLiteral("texts2.bt"), QStringLiteral("frmHelp"), texts(4)},
        {QStringLiteral("texts3.bt"), QStringLiteral("frmBest"), texts(3)},
        {QStringLiteral("texts4.bt"), QStringLiteral("frmHistory"), texts(2)},
        {QStringLiteral("texts5.bt"), QStringLiteral("frmOptions"), options},
        {QStringLiteral("texts6.bt"), QStringLiteral("frmTel"), texts(31)},
        {QStringLiteral("texts7.bt"), QStringLiteral("frmZal"), texts(6)},
        {QStringLiteral("texts8.bt"), QStringLiteral("frmLogin"), texts(5)},
        {QStringLiteral("texts9.bt"), QStringLiteral("frmPass"), texts(4)},
        {QStringLiteral("texts10.bt"), QStringLiteral("frmLoad"), texts(1), false},
        {QStringLiteral("texts11.bt"), QStringLiteral("frmDop"), texts(1)},
    };
}

} // namespace

const QList<TextTableMap>& textTableMaps()
{
    static const QList<TextTableMap> maps = buildMaps();
    return maps;
}

const TextTableMap* textTableMap(const QString& fileNameOrWindow)
{
    for (const TextTableMap& map : textTableMaps())
        if (map.fileName == fileNameOrWindow || map.window == fileNameOrWindow)
            return &map;
    return nullptr;
}
