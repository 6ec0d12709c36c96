/*
 * Checks how the working tables and views of a workstation's windows are named and recognised, and
 * that DropWorkingObjects removes only one workstation's leftovers. workingName, historyViewName,
 * markedTableName and printViewName compose the names, and tableNameOf maps each name back to its
 * table. isWorkingObjectOf decides from a name alone whether it belongs to a workstation, and the
 * drop test runs on both backends against real tables and views.
 */
#include "data/WorkingObjects.h"
#include "db/Catalog.h"
#include "support/TestDatabase.h"

namespace
{

TEST(WorkingObjectNames, KeepWorkstationAndWindowApart)
{
    // A name is the prefix, the workstation, 'x' and the window number.
    EXPECT_EQ(data::workingName(QStringLiteral("pracovni"), QStringLiteral("3"), 1),
              QStringLiteral("pracovni3x1"));
    // The 'x' keeps workstation and window apart: workstation 1, window 12 gives 'tisk1x12', and
    // workstation 11, window 2 gives 'tisk11x2'.
    EXPECT_NE(data::workingName(QStringLiteral("tisk"), QStringLiteral("1"), 12),
              data::workingName(QStringLiteral("tisk"), QStringLiteral("11"), 2));
    EXPECT_EQ(data::historyViewName(QStringLiteral("pracovni3x1"), 2),
              QStringLiteral("pracovni3x1_2"));
    EXPECT_EQ(data::markedTableName(QStringLiteral("pracovni3x1")),
              QStringLiteral("pracovni3x1_Ozn"));
    // Print views put '_' after the prefix. tableNameOf keeps such a name whole, but strips a '_'
    // suffix of digits or 'Ozn' from other names.
    EXPECT_EQ(data::printViewName(QStringLiteral("3"), 1), QStringLiteral("tisk_3x1"));
    struct Case {
        const char* name;
        const char* table;
    };
    const Case cases[] = {{"pracovni3x1_2", "pracovni3x1"},
                          {"pracovni3x1_Ozn", "pracovni3x1"},
                          {"pracovni3x1", "pracovni3x1"},
                          {"tisk_3x1", "tisk_3x1"}};
    for (const Case& c : cases)
        EXPECT_EQ(data::tableNameOf(QString::fromLatin1(c.name)), QString::fromLatin1(c.table))
            << c.name;
}

TEST(WorkingObjectNames, LeftoversOfOneWorkstationOnly)
{
    struct Case {
        const char* name;
        bool ofWorkstation1;
    };
    // Matching ignores case. It needs a known prefix, the exact workstation, 'x', a window number
    // and optionally '_' with digits or 'Ozn', so workstation 1 must not match names of 11 or 12.
    const Case cases[] = {{"pracovni1x1", true},
                          {"pracovni1x12_3", true},
                          {"PRACOVNI1X2_OZN", true},
                          {"tisk_1x4", true},
                          {"chshled1x2", true},
                          {"vse1x3", true},
                          {"practm1x1_10", true},
                          {"pracovni11x2", false},
                          {"pracovni12x1", false},
                          {"A13_Start", false},
                          {"vse", false},
                          {"ocvse_ch", false},
                          {"pracovni1x", false},
                          {"pracovni1x1_abc", false},
                          {"mojetab1x1", false},
                          {"pracovni1x1_2x", false}};
    for (const Case& c : cases)
        EXPECT_EQ(data::isWorkingObjectOf(QString::fromLatin1(c.name), QStringLiteral("1")),
                  c.ofWorkstation1)
            << c.name;
    // The workstation is matched as literal text, so a regular-expression string matches nothing.
    EXPECT_FALSE(data::isWorkingObjectOf(QStringLiteral("pracovni1x1"), QStringLiteral("1|.*")));
}

class DropWorkingObjectsTest : public testsupport::BothBackends
{
};

TEST_P(DropWorkingObjectsTest, DropsThisWorkstationsLeftoversViewsFirst)
{
    auto& c = *connection;
    // Of these, pracovni1x1, chshled1x2 and pracovni1x1_Ozn belong to workstation 1; the others
    // must survive.
    const QStringList tables = {QStringLiteral("vse"),         QStringLiteral("A13_Start"),
                                QStringLiteral("pracovni1x1"), QStringLiteral("pracovni11x1"),
                                QStringLiteral("chshled1x2"),  QStringLiteral("pracovni1x1_Ozn")};
    for (const QString& t : tables)
        c.execute(QStringLiteral("CREATE TABLE %1 (key_int integer)").arg(t));
    // A chain of views in which each depends on the one below and, at the bottom, on the table.
    c.execute(QStringLiteral("CREATE VIEW pracovni1x1_1 AS SELECT * FROM pracovni1x1"));
    c.execute(QStringLiteral("CREATE VIEW pracovni1x1_2 AS SELECT * FROM pracovni1x1_1"));
    c.execute(QStringLiteral("CREATE VIEW pracovni11x1_1 AS SELECT * FROM pracovni11x1"));

    // Five objects are dropped: three tables and the two views of workstation 1.
    EXPECT_EQ(data::DropWorkingObjects(c, QStringLiteral("1")), 5);

    const db::Catalog catalog(c);
    // Names are lower-cased so the comparison ignores the case a backend reports, and brex_relace
    // is left out of it.
    QStringList left =
        catalog.listObjects(db::ObjectKind::Table) + catalog.listObjects(db::ObjectKind::View);
    for (QString& name : left)
        name = name.toLower();
    left.removeAll(QStringLiteral("brex_relace"));
    left.sort();
    EXPECT_EQ(left, (QStringList{QStringLiteral("a13_start"), QStringLiteral("pracovni11x1"),
                                 QStringLiteral("pracovni11x1_1"), QStringLiteral("vse")}));
    // A second call finds nothing left and returns 0.
    EXPECT_EQ(data::DropWorkingObjects(c, QStringLiteral("1")), 0);
}

BREX_INSTANTIATE_BOTH_BACKENDS(DropWorkingObjectsTest);

} // namespace
