#pragma once

#include "data/ElementLists.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace db
{
class Connection;
}

namespace results
{

// The chemical composition of one grade as the result windows show it under their grid: a
// panel of element cells in two halves side by side (the first half of the element list on the
// left, the rest on the right) and the notes to the composition.
class CompositionDetail
{
public:
    enum class Side { Left, Right };

    // elements: the element list of the database (`Udaje`); jazykData: the prefix of the
    // language columns ("", "sk_", "aj_", "nj_").
    CompositionDetail(const QStringList& elements, data::DatabaseKind kind, QString jazykData);

    int rowCount() const { return m_rows; }
    // Element symbol of a cell; empty past the end of the element list.
    QString element(int row, Side side) const;
    // Its value text as FormatComposition writes it; empty when the grade gives none.
    QString value(int row, Side side) const;
    // "Mn: note; ": every item ends with "; ".
    const QString& notes() const { return m_notes; }

    // Empties every value and the notes (a grade without a composition record).
    void clear();
    // Reads composition cisloInt from table (ocvse_ch, or a window's copy of its rows) and the
    // notes of its elements from ocvse_p. Number 0 means no composition. A value that cannot
    // be shown (decimals out of range, a column the table lacks) stays empty.
    void load(db::Connection& connection, const QString& table, int cisloInt);

private:
    int indexOf(int row, Side side) const;
    QString accompanyingElements(const QVariant& sign, const QVariant& single,
                                 const QVariant& total, const QVariant& decimals) const;
    QString elementNote(db::Connection& connection, const QVariant& noteNumber) const;

    QStringList m_elements;
    data::DatabaseKind m_kind;
    QString m_jazykData;
    int m_rows = 0;
    std::vector<QString> m_values; // one per element, in element order
    QString m_notes;
};

} // namespace results
