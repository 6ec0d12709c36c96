// The viewer of connected workstations on both backends: the programs connected, a second one
// after a refresh, and the row shown in the fields.

#include "DialogChecks.h"

#include "app/Presence.h"
#include "app/Settings.h"
#include "app/TextTable.h"
#include "app/frmPrihlaseni.h"
#include "support/TestDatabase.h"
#include "widgets/MessageBoxSeam.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace
{

using gui::frmPrihlaseni;

// Each test connects its own programs, and each program owns one connection and one presence.
// frmPrihlaseni is then opened on the presence of the first program. Every test runs once per
// backend.
class WorkstationsDialogTest : public testsupport::BothBackends
{
protected:
    void SetUp() override
    {
        BothBackends::SetUp();
        // The viewer is to see only the programs a test connects: on a server the fixture's
        // own connection would be listed as another program.
        connection.reset();
        // With the seam on, message boxes are recorded in MessageBoxSeam::shown(), so a test can
        // check at its end that none appeared.
        MessageBoxSeam::enable();
    }
    void TearDown() override
    {
        MessageBoxSeam::disable();
        // The language test changes the current language, so it is set back to Czech here and does
        // not carry over into the next test.
        app::setCurrentLanguage(app::lang::Czech);
        // Clearing the vector destroys every program's presence and connection before
        // BothBackends::TearDown runs.
        programs.clear();
        BothBackends::TearDown();
    }

    // Members are destroyed in reverse order, so the presence goes before the connection it was
    // created from.
    struct Program {
        std::unique_ptr<db::Connection> connection;
        std::unique_ptr<app::Presence> presence;
    };
    // A program connected to the database from that computer, as the program does at login.
    app::Presence& connectProgram(const QString& computer,
                                  const QString& title = QStringLiteral("BREX 32"))
    {
        const app::ProgramIdentity identity{title, computer};
        db::ConnectionParams params = server->params().withDatabase(QStringLiteral("BREX32_Z"));
        // The connection is opened under the identity's application name, which puts the program's
        // title and computer on the connection itself.
        params.applicationName = identity.applicationName();
        auto program = std::make_unique<Program>();
        program->connection = db::Connection::open(params);
        program->presence = app::Presence::forConnection(*program->connection, identity);
        program->presence->announce();
        programs.push_back(std::move(program));
        // The reference points into a heap object owned by a unique_ptr. It stays valid when later
        // pushes grow the vector, and it lasts until TearDown clears programs.
        return *programs.back()->presence;
    }
    // Reads one column's texts from top to bottom. It expects every row of that column to have an
    // item.
    static QStringList column(QTableWidget& grid, int column)
    {
        QStringList texts;
        for (int row = 0; row < grid.rowCount(); ++row)
            texts << grid.item(row, column)->text();
        return texts;
    }
    // Uses EXPECT, so a missing child is recorded with its name and null is returned instead of
    // the test being stopped.
    template <typename T> static T* child(QWidget& dialog, const char* name)
    {
        T* found = dialog.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // The folder is declared before settings, so it already exists when settings is built from its
    // path.
    QTemporaryDir folder;
    app::Settings settings{folder.path()};
    std::vector<std::unique_ptr<Program>> programs;
};

TEST_P(WorkstationsDialogTest, SecondWorkstationAppearsAfterRefresh)
{
    app::Presence& here = connectProgram(QStringLiteral("dilna-7"));
    frmPrihlaseni dialog(here, settings);
    dialog.show();
    auto* grid = child<QTableWidget>(dialog, "dbgrdZakladni");
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(column(*grid, 0), QStringList{QStringLiteral("BREX 32")});
    EXPECT_EQ(column(*grid, 1), QStringList{QStringLiteral("dilna-7")});
    // The third column holds the connection time. Only its presence is checked, because the value
    // depends on when the connection was made.
    EXPECT_FALSE(grid->item(0, 2)->text().isEmpty());
    EXPECT_EQ(child<QLineEdit>(dialog, "txtPocitac")->text(), QStringLiteral("dilna-7"));
    EXPECT_EQ(child<QLabel>(dialog, "lblZaznamu")->text(), QStringLiteral("1 / 1"));

    connectProgram(QStringLiteral("konstrukce-2"));
    // The grid is filled when the dialog is built, so a program that connects later shows up only
    // after a refresh.
    EXPECT_EQ(grid->rowCount(), 1); // not before the refresh
    // The program's own drawing, sharp at any scale.
    EXPECT_FALSE(child<QAction>(dialog, "tlbObnova")->icon().pixmap(32).isNull());
    QTest::mouseClick(child<QToolButton>(dialog, "tlbObnova"), Qt::LeftButton);
    ASSERT_EQ(grid->rowCount(), 2);
    // The computers are sorted because this test does not fix the row order after a refresh.
    QStringList computers = column(*grid, 1);
    computers.sort();
    EXPECT_EQ(computers, (QStringList{QStringLiteral("dilna-7"), QStringLiteral("konstrukce-2")}));
    // After the toolbar refresh, the first row is current again, out of two rows: "1 / 2".
    EXPECT_EQ(child<QLabel>(dialog, "lblZaznamu")->text(), QStringLiteral("1 / 2"));

    // Choosing a row shows it in the fields.
    grid->setCurrentCell(1, 0);
    // Choosing row 1 fills the three fields from that row's cells, and the counter becomes "2 /
    // 2".
    EXPECT_EQ(child<QLineEdit>(dialog, "txtPocitac")->text(), grid->item(1, 1)->text());
    EXPECT_EQ(child<QLineEdit>(dialog, "txtProgram")->text(), grid->item(1, 0)->text());
    EXPECT_EQ(child<QLineEdit>(dialog, "txtCasPripojeni")->text(), grid->item(1, 2)->text());
    EXPECT_EQ(child<QLabel>(dialog, "lblZaznamu")->text(), QStringLiteral("2 / 2"));

    // The menu's refresh (F5) reads the list again and goes back to the first row.
    connectProgram(QStringLiteral("sklad"), QStringLiteral("brex-cli"));
    // The third program has a different title, so the count of 3 shows that the menu refresh reads
    // the list again. The row check shows it returns to the first row.
    child<QAction>(dialog, "mnuObnova")->trigger();
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_TRUE(column(*grid, 0).contains(QStringLiteral("brex-cli")));
    // No message box was raised at any point in the test.
    EXPECT_TRUE(MessageBoxSeam::shown().isEmpty());
}

// Two connections with the same computer and the same title are shown as a single row.
TEST_P(WorkstationsDialogTest, SeveralSessionsOfOneProgramMakeOneRow)
{
    app::Presence& here = connectProgram(QStringLiteral("dilna-7"));
    connectProgram(QStringLiteral("dilna-7"));
    frmPrihlaseni dialog(here, settings);
    EXPECT_EQ(child<QTableWidget>(dialog, "dbgrdZakladni")->rowCount(), 1);
}

// mnuKonec only hides the viewer, while mnuKonecPrg also sets exitProgramRequested. The first
// dialog lives in an inner block, so it is destroyed before the second one is built.
TEST_P(WorkstationsDialogTest, MenuClosesTheViewerOrAsksToEndTheProgram)
{
    app::Presence& here = connectProgram(QStringLiteral("dilna-7"));
    {
        frmPrihlaseni dialog(here, settings);
        dialog.show();
        child<QAction>(dialog, "mnuKonec")->trigger();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_FALSE(dialog.exitProgramRequested());
    }
    frmPrihlaseni dialog(here, settings);
    dialog.show();
    EXPECT_EQ(child<QAction>(dialog, "mnuKonecPrg")->shortcut(),
              QKeySequence(Qt::CTRL | Qt::Key_K));
    EXPECT_EQ(child<QAction>(dialog, "mnuObnova")->shortcut(), QKeySequence(Qt::Key_F5));
    child<QAction>(dialog, "mnuKonecPrg")->trigger();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.exitProgramRequested());
}

TEST_P(WorkstationsDialogTest, NothingIsCutOffOrUntranslated)
{
    app::Presence& here = connectProgram(QStringLiteral("dilna-7"));
    connectProgram(QStringLiteral("konstrukce-2"));
    // Each language builds a new dialog, so its texts come from that language's table.
    for (const int jazyk :
         {app::lang::Czech, app::lang::Slovak, app::lang::English, app::lang::German}) {
        SCOPED_TRACE(jazyk);
        app::setCurrentLanguage(jazyk);
        frmPrihlaseni dialog(here, settings);
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), app::txt(659));
        auto* grid = child<QTableWidget>(dialog, "dbgrdZakladni");
        EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), app::txt(662));
        EXPECT_EQ(child<QAction>(dialog, "tlbObnova")->toolTip(),
                  app::txt(658) + QStringLiteral(" (F5)"));
        // Every heading can be read in full.
        for (int column = 0; column < 3; ++column) {
            // Each of the three columns must be at least as wide as its header text, measured in
            // the grid's font.
            EXPECT_GE(grid->columnWidth(column), grid->fontMetrics().horizontalAdvance(
                                                     grid->horizontalHeaderItem(column)->text()))
                << column;
        }
        guitest::expectNothingCutOffOrOverlapping(dialog);
        // Screenshots are taken on the Postgres run only, so each language is saved once and not
        // once per backend.
        if (GetParam() == db::Backend::Postgres)
            guitest::saveScreenshot(
                dialog, QStringLiteral("frmPrihlaseni-%1").arg(guitest::languageTag(jazyk)));
    }
}

// Instantiates every test above for both backends.
BREX_INSTANTIATE_BOTH_BACKENDS(WorkstationsDialogTest);

} // namespace
