#include "BankImport.h"

#include "formats/DataFolderOverride.h"
#include "formats/FileErrors.h"
#include "formats/QuestionBank.h"
#include "formats/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <algorithm>

namespace {

constexpr BankColumn kAnswerColumns[4]
    = { BankColumn::Answer1, BankColumn::Answer2, BankColumn::Answer3, BankColumn::Answer4 };

bool isBlank(const QString& field)
{
    return field.trimmed().isEmpty();
}

/// The first character of a field that a question file cannot hold, as a problem text;
/// empty when there is none.
QString unfitCharacter(const QString& field, const QString& column)
{
    if (field.contains(u'\n'))
        return QStringLiteral("в поле «%1» перевод строки внутри ячейки: в файле вопроса каждое поле занимает одну "
                              "строку")
            .arg(column);
    for (const char32_t c : field.toUcs4()) {
        // Not QString::fromUcs4, which drops a byte-order mark U+FEFF as if it began a text.
        const QString character = QStringView(QChar::fromUcs4(c)).toString();
        // Control characters pass the code page (a zero byte, a tab, 0x98) but break the
        // six lines of the file or show as nothing in the game.
        if (QChar::category(c) == QChar::Other_Control)
            return QStringLiteral("в поле «%1» управляющий символ U+%2: в файле вопроса его быть не должно")
                .arg(column)
                .arg(static_cast<uint>(c), 4, 16, QChar(u'0'));
        if (!isCp1251Encodable(character))
            return QStringLiteral("в поле «%1» символ «%2», которого нет в кодировке windows-1251: игра не сможет его "
                                  "показать")
                .arg(column, character);
    }
    return {};
}

/// Whether a record is the header: the column names in their order (blanks at the ends
/// and the case of letters aside), and nothing but empty fields after them.
bool isHeader(const CsvRecord& record)
{
    const QStringList& header = bankHeader();
    if (record.fields.size() < header.size())
        return false;
    for (qsizetype i = 0; i < record.fields.size(); ++i) {
        const QString field = record.fields[i].trimmed();
        if (i < header.size() ? field.compare(header[i], Qt::CaseInsensitive) != 0 : !field.isEmpty())
            return false;
    }
    return true;
}

/// The fields of a record without the empty ones after the last column: a spreadsheet
/// writes empty cells out to the widest row of the sheet.
QStringList rowFields(const CsvRecord& record)
{
    QStringList fields = record.fields;
    while (fields.size() > kBankColumnCount && fields.last().isEmpty())
        fields.removeLast();
    return fields;
}

class RowChecker
{
public:
    RowChecker(const QString& csvName, int16_t limit, QList<DataProblem>& problems)
        : m_csvName(csvName)
        , m_limit(limit)
        , m_problems(problems)
    {
    }

    /// Checks one record; a row when it has no fault.
    std::optional<BankRow> check(const CsvRecord& record)
    {
        m_line = record.line;
        const QStringList fields = rowFields(record);
        if (fields.size() != kBankColumnCount) {
            error(QStringLiteral("полей в строке %1, а нужно %2: %3")
                      .arg(fields.size())
                      .arg(kBankColumnCount)
                      .arg(bankHeader().join(QStringLiteral(", "))));
            return std::nullopt;
        }
        const auto field = [&](BankColumn column) { return fields[static_cast<int>(column)]; };

        // Each field gets at most one fault of its own; the level and the correct answer
        // are looked at further only when their fields have none.
        bool fieldFine[kBankColumnCount];
        for (int i = 0; i < kBankColumnCount; ++i) {
            const auto column = static_cast<BankColumn>(i);
            const QString name = bankColumnName(column);
            fieldFine[i] = false;
            if (const QString unfit = unfitCharacter(fields[i], name); !unfit.isEmpty())
                error(unfit);
            else if (column != BankColumn::Number && isBlank(fields[i]))
                error(QStringLiteral("пустое поле «%1»").arg(name));
            else
                fieldFine[i] = true;
        }
        const auto fine = [&](BankColumn column) { return fieldFine[static_cast<int>(column)]; };
        bool rowFine = std::all_of(std::begin(fieldFine), std::end(fieldFine), [](bool f) { return f; });

        BankRow row;
        row.line = record.line;
        if (fine(BankColumn::Level)) {
            if (const std::optional<int16_t> level = checkLevel(field(BankColumn::Level)))
                row.question.level = *level;
            else
                rowFine = false;
        }

        row.question.question = field(BankColumn::Question);
        for (int i = 0; i < 4; ++i)
            row.question.answers[i] = field(kAnswerColumns[i]);
        row.question.correct = field(BankColumn::Correct);
        const bool answersFine
            = std::all_of(std::begin(kAnswerColumns), std::end(kAnswerColumns), fine) && fine(BankColumn::Correct);
        if (answersFine
            && std::find(row.question.answers.begin(), row.question.answers.end(), row.question.correct)
                == row.question.answers.end()) {
            error(QStringLiteral("правильный ответ «%1» не совпадает ни с одним из четырёх ответов, а игра сравнивает "
                                 "их буква в букву: на этот вопрос нельзя будет ответить верно")
                      .arg(row.question.correct));
            rowFine = false;
        }
        return rowFine ? std::optional<BankRow>(row) : std::nullopt;
    }

private:
    std::optional<int16_t> checkLevel(const QString& text)
    {
        int16_t level = 0;
        try {
            level = parseInt16(text);
        } catch (const FileError&) {
            error(QStringLiteral("уровень «%1» — не целое число").arg(text));
            return std::nullopt;
        }
        if (level < 1 || level >= m_limit) {
            error(QStringLiteral("уровня %1 в игре нет: предел вопросов в system/mx.bt — %2, игра задаёт уровни 1–%3")
                      .arg(level)
                      .arg(m_limit)
                      .arg(m_limit - 1));
            return std::nullopt;
        }
        return level;
    }

    void error(const QString& text) { m_problems.append({ DataProblem::Severity::Error, m_csvName, m_line, text }); }

    QString m_csvName;
    int16_t m_limit = 0;
    QList<DataProblem>& m_problems;
    int m_line = 0;
};

/// Removes again what a failed import made: its files, then its folders, deepest first.
void undo(const QStringList& files, const QStringList& folders)
{
    for (const QString& file : files)
        QFile::remove(file);
    for (auto it = folders.crbegin(); it != folders.crend(); ++it)
        QDir().rmdir(*it);
}

QString numberRanges(QList<int16_t> numbers)
{
    std::sort(numbers.begin(), numbers.end());
    QStringList ranges;
    for (qsizetype i = 0; i < numbers.size();) {
        qsizetype j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1)
            ++j;
        QString range = QString::number(numbers[i]) + QStringLiteral(".qs");
        if (j > i)
            range += u'–' + QString::number(numbers[j]) + QStringLiteral(".qs");
        ranges << range;
        i = j + 1;
    }
    return ranges.join(QStringLiteral(", "));
}

} // namespace

QList<BankRow> checkBankTable(
    const CsvTable& table, const QString& csvName, int16_t limit, QList<DataProblem>& problems)
{
    const qsizetype problemsBefore = problems.size();
    const auto error = [&](int line, const QString& text) {
        problems.append({ DataProblem::Severity::Error, csvName, line, text });
    };
    if (table.records.isEmpty() || !isHeader(table.records.first())) {
        if (!table.error || table.error->line > 1)
            error(1,
                QStringLiteral("первая строка таблицы должна быть заголовком: %1")
                    .arg(bankHeader().join(QStringLiteral(", "))));
    }

    QList<BankRow> rows;
    if (problems.size() == problemsBefore) {
        RowChecker checker(csvName, limit, problems);
        for (qsizetype i = 1; i < table.records.size(); ++i) {
            const CsvRecord& record = table.records[i];
            if (std::all_of(record.fields.begin(), record.fields.end(), isBlank))
                continue;
            if (std::optional<BankRow> row = checker.check(record))
                rows.append(*row);
        }
    }
    if (table.error)
        error(table.error->line, table.error->text);
    else if (problems.size() == problemsBefore && rows.isEmpty())
        error(0, QStringLiteral("в таблице нет ни одного вопроса"));
    return problems.size() == problemsBefore ? rows : QList<BankRow>();
}

void numberBankRows(QList<BankRow>& rows, const QString& dataFolder)
{
    const DataFolderOverride pathsHere(dataFolder);
    QMap<int16_t, QSet<int16_t>> taken;
    QMap<int16_t, int16_t> nextTry;
    for (BankRow& row : rows) {
        const int16_t level = row.question.level;
        if (!taken.contains(level)) {
            const QList<int16_t> numbers = questionFileNumbers(questionFolderPath(level));
            taken.insert(level, QSet<int16_t>(numbers.begin(), numbers.end()));
            nextTry.insert(level, 1);
        }
        int16_t& number = nextTry[level];
        while (taken[level].contains(number))
            ++number;
        row.question.number = number;
        taken[level].insert(number);
    }
}

QString writeBankRows(const QList<BankRow>& rows, const QString& dataFolder)
{
    const DataFolderOverride pathsHere(dataFolder);
    QStringList written;
    QStringList madeFolders;
    const auto failed = [&](const QString& path) {
        undo(written, madeFolders);
        return path;
    };
    for (const BankRow& row : rows) {
        // The bank folder and the level folder, in that order, when they are missing.
        const QString levelFolder = questionFolderPath(row.question.level);
        for (const QString& folder : { QFileInfo(levelFolder).absolutePath(), levelFolder }) {
            if (QFileInfo(folder).isDir())
                continue;
            if (!QDir().mkdir(folder))
                return failed(folder);
            madeFolders << folder;
        }
        const QString path = questionFilePath(row.question.level, row.question.number);
        if (QFileInfo::exists(path))
            return failed(path);
        try {
            writeTextFile(path, row.question.fileText(), WriteMode::CreateOrReplace);
        } catch (const FileError&) {
            return failed(path);
        }
        written << path;
    }
    return {};
}

QString bankRowsSummary(const QList<BankRow>& rows)
{
    QMap<int16_t, QList<int16_t>> byLevel;
    for (const BankRow& row : rows)
        byLevel[row.question.level].append(row.question.number);
    QStringList levels;
    for (auto it = byLevel.cbegin(); it != byLevel.cend(); ++it)
        levels << QStringLiteral("L%1: %2").arg(it.key()).arg(numberRanges(it.value()));
    return levels.join(QStringLiteral("; "));
}
