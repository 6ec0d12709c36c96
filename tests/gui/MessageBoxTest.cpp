// The program's message boxes, shown for real: which buttons each style offers, what each
// answers, where the focus is, and that nothing is cut off in any language.

#include "app/MessageStyles.h"
#include "app/TextTable.h"
#include "support/QtPrinting.h"
#include "widgets/FrmMBox.h"
#include "widgets/FrmMsgSoubor.h"
#include "widgets/MessageBoxSeam.h"

#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

// One row per message style: the icon label that must be visible (an empty string matches none of
// the three icons), the buttons with the text numbers of their captions, and the answer for each
// button at the same position; for style 7, pressing Command3(1) must return 100.
struct StyleCase {
    int style;
    const char* icon;                           // object name of the icon shown, "" for none
    QList<std::pair<const char*, int>> buttons; // control, caption text number
    QList<int> results;                         // in button order
};

// The table is built once, on the first call, and shared by every later call.
const QList<StyleCase>& styleCases()
{
    static const QList<StyleCase> cases = {
        {0, "", {{"Command1", 236}}, {1}},
        {1, "", {{"Command1", 236}}, {1}},
        {2, "imQuestion", {{"Command1", 236}, {"Command2", 333}}, {1, 2}},
        {3, "imInfo", {{"Command1", 236}}, {1}},
        {4, "imInfo", {{"Command1", 236}, {"Command2", 333}}, {1, 2}},
        {5, "imCrit", {{"Command1", 236}}, {1}},
        {6, "imCrit", {{"Command1", 236}, {"Command2", 333}}, {1, 2}},
        {7, "", {{"Command3(0)", 413}, {"Command3(1)", 414}, {"Command3(2)", 333}}, {101, 100, 2}},
        {8, "imQuestion", {{"Command1", 676}, {"Command2", 677}}, {1, 2}},
        {9,
         "imQuestion",
         {{"Command3(0)", 528}, {"Command3(1)", 529}, {"Command3(2)", 333}},
         {101, 100, 2}},
    };
    return cases;
}

// Only visible buttons count, so the buttons that belong to other styles don't show up in the
// list; sorting makes the comparison independent of the order findChildren returns.
QStringList visibleButtons(QDialog& box)
{
    QStringList names;
    for (QPushButton* b : box.findChildren<QPushButton*>()) {
        if (b->isVisible())
            names << b->objectName();
    }
    names.sort();
    return names;
}

class MessageBoxTest : public ::testing::Test
{
protected:
    // The seam stays on for the whole test, so ShowMessage and AskFileQuestion run their inspector
    // and answers; it is turned off and the language set back to Czech afterwards, so that a test
    // that switches languages leaves the next one in Czech.
    void SetUp() override { MessageBoxSeam::enable(); }
    void TearDown() override
    {
        MessageBoxSeam::disable();
        app::setCurrentLanguage(app::lang::Czech);
    }
};

TEST_F(MessageBoxTest, EveryStyleShowsItsButtonsAndAnswersWithTheirCodes)
{
    // Every button of every style is pressed once, so style 9 alone shows its box three times.
    for (const StyleCase& c : styleCases()) {
        for (int pressed = 0; pressed < c.buttons.size(); ++pressed) {
            SCOPED_TRACE(testing::Message() << "style " << c.style << ", button " << pressed);
            // The inspector gets the live dialog and clicks the chosen button last; ShowMessage's
            // return is then compared with that button's entry in results. An ASSERT inside the
            // lambda only leaves the lambda, not the test.
            MessageBoxSeam::setInspector([&](QDialog& box) {
                QStringList expected;
                for (const auto& [name, caption] : c.buttons) {
                    auto* button = box.findChild<QPushButton*>(QLatin1String(name));
                    ASSERT_NE(button, nullptr);
                    EXPECT_EQ(button->text(), app::txt(caption));
                    expected << QLatin1String(name);
                }
                expected.sort();
                EXPECT_EQ(visibleButtons(box), expected);
                // Every icon label must have its picture loaded, but it may be visible only when
                // its name equals the style's icon, so styles 0, 1 and 7 show none.
                for (const char* icon : {"imQuestion", "imInfo", "imCrit"}) {
                    const auto* picture = box.findChild<QLabel*>(QLatin1String(icon));
                    EXPECT_EQ(picture->isVisible(), qstrcmp(icon, c.icon) == 0) << icon;
                    EXPECT_FALSE(picture->pixmap().isNull()) << icon;
                }
                // The label holds the message with two spaces after it.
                EXPECT_EQ(box.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                          QStringLiteral("Zpráva  "));
                QTest::mouseClick(
                    box.findChild<QPushButton*>(QLatin1String(c.buttons.at(pressed).first)),
                    Qt::LeftButton);
            });
            EXPECT_EQ(
                ShowMessage(nullptr, QStringLiteral("Zpráva"), c.style, QStringLiteral("Titulek")),
                c.results.at(pressed));
        }
    }
}

TEST_F(MessageBoxTest, DatabaseQuestionFocusesTheKindInUse)
{
    // The database in use decides which of the two choices gets the focus; with none in use the
    // focus falls on the first. The focus is read only after show().
    for (const auto& [databaze, focused] :
         {std::pair{data::DatabaseChoice::Ferrous, "Command3(0)"},
          std::pair{data::DatabaseChoice::NonFerrous, "Command3(1)"},
          std::pair{data::DatabaseChoice::None, "Command3(0)"}}) {
        FrmMBox box;
        box.prepare(QStringLiteral("Která databáze?"), 9, QStringLiteral("BREX"), databaze);
        EXPECT_EQ(box.Akce(), QStringLiteral("DruhPrg"));
        box.show();
        EXPECT_EQ(box.focusWidget()->objectName(), QLatin1String(focused)) << focused;
        box.hide();
    }
    // Style 8 asks no database question, so it leaves Akce empty even when a database is given.
    FrmMBox plain;
    plain.prepare(QStringLiteral("x"), 8, QString(), data::DatabaseChoice::NonFerrous);
    EXPECT_TRUE(plain.Akce().isEmpty());
}

TEST_F(MessageBoxTest, EscapeCancelsWhereThereIsACancelButtonOnly)
{
    // Escape closes the box and answers Cancel for each style that offers more than one button;
    // the single-button styles 3 and 5 stay open.
    for (const auto& [style, cancels] :
         {std::pair{2, true}, std::pair{7, true}, std::pair{9, true}, std::pair{8, true},
          std::pair{3, false}, std::pair{5, false}}) {
        bool stillOpen = false;
        MessageBoxSeam::setInspector([&stillOpen](QDialog& box) {
            QTest::keyClick(&box, Qt::Key_Escape);
            // Visibility is read inside the inspector, right after the key, while ShowMessage is
            // still running.
            stillOpen = box.isVisible();
        });
        const int answer = ShowMessage(nullptr, QStringLiteral("x"), style);
        EXPECT_EQ(stillOpen, !cancels) << style;
        if (cancels) {
            EXPECT_EQ(answer, app::answer::Cancel) << style;
        }
    }
}

TEST_F(MessageBoxTest, NothingIsCutOffOrOverlappingInAnyLanguage)
{
    const QString longText = QStringLiteral(
        "Kontaktujte správce systému. Používáte starou verzi programu! Ve Vaší počítačové síti "
        "se přitom používá již verze 32.9.9, a proto nelze pokračovat.");
    // Four languages times styles 1 to 9 gives 36 boxes, each with the same long text.
    for (int jazyk : {app::lang::Czech, app::lang::Slovak, app::lang::English, app::lang::German}) {
        app::setCurrentLanguage(jazyk);
        for (int style = 1; style <= 9; ++style) {
            SCOPED_TRACE(testing::Message() << "language " << jazyk << ", style " << style);
            FrmMBox box;
            box.prepare(longText, style, QStringLiteral("BREX"), data::DatabaseChoice::None);
            box.show();
            const QRect inside = box.rect();
            QList<QRect> placed;
            auto* label = box.findChild<QLabel*>(QStringLiteral("Label1"));
            EXPECT_TRUE(inside.contains(label->geometry()));
            // The label must be at least as tall as the wrapped text needs at its present width.
            EXPECT_GE(label->height(), label->heightForWidth(label->width()));
            placed << label->geometry();
            for (QPushButton* b : box.findChildren<QPushButton*>()) {
                if (!b->isVisible())
                    continue;
                EXPECT_TRUE(inside.contains(b->geometry())) << b->objectName().toStdString();
                EXPECT_GE(b->width(), b->sizeHint().width()) << b->objectName().toStdString();
                placed << b->geometry();
            }
            // Every pair is checked once: the label plus three buttons makes four rectangles and
            // six pairs.
            for (int i = 0; i < placed.size(); ++i)
                for (int j = i + 1; j < placed.size(); ++j)
                    EXPECT_FALSE(placed.at(i).intersects(placed.at(j))) << i << " " << j;
            box.hide();
        }
    }
}

// A message speaks with the title of the frame the user sees: the window in the main window's
// area, or a dialog opened from it.
TEST_F(MessageBoxTest, TheCaptionIsTheTitleOfTheNearestFrame)
{
    // entry is declared after area, so it is destroyed first and leaves field's children before
    // area deletes field.
    QMdiArea area;
    auto* inner = new QWidget;
    auto* field = new QLabel(inner);
    QMdiSubWindow* child = area.addSubWindow(inner);
    child->setWindowTitle(QStringLiteral("Search by grade"));
    QDialog entry(field);
    entry.setWindowTitle(QStringLiteral("Chemical composition"));
    auto* cell = new QLabel(&entry);
    // The dialog's parent is field, yet a widget in the dialog speaks with the dialog's title, not
    // the sub-window's.
    EXPECT_EQ(speakingWindowCaption(field), QStringLiteral("Search by grade"));
    EXPECT_EQ(speakingWindowCaption(cell), QStringLiteral("Chemical composition"));
    EXPECT_EQ(speakingWindowCaption(&entry), QStringLiteral("Chemical composition"));
    EXPECT_EQ(speakingWindowCaption(nullptr), QString());
}

TEST_F(MessageBoxTest, FileQuestionSavesOrOverwrites)
{
    // The save button's caption depends on the question: text 236 for question 336, text 332 for
    // any other.
    for (const auto& [question, caption] :
         {std::pair{app::txt(336), app::txt(236)},
          std::pair{QStringLiteral("Uložit sestavu?"), app::txt(332)}}) {
        for (const auto& [answer, goesAhead] : {std::pair{1, true}, std::pair{2, false}}) {
            // The init-capture gives the lambda its own copy of the structured binding caption.
            MessageBoxSeam::setInspector([&, caption = caption](QDialog& box) {
                EXPECT_EQ(box.windowTitle(), app::txt(100));
                EXPECT_EQ(box.findChild<QPushButton*>(QStringLiteral("cmdUlozit"))->text(),
                          caption);
                EXPECT_EQ(box.findChild<QPushButton*>(QStringLiteral("cmdStorno"))->text(),
                          app::txt(333));
            });
            // The inspector only checks captions; the answer comes from the seam, 1 going ahead
            // and 2 not.
            MessageBoxSeam::setNextAnswer(answer);
            EXPECT_EQ(AskFileQuestion(question), goesAhead);
        }
    }
}

} // namespace
