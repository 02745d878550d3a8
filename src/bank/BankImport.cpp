// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BankImport.h"

#include "formats/DataFolderOverride.h"
#include "formats/FileErrors.h"
#include "formats/QuestionBank.h"
#include "formats/TextFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr BankColumn kAnswerColumns[4]
    = { BankColumn::Answer1, BankColumn::Answer2, BankColumn::Answer3, BankColumn::Answer4 };

bool isBlank(const QString& field)
{
    return field.trimmed().isEmpty();
}

/// Whether windows-1251 has a byte for a character: the characters of its upper half
/// are looked up in a table made once, so a cell of millions of characters is checked
/// in one pass.
bool inCodePage(char32_t c)
{
    static const QSet<char32_t> upperHalf = [] {
        QSet<char32_t> characters;
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            const QString decoded = decodeCp1251(QByteArray(1, static_cast<char>(byte)));
            if (decoded.size() == 1 && decoded[0] != QChar::ReplacementCharacter)
                characters.insert(decoded[0].unicode());
        }
        return characters;
    }();
    return c < 0x80 || upperHalf.contains(c);
}

/// The first character of a field that a question file cannot hold, as a problem text;
/// empty when there is none.
QString unfitCharacter(const QString& field, const QString& column)
{
    if (field.contains(u'\n'))
        return QStringLiteral("в поле «%1» перевод строки внутри ячейки: в файле вопроса каждое поле занимает одну "
                              "строку")
            .arg(column);
    const QChar* const text = field.constData();
    const qsizetype size = field.size();
    for (qsizetype i = 0; i < size; ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < size && text[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
        // Control characters pass the code page (a zero byte, a tab, 0x98) but break the
        // six lines of the file or show as nothing in the game.
        if (QChar::category(c) == QChar::Other_Control)
            return QStringLiteral("в поле «%1» управляющий символ U+%2: в файле вопроса его быть не должно")
                .arg(column)
                .arg(static_cast<uint>(c), 4, 16, QChar(u'0'));
        if (!inCodePage(c)) {
            // Not QString::fromUcs4, which drops a byte-order mark U+FEFF as if it began a text.
            const QString character = QStringView(QChar::fromUcs4(c)).toString();
            return QStringLiteral("в поле «%1» символ «%2», которого нет в кодировке windows-1251: игра не сможет его "
                                  "показать")
                .arg(column, character);
        }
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
        // One byte a character in the code page, and CR LF after each of the six lines.
        qsizetype fileSize = 0;
        for (const QString& line : fields.mid(static_cast<int>(BankColumn::Question)))
            fileSize += line.size() + 2;
        if (rowFine && fileSize > fileLimits::kQuestion) {
            error(QStringLiteral("файл вопроса из этой строки занял бы %1 байт, а игра читает файлы вопросов не больше "
                                 "%2 байт (1 МиБ) и считает больший испорченным")
                      .arg(fileSize)
                      .arg(fileLimits::kQuestion));
            rowFine = false;
        }
        return rowFine ? std::optional<BankRow>(row) : std::nullopt;
    }

private:
    std::optional<int16_t> checkLevel(const QString& text)
    {
        // A whole number too large for the game's 16 bits is a level the game lacks, as
        // any other beyond the limit is.
        static const QRegularExpression wholeNumber(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
        if (!wholeNumber.match(text).hasMatch()) {
            error(QStringLiteral("уровень «%1» — не целое число").arg(text));
            return std::nullopt;
        }
        const QString digits = text.trimmed().remove(u'+');
        bool inRange = false;
        const int level = digits.toInt(&inRange);
        if (!inRange || level < 1 || level >= m_limit) {
            error(QStringLiteral("уровня %1 в игре нет: предел вопросов в system/mx.bt — %2, игра задаёт уровни 1–%3")
                      .arg(inRange ? QString::number(level) : digits)
                      .arg(m_limit)
                      .arg(m_limit - 1));
            return std::nullopt;
        }
        return static_cast<int16_t>(level);
    }

    void error(const QString& text) { m_problems.append({ DataProblem::Severity::Error, m_csvName, m_line, text }); }

    QString m_csvName;
    int16_t m_limit = 0;
    QList<DataProblem>& m_problems;
    int m_line = 0;
};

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

QStringList bankRowFaults(const QStringList& fields, int16_t limit)
{
    QList<DataProblem> problems;
    RowChecker checker(QString(), limit, problems);
    checker.check({ 0, fields });
    QStringList faults;
    for (const DataProblem& problem : problems)
        faults << problem.text;
    return faults;
}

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

bool numberBankRows(
    QList<BankRow>& rows, const QString& dataFolder, const QString& csvName, QList<DataProblem>& problems)
{
    const DataFolderOverride pathsHere(dataFolder);
    const qsizetype problemsBefore = problems.size();
    QMap<int16_t, QSet<int16_t>> taken;
    QMap<int16_t, int> nextTry;
    for (BankRow& row : rows) {
        const int16_t level = row.question.level;
        if (!taken.contains(level)) {
            const QList<int16_t> numbers = questionFileNumbers(questionFolderPath(level));
            taken.insert(level, QSet<int16_t>(numbers.begin(), numbers.end()));
            nextTry.insert(level, 1);
        }
        // Counted wide: the numbers of a level end at 32767, the largest the game opens.
        int& number = nextTry[level];
        while (number <= kMaxQuestionNumber && taken[level].contains(static_cast<int16_t>(number)))
            ++number;
        if (number > kMaxQuestionNumber) {
            problems.append({ DataProblem::Severity::Error, csvName, row.line,
                QStringLiteral("в уровне %1 не осталось свободного номера: в папке уровня бывает не больше %2 файлов "
                               "вопросов (1.qs–%2.qs)")
                    .arg(level)
                    .arg(kMaxQuestionNumber) });
            continue;
        }
        row.question.number = static_cast<int16_t>(number);
        taken[level].insert(row.question.number);
    }
    return problems.size() == problemsBefore;
}

namespace {

const QString kStagingName = QStringLiteral(".viktorina-import");
const QString kReadyMark = QStringLiteral(".ready");

/// Where a staged file goes: the same path under the data folder as under the staging
/// folder.
QString bankPathOf(const QString& dataFolder, const QString& staging, const QString& staged)
{
    return dataFolder + u'/' + QDir(staging).relativeFilePath(staged);
}

/// Makes the missing folders on the way to a file of the data folder, outermost first,
/// and adds them to made. Returns the folder that cannot be made; empty when all are there.
QString makeFoldersFor(const QString& dataFolder, const QString& path, QStringList& made)
{
    QStringList missing;
    for (QString folder = QFileInfo(path).absolutePath(); folder.size() > dataFolder.size();
         folder = QFileInfo(folder).absolutePath()) {
        if (QFileInfo(folder).isDir())
            break;
        missing.prepend(folder);
    }
    for (const QString& folder : missing) {
        if (!QDir().mkdir(folder))
            return folder;
        made << folder;
    }
    return {};
}

/// Moves a file to a name that must still be free, in one step that fails when a file
/// of that name is there (made by anyone, at any moment before).
bool moveWithoutReplacing(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the call: a new link fails just as well when the name is taken.
    return ::link(source.constData(), target.constData()) == 0 && ::unlink(source.constData()) == 0;
}

/// The question files staged under a staging folder, in a fixed order.
QStringList stagedFiles(const QString& staging)
{
    QStringList files;
    QDirIterator it(staging + QStringLiteral("/questions"), { QStringLiteral("*.qs") }, QDir::Files | QDir::Hidden,
        QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

} // namespace

QString importStagingPath(const QString& dataFolder)
{
    return dataFolder + u'/' + kStagingName;
}

StaleImport finishStaleImport(const QString& dataFolder)
{
    const QString staging = importStagingPath(dataFolder);
    const QFileInfo info(staging);
    if (!info.exists() && !info.isSymLink())
        return StaleImport::None;
    if (info.isDir() && !info.isSymLink() && QFileInfo::exists(staging + u'/' + kReadyMark)) {
        // Every file of that import had been staged and was being moved in: the moves
        // are finished, so the table arrives whole.
        for (const QString& staged : stagedFiles(staging)) {
            const QString target = bankPathOf(dataFolder, staging, staged);
            QStringList made;
            if (makeFoldersFor(dataFolder, target, made).isEmpty())
                moveWithoutReplacing(staged, target);
        }
        QDir(staging).removeRecursively();
        return StaleImport::Completed;
    }
    // Interrupted while staging: none of it had reached the bank.
    if (info.isDir() && !info.isSymLink())
        QDir(staging).removeRecursively();
    else
        QFile::remove(staging);
    return StaleImport::Removed;
}

BankWrite writeBankRows(const QList<BankRow>& rows, const QString& dataFolder, const std::function<bool()>& interrupted)
{
    const DataFolderOverride pathsHere(dataFolder);
    const QString staging = importStagingPath(dataFolder);
    const auto stopped = [&] { return interrupted && interrupted(); };
    BankWrite result;

    // First every file is written into the staging folder, which the game never reads:
    // a stop or a failure there leaves the bank as it was.
    QStringList staged;
    const auto dropStaging = [&] { QDir(staging).removeRecursively(); };
    if (!QDir().mkdir(staging)) {
        result.failedPath = staging;
        return result;
    }
    for (const BankRow& row : rows) {
        if (stopped()) {
            dropStaging();
            result.interrupted = true;
            return result;
        }
        const QString target = questionFilePath(row.question.level, row.question.number);
        const QString path = staging + u'/' + QDir(dataFolder).relativeFilePath(target);
        try {
            if (!QDir().mkpath(QFileInfo(path).absolutePath()))
                throw FileError(path);
            writeTextFile(path, row.question.fileText(), WriteMode::CreateOrReplace);
        } catch (const FileError&) {
            dropStaging();
            result.failedPath = path;
            return result;
        }
        staged << path;
    }
    if (stopped()) {
        dropStaging();
        result.interrupted = true;
        return result;
    }
    // From the mark on, a run cut off by a kill is finished by the next one.
    try {
        writeTextFile(staging + u'/' + kReadyMark, QString(), WriteMode::CreateOrReplace);
    } catch (const FileError&) {
        dropStaging();
        result.failedPath = staging + u'/' + kReadyMark;
        return result;
    }

    // Then each is moved into its level folder. A move never replaces a file: a file
    // that appeared at that number meanwhile stops the import, and what was moved goes
    // back out.
    QStringList moved;
    QStringList madeFolders;
    const auto undo = [&] {
        for (const QString& file : moved)
            QFile::remove(file);
        for (auto it = madeFolders.crbegin(); it != madeFolders.crend(); ++it)
            QDir().rmdir(*it);
        dropStaging();
    };
    for (const QString& path : staged) {
        if (stopped()) {
            undo();
            result.interrupted = true;
            return result;
        }
        const QString target = bankPathOf(dataFolder, staging, path);
        if (const QString folder = makeFoldersFor(dataFolder, target, madeFolders); !folder.isEmpty()) {
            undo();
            result.failedPath = folder;
            return result;
        }
        if (!moveWithoutReplacing(path, target)) {
            undo();
            result.failedPath = target;
            return result;
        }
        moved << target;
    }
    dropStaging();
    return result;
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
