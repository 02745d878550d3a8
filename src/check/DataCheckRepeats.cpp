// The data checker's look for repeats in the question bank, the faults an author makes
// most when a bank grows: a question copied into a second file, an answer written twice.

#include "DataCheckReport.h"
#include "formats/QuestionBank.h"

#include <array>

namespace {

/// A text as a reader takes it in: without the case of its letters and with every run
/// of blanks as one space, none at the ends.
QString looseText(const QString& text)
{
    return text.simplified().toCaseFolded();
}

/// Whether the warnings about the correct answer already name this answer: it is the
/// correct answer, or differs from it only in case and blanks at its ends.
bool namedWithTheCorrectAnswer(const QString& answer, const QString& correct)
{
    return answer == correct || answer.trimmed().compare(correct.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

void warnAboutRepeats(DataCheckReport& report, const QString& path, const Question& question)
{
    const QString key = looseText(question.QuestText);
    if (const auto seen = report.questionsSeen().constFind(key); seen != report.questionsSeen().cend())
        report.warning(path, 1,
            QStringLiteral("вопрос повторяет вопрос из %1 (строка 1): кто его уже видел, знает ответ").arg(*seen));
    else
        report.questionsSeen().insert(key, path);

    const std::array<QString, 4> answers { question.AnsText1, question.AnsText2, question.AnsText3, question.AnsText4 };
    for (int later = 1; later < 4; ++later) {
        for (int earlier = 0; earlier < later; ++earlier) {
            if (looseText(answers[earlier]) != looseText(answers[later]))
                continue;
            if (namedWithTheCorrectAnswer(answers[earlier], question.TrueAnsText)
                && namedWithTheCorrectAnswer(answers[later], question.TrueAnsText))
                break;
            report.warning(path, later + 2,
                QStringLiteral("ответ «%1» повторяет ответ в строке %2: у вопроса должно быть четыре "
                               "разных ответа")
                    .arg(answers[later])
                    .arg(earlier + 2));
            break;
        }
    }
}
