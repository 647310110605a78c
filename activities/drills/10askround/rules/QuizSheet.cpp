/*
 * Holds the written quiz's rules: how an answer is compared, the question label, the order in
 * which Enter moves between boxes, and the grading state of QuizSheet. A sheet needs at least one
 * question. startGrading opens grading once only, and gradeNext then grades rows in order,
 * counting right answers until the last row turns grading_ off. sheetDate prints the date in a
 * fixed pattern with Spanish or C-locale month names.
 */
#include "activities/drills/10askround/rules/QuizSheet.h"

#include "platform/ui/TextCase.h"

#include <QLocale>

#include <stdexcept>

namespace askround {

bool answerIsRight(const QString& answer, const QString& phrase)
{
    return platform::ui::ucase(answer.trimmed()) == platform::ui::ucase(phrase.trimmed());
}

QString questionText(int index, const QString& translation)
{
    return QStringLiteral("%1. %2").arg(index + 1).arg(translation);
}

// Wraps: boxAfter(2, 3) is 0 and boxAfter(0, 1) is 0; a count of 0 also gives 0.
int boxAfter(int index, int count) { return count > 0 ? (index + 1) % count : 0; }

QuizSheet::QuizSheet(std::vector<QuizQuestion> questions) : questions_(std::move(questions))
{
    // A sheet is never empty, so percent() never divides by zero.
    if (questions_.empty())
        throw std::invalid_argument("a quiz needs at least one phrase");
}

bool QuizSheet::startGrading()
{
    // checked_ is never reset, so a second call returns false even after every row is graded.
    if (checked_)
        return false;
    checked_ = true;
    grading_ = true;
    return true;
}

std::optional<GradedRow> QuizSheet::gradeNext(const QString& answer)
{
    if (!grading_ || finished())
        return std::nullopt;
    // Rows are graded strictly in order; the caller must pass the answer for row nextRow().
    GradedRow graded{gradeRow_, answerIsRight(answer, questions_.at(gradeRow_).phrase)};
    right_ += graded.right;
    ++gradeRow_;
    if (finished())
        grading_ = false;
    return graded;
}

// Integer division truncates: 7 right of 9 gives 700 / 9 = 77.
int QuizSheet::percent() const { return right_ * 100 / count(); }

}  // namespace askround

namespace askround {

QString sheetDate(const QDate& date, edition::InterfaceLanguage interfaceLanguage)
{
    // The C locale gives English month abbreviations whatever the system locale is.
    const QLocale months = interfaceLanguage == edition::InterfaceLanguage::Spanish
                               ? QLocale(QLocale::Spanish, QLocale::Spain)
                               : QLocale::c();
    return months.toString(date, QStringLiteral("MMM/dd/yyyy"));
}

}  // namespace askround
