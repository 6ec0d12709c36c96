#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace equivalents
{

// The two limit columns of a composition entry; the element column before them is fixed.
enum class LimitColumn { Minimum = 1, Maximum = 2 };

// What the user entered for one element: the limits exactly as typed (decimal comma), empty
// when not given.
struct ElementEntry {
    QString element;
    QString minimum;
    QString maximum;
};

// A chemical composition being entered: one row per element of the database kind, in the
// order of its element list.
class CompositionEntry
{
public:
    explicit CompositionEntry(const QStringList& elements);

    int rowCount() const { return static_cast<int>(m_rows.size()); }
    const ElementEntry& row(int index) const { return m_rows.at(static_cast<size_t>(index)); }
    const std::vector<ElementEntry>& rows() const { return m_rows; }
    // The row of an element symbol (case ignored); -1 when the database has no such element.
    int rowOf(const QString& element) const;

    QString limit(int row, LimitColumn column) const;
    void setLimit(int row, LimitColumn column, const QString& typed);

    // Empties every Min and Max cell.
    void reset();
    // A cell holding only "," counts as empty.
    void dropLoneCommas();
    // True when no limit is given at all.
    bool isEmpty() const;
    // True when both limits of the row are given and the minimum is above the maximum.
    bool minimumExceedsMaximum(int row) const;
    // The first such row, or -1.
    int firstRowWithMinimumAboveMaximum() const;

private:
    std::vector<ElementEntry> m_rows;
};

// The leading number of a typed limit with a decimal comma and nothing after it: "12,5x" is
// "12,5", "12," is "12", ",5" is "0,5"; empty when the text does not start with a number.
QString leadingNumber(const QString& typed);

// The number a typed limit stands for: its leading number, the decimal comma read as a point
// ("12,5" is 12.5, "12," is 12, "," is none).
std::optional<double> limitValue(const QString& typed);

} // namespace equivalents
