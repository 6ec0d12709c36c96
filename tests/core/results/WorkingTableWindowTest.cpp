#include "core/equivalents/GradeDatabaseFixture.h"

#include "app/TextTable.h"
#include "db/Catalog.h"
#include "db/Dialect.h"
#include "equivalents/CompositionEntry.h"
#include "equivalents/FoundStandardsWindow.h"
#include "results/ResultGridLayout.h"
#include "search/SearchWindow.h"

#include "support/QtPrinting.h"
#include "support/TestDatabase.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

using results::WorkingTableWindow;
using Side = results::CompositionDetail::Side;

namespace
{

// One kind of window over a working table, as the shared pieces meet it: how it is opened, the
// search that finds every grade of the fixture (run again, it replaces the result shown), the
// names of its working tables and what its composition commands give.
struct WindowKind {
    const char* name;
    std::function<std::unique_ptr<WorkingTableWindow>(const results::WindowContext&,
                                                      const results::GradeTableCountries&)>
        open;
    std::function<int(WorkingTableWindow&)> findAll;
    QString workingBase; // "pracovni" …: the table the window's history views are built on
    QStringList ownBases;
    results::ResultGrid grid;
    bool allRowsOffered;
};

const QList<WindowKind>& windowKinds()
{
    static const QList<WindowKind> kinds = {
        {"search window",
         [](const results::WindowContext& context, const results::GradeTableCountries& countries) {
             return std::make_unique<search::SearchWindow>(context, search::SearchMode::Designation,
                                                           countries);
         },
         [](WorkingTableWindow& w) {
             return static_cast<search::SearchWindow&>(w).search({QStringLiteral("*"), {}, {}});
         },
         QStringLiteral("pracovni"),
         {QStringLiteral("pracovni"), QStringLiteral("chshled")},
         results::ResultGrid::SearchGrades,
         false},
        {"found standards",
         [](const results::WindowContext& context, const results::GradeTableCountries& countries) {
             return std::make_unique<equivalents::FoundStandardsWindow>(context, countries);
         },
         [](WorkingTableWindow& w) {
             equivalents::CompositionEntry carbon(data::elementList(data::DatabaseKind::Ferrous));
             carbon.setLimit(0, equivalents::LimitColumn::Minimum, QStringLiteral("0,2"));
             carbon.setLimit(0, equivalents::LimitColumn::Maximum, QStringLiteral("0,5"));
             return static_cast<equivalents::FoundStandardsWindow&>(w).search(carbon);
         },
         QStringLiteral("pracnalez"),
         {QStringLiteral("pracnalez")},
         results::ResultGrid::FoundStandards,
         true},
    };
    return kinds;
}

// Both kinds of window on the carbon steels, which either search finds all of.
class WorkingTableWindowTest : public gradefixture::CarbonSteelsTest
{
protected:
    // The window of the kind with every grade of the fixture found.
    std::unique_ptr<WorkingTableWindow> openWithResult(const WindowKind& kind)
    {
        auto w = kind.open(results::WindowContext{connection.get(), QStringLiteral("3"), QString(),
                                                  temp.path(), 10, app::WindowKind::None},
                           *results::GradeTableCountries::fromChoice(data::DatabaseKind::Ferrous,
                                                                     QStringLiteral("*")));
        QObject::connect(w.get(), &results::CommandSet::databaseFailed,
                         [this](const QString& text) { failures << text; });
        EXPECT_EQ(kind.findAll(*w), 5);
        return w;
    }

    // The tables and views of the window whose names start with one of the bases.
    QStringList objectsOf(const WorkingTableWindow& w, const QStringList& bases) const
    {
        const QRegularExpression own(
            QStringLiteral("^(%1)3x%2(_[0-9]+|_ozn)?$").arg(bases.join('|')).arg(w.CisSoub()),
            QRegularExpression::CaseInsensitiveOption);
        const db::Catalog catalog(*connection);
        QStringList names;
        for (const auto kind : {db::ObjectKind::Table, db::ObjectKind::View})
            for (const QString& name : catalog.listObjects(kind))
                if (own.match(name).hasMatch())
                    names << name.toLower();
        names.sort();
        return names;
    }

    int marksOf(const WorkingTableWindow& w) const
    {
        return connection
            ->scalar(QStringLiteral("SELECT COUNT(*) FROM oznacen WHERE ozn=1 AND frm=?"),
                     {w.CisSoub()})
            .toInt();
    }

    // Two marked rows, a view of the history without the first of them, and the marked rows
    // of the view shown (their copy made).
    static void markFilterAndShowMarked(WorkingTableWindow& w)
    {
        w.setCurrentRow(0);
        ASSERT_EQ(w.currentValue(QStringLiteral("key_int")).toInt(), 1);
        w.Oznac_Jeden();
        w.Oznac_Jeden();
        ASSERT_TRUE(w.Predej(QStringLiteral("key_int <> 1")));
        w.ToggleShowMarked(true);
        ASSERT_TRUE(w.showingMarked());
    }

    static void goToKey(WorkingTableWindow& w, int key)
    {
        for (int row = 0; row < w.rowCount(); ++row) {
            if (w.rows()->value(row, QStringLiteral("key_int")).toInt() == key) {
                w.setCurrentRow(row);
                return;
            }
        }
        ADD_FAILURE() << "no row of key " << key;
    }

    QTemporaryDir temp;
    QStringList failures;
};

TEST_P(WorkingTableWindowTest, ANewResultForgetsTheMarksHistoryAndMarkedCopyOfTheOldOne)
{
    for (const WindowKind& kind : windowKinds()) {
        SCOPED_TRACE(kind.name);
        auto w = openWithResult(kind);
        markFilterAndShowMarked(*w);
        const QStringList base{kind.workingBase};
        ASSERT_EQ(objectsOf(*w, base).size(), 3); // the table, a view and the marked copy
        ASSERT_EQ(marksOf(*w), 2);

        ASSERT_EQ(kind.findAll(*w), 5);
        EXPECT_FALSE(w->showingMarked());
        EXPECT_EQ(w->markedCount(), 0);
        EXPECT_EQ(marksOf(*w), 0);
        EXPECT_EQ(w->history().LastView(), 0);
        EXPECT_EQ(w->rowCount(), 5);
        // Only the new table: the embedded store keeps views of a dropped table unless the
        // window drops them itself.
        EXPECT_EQ(objectsOf(*w, base),
                  QStringList{QStringLiteral("%1%2").arg(
                      kind.workingBase, QStringLiteral("3x%1").arg(w->CisSoub()))});
        // The history starts again in its first slot.
        ASSERT_TRUE(w->Predej(QStringLiteral("zeme = 'DEU'")));
        EXPECT_EQ(w->rowCount(), 2);
        EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
        failures.clear();
    }
}

TEST_P(WorkingTableWindowTest, ClosingDropsThePrintTableWithEveryWorkingObject)
{
    for (const WindowKind& kind : windowKinds()) {
        SCOPED_TRACE(kind.name);
        auto w = openWithResult(kind);
        markFilterAndShowMarked(*w);
        // The print hand-over leaves its table for the window to drop.
        const QString print = QStringLiteral("tisk3x%1").arg(w->CisSoub());
        connection->execute(connection->dialect().createTableAs(
            print, QStringLiteral("SELECT * FROM %1%2").arg(kind.workingBase, print.mid(4))));
        const QStringList bases = kind.ownBases + QStringList{QStringLiteral("tisk")};
        ASSERT_TRUE(objectsOf(*w, bases).contains(print));

        w->unload();
        EXPECT_EQ(objectsOf(*w, bases), QStringList());
        EXPECT_EQ(marksOf(*w), 0);
    }
}

TEST_P(WorkingTableWindowTest, TheCompositionPaneFollowsTheCurrentGradeInEitherCompositionMode)
{
    for (const WindowKind& kind : windowKinds()) {
        SCOPED_TRACE(kind.name);
        auto w = openWithResult(kind);
        int changes = 0;
        QObject::connect(w.get(), &WorkingTableWindow::compositionChanged, [&] { ++changes; });

        w->Browse();
        changes = 0;
        goToKey(*w, 3);
        EXPECT_EQ(changes, 0) << "no composition is read while the pane is closed";

        // The composition of all rows gives the pane of the current grade.
        w->ChSloz(true);
        EXPECT_EQ(w->displayMode(), results::DisplayMode::CompositionOfCurrent);
        EXPECT_EQ(w->toolbar().enabled(QStringLiteral("tlbChSloz")), kind.allRowsOffered);
        EXPECT_TRUE(w->toolbar().enabled(QStringLiteral("tlbZakl")));
        EXPECT_GT(changes, 0);
        EXPECT_EQ(w->composition().value(0, Side::Left), QStringLiteral("0,24 - 0,31%"));
        goToKey(*w, 4);
        EXPECT_EQ(w->composition().value(0, Side::Left), QStringLiteral("0,42 - 0,50%"));
        EXPECT_EQ(w->composition().value(2, Side::Left), QStringLiteral("0,50 - 0,80%"));

        w->ChSloz(false);
        EXPECT_EQ(w->displayMode(), results::DisplayMode::CompositionOfCurrent);
        EXPECT_EQ(w->toolbar().enabled(QStringLiteral("tlbChSloz")), kind.allRowsOffered);
        EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
    }
}

TEST_P(WorkingTableWindowTest, TheGridLayoutCaptionsOrHidesEveryFieldOfTheResult)
{
    for (const WindowKind& kind : windowKinds()) {
        SCOPED_TRACE(kind.name);
        auto w = openWithResult(kind);
        ASSERT_NE(w->rows(), nullptr);
        const results::GridLayout layout =
            results::gridLayout(kind.grid, w->context().jazykData, 6000);
        QStringList captioned;
        for (const results::GridColumn& column : layout.columns)
            captioned << column.field;
        for (const QString& field : w->rows()->columnNames())
            EXPECT_TRUE(captioned.contains(field, Qt::CaseInsensitive) !=
                        layout.hiddenFields.contains(field, Qt::CaseInsensitive))
                << field.toStdString() << " is to be either captioned or hidden";
        for (const QString& field : captioned)
            EXPECT_TRUE(w->rows()->columnNames().contains(field, Qt::CaseInsensitive))
                << field.toStdString() << " is not a field of the result";
    }
}

BREX_INSTANTIATE_BOTH_BACKENDS(WorkingTableWindowTest);

} // namespace
