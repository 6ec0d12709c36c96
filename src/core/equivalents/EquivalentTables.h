#pragma once

#include <QString>

namespace db
{
class Connection;
}

namespace equivalents
{

// What the groups of a report of equivalents are made from.
struct PrintGroups {
    QString jazykData;
    // By composition: one group of the searched grade and its equivalents up to the accuracy
    // grade shown. By similarity: a group per source grade, closed by a separator row.
    bool composition = false;
    qint64 compositionSource = 0;
    int grade = 6;
};

// The working tables of one equivalents window, named with the workstation and the window
// number: the source grades (zekv3x1), the equivalents found for them (ekviv3x1) and the
// grades handed to a report (tisk3x1). Their indexes are named after their table, so two
// windows never meet on an index name.
class EquivalentTables
{
public:
    EquivalentTables(QString workstation, int window);

    const QString& sources() const { return m_sources; }
    const QString& found() const { return m_found; }
    const QString& print() const { return m_print; }
    // The index of the found table by source grade, and of the print table by group.
    QString foundIndex() const { return QStringLiteral("ix_") + m_found; }
    QString printIndex() const { return QStringLiteral("ix_") + m_print; }

    // Creates the empty found table of the similarity kind (an older one goes first). The
    // language columns carry the prefix jazykData.
    void createSimilarityTable(db::Connection& connection, const QString& jazykData) const;
    // Creates the empty print table (an older one goes first).
    void createPrintTable(db::Connection& connection, const QString& jazykData) const;
    // The index of the found table by source grade, country and key, which the grid reads by.
    void indexFoundTable(db::Connection& connection) const;
    void indexPrintTable(db::Connection& connection) const;
    // Makes the print table anew from the found grades: each group has its source grade
    // first, then its equivalents, then (by similarity) its separator row; the order of a
    // report of it is printOrder().
    void fillPrintTable(db::Connection& connection, const PrintGroups& groups) const;
    static QString printOrder() { return QStringLiteral("klicek,poradi,zeme,key_int"); }
    // Drops the found and the print table; each step on its own.
    void dropResults(db::Connection& connection) const;

private:
    QString m_sources;
    QString m_found;
    QString m_print;
};

} // namespace equivalents
