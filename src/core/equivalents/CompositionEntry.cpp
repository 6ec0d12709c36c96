/*
 * Keeps one row per element with its limits exactly as typed, and reads them through leadingNumber
 * and limitValue. These take the number at the start of a cell and accept a comma or a dot as the
 * decimal separator. Cells without a leading number, such as "abc", count as not given in isEmpty
 * and in the minimum-above-maximum check.
 */
#include "equivalents/CompositionEntry.h"

#include <QRegularExpression>

namespace equivalents
{

CompositionEntry::CompositionEntry(const QStringList& elements)
{
    m_rows.reserve(static_cast<size_t>(elements.size()));
    for (const QString& e : elements)
        m_rows.push_back({e, QString(), QString()});
}

int CompositionEntry::rowOf(const QString& element) const
{
    for (int i = 0; i < rowCount(); ++i) {
        // Matches case-insensitively and returns the first such row, or -1 when the element is not
        // listed.
        if (m_rows[static_cast<size_t>(i)].element.compare(element, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString CompositionEntry::limit(int row, LimitColumn column) const
{
    // An out-of-range row throws std::out_of_range from at.
    const ElementEntry& e = m_rows.at(static_cast<size_t>(row));
    return column == LimitColumn::Minimum ? e.minimum : e.maximum;
}

void CompositionEntry::setLimit(int row, LimitColumn column, const QString& typed)
{
    ElementEntry& e = m_rows.at(static_cast<size_t>(row));
    (column == LimitColumn::Minimum ? e.minimum : e.maximum) = typed;
}

void CompositionEntry::reset()
{
    for (ElementEntry& e : m_rows) {
        e.minimum.clear();
        e.maximum.clear();
    }
}

void CompositionEntry::dropLoneCommas()
{
    for (ElementEntry& e : m_rows) {
        for (QString* cell : {&e.minimum, &e.maximum}) {
            if (cell->trimmed() == QLatin1String(","))
                cell->clear();
        }
    }
}

bool CompositionEntry::isEmpty() const
{
    for (const ElementEntry& e : m_rows) {
        // Only the presence of a number is tested, so a typed 0 makes the entry non-empty.
        if (limitValue(e.minimum) || limitValue(e.maximum))
            return false;
    }
    return true;
}

bool CompositionEntry::minimumExceedsMaximum(int row) const
{
    const ElementEntry& e = m_rows.at(static_cast<size_t>(row));
    const auto minimum = limitValue(e.minimum);
    const auto maximum = limitValue(e.maximum);
    // Both cells must hold a number; a lone limit never counts as a conflict.
    return minimum && maximum && *minimum > *maximum;
}

int CompositionEntry::firstRowWithMinimumAboveMaximum() const
{
    for (int i = 0; i < rowCount(); ++i) {
        if (minimumExceedsMaximum(i))
            return i;
    }
    return -1;
}

QString leadingNumber(const QString& typed)
{
    // "  12,5 %" yields "12,5"; ".5" yields "0,5"; "7." yields "7"; "abc" yields empty.
    static const QRegularExpression number(QStringLiteral("^\\s*([0-9]*)([,.]([0-9]*))?"));
    const QRegularExpressionMatch m = number.match(typed);
    const QString whole = m.captured(1);
    const QString fraction = m.captured(3);
    if (whole.isEmpty() && fraction.isEmpty())
        return {};
    QString text = whole.isEmpty() ? QStringLiteral("0") : whole;
    if (!fraction.isEmpty())
        text += QLatin1Char(',') + fraction;
    return text;
}

std::optional<double> limitValue(const QString& typed)
{
    QString text = leadingNumber(typed);
    if (text.isEmpty())
        return std::nullopt;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return text.toDouble();
}

} // namespace equivalents
