/*
 * Creates the program's own tables, index and view in a database when they are missing. It also
 * checks that the grade tables exist, resets India's country rows, tests the right to make views
 * and tells the program's own object names apart from data. Each ensure function asks the
 * catalogue first and issues its CREATE only when the object is absent, so calling the ensure
 * functions again on a prepared database adds nothing. Column types come from the connection's
 * dialect, so one text serves both backends.
 */
#include "data/SystemSchema.h"

#include "data/SimilarityCodeIndex.h"
#include "data/TrigramIndex.h"
#include "data/WorkingObjects.h"
#include "db/Catalog.h"
#include "db/Connection.h"
#include "db/Dialect.h"

#include <algorithm>

namespace data::schema
{
namespace
{

// Catalog compares names case-insensitively, so a table of the same name in other letter case
// counts as present and is left as it is.
void createTableUnlessExists(db::Connection& c, const QString& name, const QString& columns)
{
    if (db::Catalog(c).tableExists(name))
        return;
    c.execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(name, columns));
}

} // namespace

void ensureMarksTable(db::Connection& c)
{
    // %1 is the dialect's integer type, used for both key_int and frm, and %2 is its flag type.
    createTableUnlessExists(c, QStringLiteral("Oznacen"),
                            QStringLiteral("key_int %1, UserID varchar(15), frm %1, "
                                           "NazevTab varchar(25), Ozn %2")
                                .arg(c.dialect().integerType(), c.dialect().flagType()));
    // Every statement on marks names one window's table; a table marked all through holds a
    // million of them.
    c.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS ix_oznacen_okno ON Oznacen "
                             "(UserID, frm, NazevTab, key_int)"));
}

void ensureWorkstationTable(db::Connection& c)
{
    createTableUnlessExists(c, QStringLiteral("Prihlaseni"),
                            QStringLiteral("Id %1, HostName VARCHAR(128) NOT NULL, "
                                           "ProgramName VARCHAR(128) NOT NULL, "
                                           "CONSTRAINT Zakladni_Prihlaseni PRIMARY KEY (Id)")
                                .arg(c.dialect().integerType()));
}

void ensureVersionTable(db::Connection& c)
{
    createTableUnlessExists(c, QStringLiteral("ver"), QStringLiteral("ver VARCHAR(50)"));
}

void ensureUpdatesTable(db::Connection& c)
{
    createTableUnlessExists(c, QStringLiteral("AktualHotovo"),
                            QStringLiteral("Provedeno CHAR(7) NOT NULL, "
                                           "CONSTRAINT AktualHotovo_Zem PRIMARY KEY (Provedeno)"));
}

QString gradesWithCompositionSelect(DatabaseKind kind)
{
    QString sql = QStringLiteral("SELECT vse.zeme, vse.norma, vse.norma_hl, vse.znacka, vse.znac, "
                                 "vse.wer, vse.mat, vse.cislo_int, vse.key_int");
    // Each element of the kind adds one pair of limit columns; for example, an element "Cr" adds
    // ", ocvse_ch.cr_min, ocvse_ch.cr_max".
    for (const QString& element : elementList(kind)) {
        const QString e = element.toLower();
        sql += QStringLiteral(", ocvse_ch.%1_min, ocvse_ch.%1_max").arg(e);
    }
    // The left outer join keeps grades that have no composition row; their limits come back NULL.
    sql +=
        QStringLiteral(" FROM vse LEFT OUTER JOIN ocvse_ch ON vse.cislo_int = ocvse_ch.cislo_int");
    return sql;
}

void ensureGradesWithComposition(db::Connection& c, DatabaseKind kind)
{
    // An existing view is kept even if it was built for another element list, because its
    // statement is never compared.
    if (db::Catalog(c).viewExists(QStringLiteral("vsewithchs")))
        return;
    c.execute(QStringLiteral("CREATE VIEW vsewithchs AS ") + gradesWithCompositionSelect(kind));
}

QString missingGradeTable(db::Connection& c)
{
    const db::Catalog catalog(c);
    // vse is checked before ocvse_ch, so when both are missing the result names vse. A view of
    // either name is accepted as well as a table.
    for (const char* table : {"vse", "ocvse_ch"}) {
        const QString name = QLatin1String(table);
        if (!catalog.tableExists(name) && !catalog.viewExists(name))
            return name;
    }
    return {};
}

void repairIndiaRows(db::Connection& c)
{
    // Deleting every IND row before the two inserts leaves exactly those two rows, however many
    // there were, duplicates included. The three statements open no transaction of their own, so a
    // caller that needs all or nothing opens one.
    c.execute(QStringLiteral("DELETE FROM zeme WHERE zeme = 'IND'"));
    c.execute(QStringLiteral("INSERT INTO zeme (zeme, druh) VALUES ('IND', NULL)"));
    c.execute(QStringLiteral("INSERT INTO zeme (zeme, druh) VALUES ('IND', 'IS')"));
}

void checkViewRights(db::Connection& c, const QString& workstation)
{
    // A view of the workstation's own: two workstations logging in at once would otherwise
    // both make the same one, and the second login would fail.
    const auto& d = c.dialect();
    // toInt gives 0 for a workstation text that is not a number, so "12" yields tmpView12 and any
    // non-numeric text yields tmpView0.
    const QString view = QStringLiteral("tmpView") + QString::number(workstation.toInt());
    // Dropping first clears a view left by an earlier check that failed midway, and dropping
    // afterwards leaves nothing behind. Any refusal is thrown as DbError from execute to the
    // caller.
    c.execute(d.dropViewIfExists(view));
    c.execute(QStringLiteral("CREATE VIEW %1 AS SELECT * FROM Prihlaseni").arg(view));
    c.execute(d.dropViewIfExists(view));
}

bool isProgramObjectName(const QString& name)
{
    const QStringList own = {QStringLiteral("ix_oznacen_okno"), gradeKeyIndexName(),
                             trigramServerIndexName(), similarityCodeServerIndexName()};
    // The embedded text indexes' shadow tables and triggers carry their table's name first.
    const QStringList ownPrefixes = {trigramTableName(), similarityCodeTableName()};
    // Names are compared case-insensitively, as the catalogue compares them.
    if (own.contains(name, Qt::CaseInsensitive) || isWorkingObjectName(name))
        return true;
    // A prefix match catches the full-text table itself as well as its shadow tables and triggers,
    // for example any name beginning with the trigram table's name.
    return std::any_of(ownPrefixes.begin(), ownPrefixes.end(), [&](const QString& prefix) {
        return name.startsWith(prefix, Qt::CaseInsensitive);
    });
}

} // namespace data::schema
