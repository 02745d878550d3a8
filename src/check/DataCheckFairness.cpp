// The data checker's look for unfair questions that a program can see: a question that
// gives its correct answer away, and answers that do not all take the question's form.

#include "DataCheckReport.h"
#include "formats/QuestionBank.h"

#include <QRegularExpression>
#include <QSet>
#include <array>

namespace {

// How long the start is by which two words count as one: Russian words change their
// endings ("Волга", "Волге", "волжский" does not), so the start stands for the root.
constexpr int kStemLength = 5;

/// A text with the case of its letters and the difference of ё and е taken away.
QString looseLetters(const QString& text)
{
    QString loose = text.toCaseFolded();
    loose.replace(u'ё', u'е');
    return loose;
}

/// The starts of the words of five letters or more of a text: each run of letters is a word.
QSet<QString> wordStems(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("\\p{L}+"));
    QSet<QString> stems;
    for (const QRegularExpressionMatch& match : word.globalMatch(looseLetters(text))) {
        if (match.capturedLength() >= kStemLength)
            stems.insert(match.captured().left(kStemLength));
    }
    return stems;
}

/// The word of the question that an answer's word starts like, or the empty text.
QString sharedWord(const QString& question, const QSet<QString>& answerStems)
{
    static const QRegularExpression word(QStringLiteral("\\p{L}+"));
    for (const QRegularExpressionMatch& match : word.globalMatch(question)) {
        const QString text = match.captured();
        if (text.size() >= kStemLength && answerStems.contains(looseLetters(text).left(kStemLength)))
            return text;
    }
    return QString();
}

/// Whether an answer starts with a preposition followed by more words ("В Египте").
bool startsWithPreposition(const QString& answer)
{
    static const QSet<QString> prepositions {
        QStringLiteral("в"), QStringLiteral("во"), QStringLiteral("на"), QStringLiteral("у"), QStringLiteral("с"),
        QStringLiteral("со"), QStringLiteral("к"), QStringLiteral("ко"), QStringLiteral("из"), QStringLiteral("от"),
        QStringLiteral("до"), QStringLiteral("по"), QStringLiteral("за"), QStringLiteral("под"), QStringLiteral("над"),
        QStringLiteral("при"), QStringLiteral("о"), QStringLiteral("об"), QStringLiteral("обо"), QStringLiteral("про"),
        QStringLiteral("через"), QStringLiteral("для"), QStringLiteral("без"), QStringLiteral("перед"),
        QStringLiteral("между"), QStringLiteral("около"), QStringLiteral("возле"), QStringLiteral("после"),
        QStringLiteral("среди"), QStringLiteral("из-за"), QStringLiteral("из-под"), QStringLiteral("сквозь"),
        QStringLiteral("вдоль"), QStringLiteral("мимо"), QStringLiteral("против"), QStringLiteral("вокруг"),
    };
    const QStringList words = answer.split(u' ', Qt::SkipEmptyParts);
    return words.size() > 1 && prepositions.contains(looseLetters(words.first()));
}

} // namespace

void warnAboutUnfairAnswers(DataCheckReport& report, const QString& path, const Question& question)
{
    const std::array<QString, 4> answers { question.AnsText1, question.AnsText2, question.AnsText3, question.AnsText4 };
    const QSet<QString> questionStems = wordStems(question.QuestText);

    // A giveaway: the correct answer shares a word's start with the question, and no other
    // answer does, so a player who only looks for the question's words finds it.
    int correctLine = 0;
    bool otherShares = false;
    for (int i = 0; i < 4; ++i) {
        const bool shares = wordStems(answers[i]).intersects(questionStems);
        if (answers[i] == question.TrueAnsText) {
            if (correctLine == 0 && shares)
                correctLine = i + 2;
        } else if (shares) {
            otherShares = true;
        }
    }
    if (correctLine != 0 && !otherShares)
        report.warning(path, correctLine,
            QStringLiteral("правильный ответ «%1» подсказан вопросом: в вопросе есть слово «%2» с тем же началом, а "
                           "ни у одного другого ответа такого слова нет")
                .arg(question.TrueAnsText, sharedWord(question.QuestText, wordStems(question.TrueAnsText))));

    // Answers in two forms: "В Египте" beside "Китай" tells the player which one fits.
    QStringList withPreposition;
    QStringList without;
    for (int i = 0; i < 4; ++i)
        (startsWithPreposition(answers[i]) ? withPreposition : without) << QString::number(i + 2);
    if (!withPreposition.isEmpty() && !without.isEmpty())
        report.warning(path, 2,
            QStringLiteral("ответы в строках %1 начинаются с предлога, а в строках %2 — нет: все четыре ответа должны "
                           "отвечать на вопрос в одной форме")
                .arg(withPreposition.join(QStringLiteral(", ")), without.join(QStringLiteral(", "))));
}
