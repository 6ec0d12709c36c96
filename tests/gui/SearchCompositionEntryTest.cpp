// The chemical composition entry driven by its keys and buttons as a user drives it.

#include "DialogChecks.h"

#include "app/TextTable.h"
#include "search/frmChemSlozEkv.h"
#include "support/QtPrinting.h"
#include "widgets/CaptionWidth.h"
#include "widgets/MessageBoxSeam.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

using equivalents::Confirmation;
using gui::frmChemSlozEkv;

// Each test opens its own composition dialog with the message-box seam enabled, so the messages
// the dialog gives can be read back through messages().
class SearchCompositionEntryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app::setCurrentLanguage(app::lang::Czech);
        MessageBoxSeam::enable();
    }
    void TearDown() override
    {
        // The dialog is destroyed before the seam is disabled; the language goes back to Czech
        // because one test switches through all of them.
        dialog.reset();
        MessageBoxSeam::disable();
        app::setCurrentLanguage(app::lang::Czech);
    }

    frmChemSlozEkv& open(data::DatabaseKind kind = data::DatabaseKind::Ferrous)
    {
        // Any earlier dialog is replaced and destroyed here; EXPECT rather than ASSERT because the
        // helper returns a reference.
        dialog = std::make_unique<frmChemSlozEkv>(kind, gui::CompositionDialogOptions{});
        dialog->show();
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        return *dialog;
    }
    // What the user types goes to the cell being edited, or to the grid.
    void type(const QString& keys)
    {
        // Each character goes to whatever widget has focus at that moment, a cell editor or the
        // grid itself, with \b, \t and \n sent as Backspace, Tab and Return.
        for (const QChar key : keys) {
            // A message box may have taken the window's place in front.
            if (!dialog->isActiveWindow()) {
                dialog->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
            }
            QWidget* target = QApplication::focusWidget();
            // A failed ASSERT here ends only this helper.
            ASSERT_NE(target, nullptr);
            if (key == QLatin1Char('\b'))
                QTest::keyClick(target, Qt::Key_Backspace);
            else if (key == QLatin1Char('\t'))
                QTest::keyClick(target, Qt::Key_Tab);
            else if (key == QLatin1Char('\n'))
                QTest::keyClick(target, Qt::Key_Return);
            else
                QTest::keyClicks(target, QString(key));
            // Events are processed after every key, so a moved current cell or a new editor
            // receives the next key.
            QApplication::processEvents();
        }
    }
    QModelIndex current() const { return dialog->grid()->currentIndex(); }
    QString cell(int row, int column) const
    {
        return dialog->grid()->model()->index(row, column).data().toString();
    }
    void press(const char* button)
    {
        // Buttons are found by object name.
        QTest::mouseClick(dialog->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
        QApplication::processEvents();
    }
    QStringList messages() const
    {
        QStringList texts;
        for (const ShownMessage& m : MessageBoxSeam::shown())
            texts << m.text;
        return texts;
    }

    std::unique_ptr<frmChemSlozEkv> dialog;
};

TEST_F(SearchCompositionEntryTest, KeysFollowTheTypingRulesAndTabWalksMinimumMaximum)
{
    open();
    // 19 element rows for the ferrous kind; the cursor starts on the first row's minimum in column
    // 1, with the maximum in column 2.
    ASSERT_EQ(dialog->grid()->model()->rowCount(), 19);
    EXPECT_EQ(current().row(), 0);
    EXPECT_EQ(current().column(), 1);
    // C: "12" gets its comma, "3" follows it, a second comma and letters are refused.
    type(QStringLiteral("12x3,\t"));
    EXPECT_EQ(cell(0, 1), QStringLiteral("12,3"));
    EXPECT_EQ(current().column(), 2);
    // The dot is taken as the decimal comma, giving "15,5".
    type(QStringLiteral("15.5\n"));
    EXPECT_EQ(cell(0, 2), QStringLiteral("15,5"));
    // Enter on the maximum went on to the next row's minimum.
    EXPECT_EQ(current().row(), 1);
    EXPECT_EQ(current().column(), 1);
    // Backspace removes "1", so "7" stands alone; the first Tab goes to the maximum, the second to
    // row 2's minimum.
    type(QStringLiteral("1\b7\t\t"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("7"));
    EXPECT_EQ(current().row(), 2);
    // From the last row's maximum back to the first row.
    dialog->grid()->setCurrentIndex(dialog->grid()->model()->index(18, 2));
    QApplication::processEvents();
    type(QStringLiteral("\t"));
    EXPECT_EQ(current().row(), 0);
    EXPECT_EQ(current().column(), 1);
    // A click on an element lands on its minimum.
    dialog->grid()->setCurrentIndex(dialog->grid()->model()->index(4, 0));
    QTest::qWait(20);
    EXPECT_EQ(current().row(), 4);
    EXPECT_EQ(current().column(), 1);
    EXPECT_EQ(messages(), QStringList{});
}

// Text pasted into a limit cell is taken, cut or refused as the same characters typed there.
TEST_F(SearchCompositionEntryTest, PastedTextFollowsTheTypingRules)
{
    open();
    struct Case {
        const char* typed; // before the paste; "\b" is Backspace
        const char* pasted;
        const char* kept;
    };
    // Each case runs in its own row, so a value left by one case cannot reach the next; e.g. " 12
    // %" keeps only its digits and gets the comma after two of them, and "7,2" after "1,5" loses
    // its second comma.
    const Case cases[] = {
        {"", "0.25", "0,25"},
        {"", "123", "12,3"},
        {"", " 12 %", "12,"},
        {"1,5", "7,2", "1,572"},
        {"1,5", "abc", "1,5"},
        // Three digits without a comma, as Backspace leaves them: a comma no longer fits.
        {"12\b3", ",5", "1235"},
    };
    int row = 0;
    for (const Case& c : cases) {
        dialog->grid()->setCurrentIndex(dialog->grid()->model()->index(row, 1));
        QApplication::processEvents();
        type(QString::fromUtf8(c.typed));
        QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        // Ctrl+V goes to the focused cell editor, and the Tab after it commits the cell.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
        type(QStringLiteral("\t"));
        EXPECT_EQ(cell(row, 1), QString::fromUtf8(c.kept)) << c.typed << " + " << c.pasted;
        ++row;
    }

    // Back in a cell, its stored value stands as it is and a paste over all of it replaces it.
    dialog->grid()->setCurrentIndex(dialog->grid()->model()->index(5, 1));
    QApplication::processEvents();
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("1235"));
    // With everything selected, "x" would replace the whole value and is refused.
    editor->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("x"));
    editor->paste();
    EXPECT_EQ(editor->text(), QStringLiteral("1235"));
    EXPECT_EQ(editor->selectedText(), QStringLiteral("1235")); // refused, selection and all
    QApplication::clipboard()->setText(QStringLiteral("4.75"));
    editor->paste();
    type(QStringLiteral("\t"));
    EXPECT_EQ(cell(5, 1), QStringLiteral("4,75"));
    EXPECT_EQ(messages(), QStringList{});
}

TEST_F(SearchCompositionEntryTest, MinimumAboveMaximumKeepsTheRowWithText422)
{
    open();
    // 0,5 as the minimum and 0,2 as the maximum: the Tab out of the maximum gives message 422, and
    // the cursor stays in row 0.
    type(QStringLiteral("0,5\t0,2\t"));
    EXPECT_EQ(messages(), QStringList{app::txt(422)});
    EXPECT_EQ(current().row(), 0);
    // Equal limits are accepted.
    dialog->grid()->setCurrentIndex(dialog->grid()->model()->index(0, 2));
    QApplication::processEvents();
    // Three Backspaces clear "0,2" before 0,5 is typed as an equal maximum; the message count
    // stays at the one given before.
    type(QStringLiteral("\b\b\b0,5\t"));
    EXPECT_EQ(cell(0, 2), QStringLiteral("0,5"));
    EXPECT_EQ(current().row(), 1);
    EXPECT_EQ(messages().size(), 1);
}

TEST_F(SearchCompositionEntryTest, ConfirmRunsTheCallersActionAndStaysOpenWhileNothingIsFound)
{
    open();
    int calls = 0;
    // Captured by reference in the action, so changing it below changes what the next confirmation
    // returns.
    Confirmation answer = Confirmation::nothingFound();
    QString seenMinimum;
    dialog->setConfirmAction([&](const equivalents::CompositionEntry& entry) {
        ++calls;
        seenMinimum = entry.row(2).minimum;
        return answer;
    });
    // Nothing entered (a lone comma is nothing): no search, no message.
    type(QStringLiteral(","));
    press("cmdOK");
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(cell(0, 1), QString());

    // Row 2's minimum, which the action reads from the entry it receives.
    dialog->grid()->setCurrentIndex(dialog->grid()->model()->index(2, 1));
    QApplication::processEvents();
    type(QStringLiteral("1,8"));
    press("cmdOK");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seenMinimum, QStringLiteral("1,8"));
    // With nothingFound, the dialog shows message 508 and keeps what was entered.
    EXPECT_EQ(messages(), QStringList{app::txt(508)});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(cell(2, 1), QStringLiteral("1,8"));

    // The same entry, now accepted: the dialog closes with Accepted.
    answer = Confirmation::accepted();
    press("cmdOK");
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(SearchCompositionEntryTest, ResetEmptiesAndCancelLeavesWithoutAction)
{
    // The non-ferrous kind has 30 rows, the last being As.
    open(data::DatabaseKind::NonFerrous);
    ASSERT_EQ(dialog->grid()->model()->rowCount(), 30);
    EXPECT_EQ(cell(29, 0), QStringLiteral("As"));
    bool called = false;
    dialog->setConfirmAction([&](const equivalents::CompositionEntry&) {
        called = true;
        return Confirmation::accepted();
    });
    type(QStringLiteral("5\t6\t"));
    EXPECT_EQ(cell(0, 1), QStringLiteral("5"));
    // Reset empties the entered limits, and the entry then reads as empty.
    press("cmdReset");
    EXPECT_EQ(cell(0, 1), QString());
    EXPECT_EQ(cell(0, 2), QString());
    EXPECT_TRUE(dialog->entry().isEmpty());
    // Cancel closes with Rejected, and the confirm action never runs.
    press("cmdStorno");
    EXPECT_FALSE(called);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

TEST_F(SearchCompositionEntryTest, TextsInEveryLanguageFit)
{
    // For every language and both database kinds: title and first column caption come from the
    // text table, the title fits the width, nothing is cut off or overlaps, and all rows show
    // without a vertical scrollbar.
    for (const int jazyk :
         {app::lang::Czech, app::lang::Slovak, app::lang::English, app::lang::German}) {
        app::setCurrentLanguage(jazyk);
        for (const auto kind : {data::DatabaseKind::Ferrous, data::DatabaseKind::NonFerrous}) {
            open(kind);
            EXPECT_EQ(dialog->windowTitle(), app::txt(103));
            EXPECT_GE(dialog->width(), widthForCaption(dialog.get(), dialog->windowTitle()))
                << "the title is cut";
            EXPECT_EQ(dialog->grid()->model()->headerData(0, Qt::Horizontal).toString(),
                      app::txt(521));
            guitest::expectNothingCutOffOrOverlapping(*dialog);
            // Every row in sight, nothing to scroll.
            EXPECT_FALSE(dialog->grid()->verticalScrollBar()->isVisible());
            // One screenshot per pair, named by language tag and Z or NZ for ferrous or
            // non-ferrous.
            guitest::saveScreenshot(
                *dialog, QStringLiteral("frmChemSlozEkv_%1_%2")
                             .arg(guitest::languageTag(jazyk), kind == data::DatabaseKind::Ferrous
                                                                   ? QStringLiteral("Z")
                                                                   : QStringLiteral("NZ")));
            // Destroyed before the next pass, so each dialog opens in the language just set.
            dialog.reset();
        }
    }
}

} // namespace
