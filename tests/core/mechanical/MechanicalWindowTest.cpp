/*
 * Drives MechanicalWindow over the fixture's grades: opening from grades marked in a calling
 * window, browsing, narrowing by material type, and the database objects the window creates and
 * drops. Each window gets user "3", window number 10 and a temporary folder. Every databaseFailed
 * text is collected so that a test can require that none came. The caller's marks are written
 * straight into a copy of vse and into oznacen.
 */
#include "core/mechanical/PropertyFixture.h"

#include "db/Connection.h"
#include "mechanical/MechanicalWindow.h"

#include "support/QtPrinting.h"
#include "support/WindowChecks.h"

#include <QDir>
#include <QTemporaryDir>

using mechanical::MechanicalWindow;
using Outcome = MechanicalWindow::Outcome;

namespace
{

class MechanicalWindowTest : public propertyfixture::PropertyDatabaseTest
{
protected:
    // The leftover-view test expects a second window made here to have the same gradeList name as
    // the first.
    std::unique_ptr<MechanicalWindow> window(MechanicalWindow::Mode mode)
    {
        auto w = std::make_unique<MechanicalWindow>(
            results::WindowContext{connection.get(), QStringLiteral("3"), QString(), temp.path(),
                                   10, app::WindowKind::GradeTable},
            mode);
        QObject::connect(w.get(), &results::CommandSet::databaseFailed,
                         [this](const QString& text) { failures << text; });
        return w;
    }

    // The caller: a table of grades of window 7 with these keys marked.
    results::HandOver markedInCaller(const QList<int>& keys)
    {
        // Being a copy of vse, the caller's table holds grade 5, which the fixture puts only in
        // vse and not in practm.
        connection->execute(QStringLiteral("CREATE TABLE pracovni3x7 AS SELECT * FROM vse"));
        for (int key : keys)
            connection->execute(QStringLiteral("INSERT INTO oznacen (key_int, userid, frm, "
                                               "nazevtab, ozn) VALUES (?, '3', 7, "
                                               "'pracovni3x7', 1)"),
                                {key});
        return {QStringLiteral("3"), 7, QStringLiteral("pracovni3x7"),
                QStringLiteral("pracovni3x7")};
    }

    QStringList objectsOf(const QString& name)
    {
        return testsupport::objectsStartingWith(*connection, name);
    }

    QTemporaryDir temp;
    QStringList failures;
};

TEST_P(MechanicalWindowTest, MarkedGradesWithPropertiesOpenAndOthersAreRefused)
{
    if (!connection)
        GTEST_SKIP();
    const results::HandOver marks = markedInCaller({5, 4, 2});
    QString table;
    {
        auto w = window(MechanicalWindow::Mode::MarkedGrades);
        ASSERT_EQ(w->openFromMarks(marks), Outcome::Opened);
        EXPECT_EQ(w->kind(), app::WindowKind::MechanicalProperties);
        EXPECT_EQ(testsupport::shownKeys(*w),
                  (QList<int>{2, 4})); // the German grade has no properties
        table = w->gradeList();
        // While the window is open, its grade list is the only database object whose name starts
        // with that name.
        EXPECT_EQ(objectsOf(table), QStringList{table});
    }
    // Closed: nothing of the window stays.
    EXPECT_TRUE(objectsOf(table).isEmpty());

    // Only grade 5 stays marked, and practm has no row for it.
    connection->execute(QStringLiteral("UPDATE oznacen SET ozn=0 WHERE key_int<>5"));
    auto refused = window(MechanicalWindow::Mode::MarkedGrades);
    EXPECT_EQ(refused->openFromMarks(marks), Outcome::NoProperties);
    EXPECT_TRUE(objectsOf(refused->gradeList()).isEmpty());
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

TEST_P(MechanicalWindowTest, BrowsingATypeRemakesTheListAndForgetsMarksAndHistory)
{
    if (!connection)
        GTEST_SKIP();
    auto w = window(MechanicalWindow::Mode::Browse);
    ASSERT_EQ(w->openBrowse(), Outcome::Opened);
    EXPECT_EQ(testsupport::shownKeys(*w), (QList<int>{1, 2, 3, 4}));

    // The filter leaves grades 2 to 4. Marking the first row gives one mark, so that chooseType
    // can be seen to clear it.
    ASSERT_TRUE(w->Predej(QStringLiteral("key_int>1")));
    w->setCurrentRow(0);
    w->Oznac_Jeden();
    EXPECT_EQ(w->markedCount(), 1);

    // Type 1.2 takes key 1 through 1.2.5 and key 4 through 1.2.
    EXPECT_TRUE(w->chooseType(QStringLiteral("1.2")));
    EXPECT_EQ(testsupport::shownKeys(*w), (QList<int>{1, 4}));
    EXPECT_EQ(w->markedCount(), 0);
    EXPECT_FALSE(w->history().canGoBack());
    EXPECT_EQ(w->typePathText(), QStringLiteral("Konstrukční - Ušlechtilé"));

    // A type without grades: the caller says text 504 and every grade is shown.
    EXPECT_FALSE(w->chooseType(QStringLiteral("2")));
    EXPECT_EQ(testsupport::shownKeys(*w), (QList<int>{1, 2, 3, 4}));
    EXPECT_TRUE(w->typePathText().isEmpty());

    // A view left by an earlier window of this number is replaced.
    const QString view = w->gradeList();
    w.reset();
    // This is the view an earlier window of this number would leave, holding only grade 2. The new
    // window must replace it and show all four grades.
    connection->execute(
        QStringLiteral("CREATE VIEW %1 AS SELECT * FROM practm WHERE key_int=2").arg(view));
    auto again = window(MechanicalWindow::Mode::Browse);
    ASSERT_EQ(again->gradeList(), view);
    ASSERT_EQ(again->openBrowse(), Outcome::Opened);
    EXPECT_EQ(testsupport::shownKeys(*again), (QList<int>{1, 2, 3, 4}));
    again.reset();
    EXPECT_TRUE(objectsOf(view).isEmpty());

    // With practm empty, browsing finds no grades and reports NoCountryData.
    connection->execute(QStringLiteral("DELETE FROM practm"));
    EXPECT_EQ(window(MechanicalWindow::Mode::Browse)->openBrowse(), Outcome::NoCountryData);
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

BREX_INSTANTIATE_BOTH_BACKENDS(MechanicalWindowTest);

} // namespace
