/*
 * Recomputes on the client why a candidate got its accuracy grade. Each entered element that has
 * bounds at the tightest grade is judged by the tightest grade whose bounds contain the
 * candidate's stored range. The overall grade is the worst of these. explanationText then renders
 * the verdicts through the numbered localized texts.
 */
#include "equivalents/EquivalentExplanation.h"

#include "app/TextTable.h"
#include "equivalents/CompositionEntry.h"

#include <QStringList>

#include <algorithm>

namespace equivalents
{
namespace
{

const QString Dash = QStringLiteral("\u2013");

ElementVerdict verdictOf(const ElementEntry& entered, const StoredRange& stored)
{
    // The grade starts at WidestGrade + 1 and keeps that value, with no bounds, when no grade
    // admits the stored range.
    ElementVerdict verdict{entered.element, stored, WidestGrade + 1, std::nullopt, std::nullopt};
    for (int grade = TightestGrade; grade <= WidestGrade; ++grade) {
        const auto bounds = toleranceBounds(grade, entered);
        if (bounds && meetsBounds(*bounds, stored.minimum, stored.maximum)) {
            verdict.grade = grade;
            verdict.bounds = bounds;
            // At the tightest grade there is no tighter grade to miss, so missedBounds stays empty
            // and the text uses form 2551.
            if (grade > TightestGrade)
                verdict.missedBounds = toleranceBounds(grade - 1, entered);
            break;
        }
    }
    return verdict;
}

} // namespace

Explanation explainEquivalent(const CompositionEntry& entry, const StoredComposition& candidate)
{
    Explanation explanation;
    explanation.grade = TightestGrade;
    for (int i = 0; i < entry.rowCount(); ++i) {
        const ElementEntry& entered = entry.row(i);
        // Elements without bounds at the tightest grade are skipped. The index i still picks the
        // stored range, so candidate.ranges must follow the entry's row order, and a missing range
        // becomes a default StoredRange.
        if (!toleranceBounds(TightestGrade, entered))
            continue;
        const StoredRange stored = static_cast<size_t>(i) < candidate.ranges.size()
                                       ? candidate.ranges[static_cast<size_t>(i)]
                                       : StoredRange{};
        explanation.elements.push_back(verdictOf(entered, stored));
        // The grade starts at TightestGrade, so an entry with no judged element reports the
        // tightest grade.
        explanation.grade = std::max(explanation.grade, explanation.elements.back().grade);
    }
    // An element outside every grade (WidestGrade + 1) still caps the overall grade at
    // WidestGrade.
    explanation.grade = std::min(explanation.grade, WidestGrade);
    return explanation;
}

QString rangeText(double minimum, double maximum, int decimals)
{
    const QString low = storedLimitText(minimum, decimals);
    const QString high = storedLimitText(maximum, decimals);
    if (!low.isEmpty() && !high.isEmpty())
        return low + Dash + high;
    if (!low.isEmpty())
        return QStringLiteral("min ") + low;
    if (!high.isEmpty())
        return QStringLiteral("max ") + high;
    return app::txt(2554);
}

QString boundsText(const ToleranceBounds& bounds)
{
    return bounds.lower.text() + Dash + bounds.upper.text();
}

QString explanationText(const Explanation& explanation, QChar decimalMark)
{
    // Replaces every full stop, and is applied to both the range text and the bounds text.
    const auto marked = [decimalMark](QString number) {
        return number.replace(QLatin1Char('.'), decimalMark);
    };
    QStringList parts;
    for (const ElementVerdict& v : explanation.elements) {
        const QString range =
            marked(rangeText(v.stored.minimum, v.stored.maximum, v.stored.decimals));
        // Three forms follow: outside every grade, meeting the tightest grade, or missing grade -
        // 1 and meeting grade.
        if (!v.bounds)
            parts << app::txt(2553).arg(v.element, range).arg(WidestGrade);
        else if (!v.missedBounds)
            parts << app::txt(2551).arg(v.element, range);
        else
            parts << app::txt(2552)
                         .arg(v.element, range)
                         .arg(v.grade - 1)
                         .arg(marked(boundsText(*v.missedBounds)))
                         .arg(v.grade)
                         .arg(marked(boundsText(*v.bounds)));
    }
    return parts.join(QStringLiteral("; ")) + QStringLiteral(", ") +
           app::txt(2555).arg(explanation.grade);
}

} // namespace equivalents
