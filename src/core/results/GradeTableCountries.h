#pragma once

#include "data/ElementLists.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace results
{

// The countries of a grade table as items of the main window's country menu `mnuZeme`: the one
// item 0 for all countries, or items 1 … in menu order (ascending code, the order of the rows).
class GradeTableCountries
{
public:
    static GradeTableCountries all(data::DatabaseKind kind);
    // Unknown items are left out; none left means all countries.
    static GradeTableCountries ofItems(data::DatabaseKind kind, QList<int> items);
    // `ApplyCountryChoice`: the answer of the country dialog, "*" or "(zeme='AUT' OR …)".
    // Nothing for "!" (cancelled).
    static std::optional<GradeTableCountries> fromChoice(data::DatabaseKind kind,
                                                         const QString& pom);

    data::DatabaseKind kind() const { return m_kind; }
    bool isAll() const { return m_items == QList<int>{0}; }
    // The checked items of the country menu: {0} for all countries.
    const QList<int>& menuItems() const { return m_items; }
    // The codes shown, in menu order; empty for all countries.
    QStringList codes() const;
    // The chosen codes in the order of the rows; empty for all countries.
    QStringList codesInRowOrder() const;
    // "AUT,CZE", or text 145 "<Všechny země>".
    QString codesText() const;

    // The code of each country menu item, item 0 (all countries) empty.
    static QStringList menuCodes(data::DatabaseKind kind);

private:
    GradeTableCountries(data::DatabaseKind kind, QList<int> items)
        : m_kind(kind), m_items(std::move(items))
    {
    }

    data::DatabaseKind m_kind;
    QList<int> m_items;
};

} // namespace results
