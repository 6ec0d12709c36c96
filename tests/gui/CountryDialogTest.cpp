// The country dialog driven by its controls: what it hands back, how the boxes look, and the
// countries chosen the last time.

#include "DialogChecks.h"

#include "app/TextTable.h"
#include "controls/TCheckBox.h"
#include "controls/TFrame.h"
#include "widgets/frmZeme.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{

using controls::TCheckBox;
using gui::frmZeme;

// Caption colours the tests expect: black for a plain box, blue for a ticked one, red for a
// country of the earlier choice, and magenta for such a country once it is ticked.
const QColor Black(0, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
const QColor Magenta(255, 0, 255);

// Searches only boxes visible to the dialog, so a hidden box with the same caption is never
// returned. Returns nullptr when no visible box shows the code.
TCheckBox* boxOf(frmZeme& dialog, const QString& code)
{
    for (TCheckBox* box : dialog.findChildren<TCheckBox*>()) {
        if (box->isVisibleTo(&dialog) && box->caption() == code)
            return box;
    }
    return nullptr;
}

// The ASSERT leaves only this helper when the code is not shown. The calling test is marked failed
// but goes on running.
void click(frmZeme& dialog, const QString& code)
{
    TCheckBox* box = boxOf(dialog, code);
    ASSERT_NE(box, nullptr) << code.toStdString();
    QTest::mouseClick(box, Qt::LeftButton);
}

// Looks the button up by its object name. The tests pass cmdOK or cmdCancel.
void press(QWidget& dialog, const char* button)
{
    QTest::mouseClick(dialog.findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
}

// One run of the dialog: the boxes clicked in order, the button that closes it, and the string
// pom() must then hold.
struct ResultCase {
    const char* name;
    QStringList clicks; // country codes, or "*" for every box in order
    const char* button;
    QString result;
};

// Test names and failures name the case, not its bytes.
void PrintTo(const ResultCase& c, std::ostream* out)
{
    *out << c.name;
}

class CountryDialogResults : public ::testing::TestWithParam<ResultCase>
{
};

// Each click toggles a box, so the expected result depends on both which boxes are clicked and how
// often.
TEST_P(CountryDialogResults, ButtonsHandBackTheChoice)
{
    frmZeme dialog(data::DatabaseKind::Ferrous, {});
    dialog.show();
    for (const QString& code : GetParam().clicks) {
        // "*" clicks Check1(0) to Check1(28) by object name in index order, whatever their
        // captions are.
        if (code == QLatin1String("*")) {
            for (int i = 0; i < 29; ++i)
                QTest::mouseClick(dialog.findChild<TCheckBox*>(QStringLiteral("Check1(%1)").arg(i)),
                                  Qt::LeftButton);
        } else {
            click(dialog, code);
        }
    }
    // Either button must hide the dialog. pom() holds "*" when OK is pressed with nothing ticked,
    // "!" after Cancel, and otherwise a bracketed OR of the ticked codes in ticking order.
    press(dialog, GetParam().button);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.pom(), GetParam().result);
}

// Builds the EveryCountry result from the 29 codes in box order, for example "(zeme='AUS' OR
// zeme='AUT' OR … OR zeme='USA')". The case therefore expects boxes 0 to 28 to carry these codes
// in this order.
QString everyFerrousCountry()
{
    QStringList terms;
    for (const char* code : {"AUS", "AUT", "BEL", "BGR", "BRA", "CAN", "CHE", "CHN", "CZE", "DEU",
                             "EHS", "ESP", "FIN", "FRA", "GBR", "HUN", "IND", "IRN", "ISO", "ITA",
                             "JPN", "KOR", "NOR", "POL", "ROM", "RUS", "SRB", "SWE", "USA"})
        terms << QStringLiteral("zeme='%1'").arg(QLatin1String(code));
    return QLatin1Char('(') + terms.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

// UntickedCountryLeaves traces AUT on, CZE on, AUT off, leaving "(zeme='CZE')".
// TickedTwiceMeansAll leaves nothing ticked and so gives "*".
INSTANTIATE_TEST_SUITE_P(
    Cases, CountryDialogResults,
    ::testing::Values(
        ResultCase{"NothingTickedMeansAll", {}, "cmdOK", QStringLiteral("*")},
        ResultCase{"TickingOrderIsKept",
                   {QStringLiteral("USA"), QStringLiteral("CZE"), QStringLiteral("AUS")},
                   "cmdOK",
                   QStringLiteral("(zeme='USA' OR zeme='CZE' OR zeme='AUS')")},
        ResultCase{"UntickedCountryLeaves",
                   {QStringLiteral("AUT"), QStringLiteral("CZE"), QStringLiteral("AUT")},
                   "cmdOK",
                   QStringLiteral("(zeme='CZE')")},
        ResultCase{"TickedTwiceMeansAll",
                   {QStringLiteral("KOR"), QStringLiteral("KOR")},
                   "cmdOK",
                   QStringLiteral("*")},
        ResultCase{"EveryCountry", {QStringLiteral("*")}, "cmdOK", everyFerrousCountry()},
        ResultCase{"CancelForgetsTheTicks",
                   {QStringLiteral("AUT"), QStringLiteral("CZE")},
                   "cmdCancel",
                   QStringLiteral("!")},
        ResultCase{"CancelWithNothingTicked", {}, "cmdCancel", QStringLiteral("!")}),
    [](const auto& info) { return std::string(info.param.name); });

// choose() does not return until the modal dialog closes. Each answer is therefore queued on a
// zero-delay timer, which fires inside the dialog's own event loop.
TEST(CountryDialog, ModalChoiceReturnsTheResultAndEscapeCancels)
{
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<frmZeme*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        click(*dialog, QStringLiteral("DEU"));
        press(*dialog, "cmdOK");
    });
    EXPECT_EQ(frmZeme::choose(data::DatabaseKind::Ferrous, {}), QStringLiteral("(zeme='DEU')"));

    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    // Escape closes the dialog like Cancel, giving "!", here for the non-ferrous database.
    EXPECT_EQ(frmZeme::choose(data::DatabaseKind::NonFerrous, {}), QStringLiteral("!"));
}

TEST(CountryDialog, SpaceBarTogglesTheBoxWithTheFocus)
{
    frmZeme dialog(data::DatabaseKind::Ferrous, {});
    dialog.show();
    // Makes the dialog the active window so that key clicks reach the box with the focus.
    QApplication::setActiveWindow(&dialog);
    TCheckBox* aut = boxOf(dialog, QStringLiteral("AUT"));
    aut->setFocus();
    QTest::keyClick(aut, Qt::Key_Space);
    EXPECT_TRUE(aut->value());
    QTest::keyClick(aut, Qt::Key_Space);
    // Three presses in all toggle the box on, off and on again, so AUT stays ticked.
    QTest::keyClick(aut, Qt::Key_Space);
    press(dialog, "cmdOK");
    EXPECT_EQ(dialog.pom(), QStringLiteral("(zeme='AUT')"));
}

// For the non-ferrous database only boxes 0 to 24 are shown and enabled, and 25 to 28 are hidden
// and disabled. DAN is the seventh code shown, and BGR is not offered.
TEST(CountryDialog, NonFerrousDatabaseOffersItsOwnCountries)
{
    frmZeme dialog(data::DatabaseKind::NonFerrous, {});
    dialog.show();
    QStringList shown;
    for (int i = 0; i < 29; ++i) {
        auto* box = dialog.findChild<TCheckBox*>(QStringLiteral("Check1(%1)").arg(i));
        ASSERT_NE(box, nullptr) << i;
        EXPECT_EQ(box->isVisible(), i < 25) << i;
        EXPECT_EQ(box->isEnabled(), i < 25) << i;
        if (box->isVisible())
            shown << box->caption();
    }
    EXPECT_EQ(shown.size(), 25);
    EXPECT_TRUE(shown.contains(QStringLiteral("DAN")));
    EXPECT_FALSE(shown.contains(QStringLiteral("BGR")));
    EXPECT_EQ(shown.at(6), QStringLiteral("DAN"));

    // A hidden box cannot be ticked, not even by a click that reaches it.
    auto* hidden = dialog.findChild<TCheckBox*>(QStringLiteral("Check1(27)"));
    // Emitting clicked bypasses the mouse entirely. The dialog still ignores the hidden box, so OK
    // gives "*".
    emit hidden->clicked();
    press(dialog, "cmdOK");
    EXPECT_EQ(dialog.pom(), QStringLiteral("*"));
}

TEST(CountryDialog, TickingFlipsTheCaptionColourAndTheEarlierChoiceIsRed)
{
    struct Case {
        std::optional<results::EarlierCountryChoice> earlier;
        QStringList red; // codes shown red before any tick; "*" for all
    };
    // The cases are: no earlier choice (nothing red), an earlier choice listing AUT and JPN, and
    // an earlier choice with its flag set and no codes, which shows every box red.
    const QList<Case> cases = {
        {std::nullopt, {}},
        {results::EarlierCountryChoice{false, {QStringLiteral("AUT"), QStringLiteral("JPN")}},
         {QStringLiteral("AUT"), QStringLiteral("JPN")}},
        {results::EarlierCountryChoice{true, {}}, {QStringLiteral("*")}},
    };
    for (const Case& c : cases) {
        gui::CountryDialogOptions options;
        options.earlier = c.earlier;
        frmZeme dialog(data::DatabaseKind::Ferrous, options);
        dialog.show();
        for (TCheckBox* box : dialog.findChildren<TCheckBox*>()) {
            const bool red = c.red.contains(QStringLiteral("*")) || c.red.contains(box->caption());
            EXPECT_EQ(box->foreColor(), red ? Red : Black) << box->caption().toStdString();
            EXPECT_FALSE(box->value()); // shown, not ticked
            EXPECT_TRUE(box->font().bold());
        }
        TCheckBox* aut = boxOf(dialog, QStringLiteral("AUT"));
        const QColor before = aut->foreColor();
        click(dialog, QStringLiteral("AUT"));
        // Ticking turns a red caption magenta and a black one blue. Unticking restores the colour
        // it had before.
        EXPECT_EQ(aut->foreColor(), before == Red ? Magenta : Blue);
        EXPECT_TRUE(aut->value());
        click(dialog, QStringLiteral("AUT"));
        EXPECT_EQ(aut->foreColor(), before);
        EXPECT_FALSE(aut->value());
        press(dialog, "cmdOK");
        // Two clicks leave AUT unticked, so nothing is ticked and OK hands back "*".
        EXPECT_EQ(dialog.pom(), QStringLiteral("*"));
    }
}

TEST(CountryDialog, CaptionsComeFromTheTableOrTheCaller)
{
    // Every language is walked with both database kinds. Titles, frame caption and button texts
    // must match their table texts, and the screenshot is named, for example, frmZeme-NZ-en.
    for (const int jazyk :
         {app::lang::Czech, app::lang::Slovak, app::lang::English, app::lang::German}) {
        app::setCurrentLanguage(jazyk);
        for (const auto kind : {data::DatabaseKind::Ferrous, data::DatabaseKind::NonFerrous}) {
            frmZeme dialog(kind, {});
            dialog.show();
            SCOPED_TRACE(jazyk);
            EXPECT_EQ(dialog.windowTitle(), app::txt(526));
            EXPECT_EQ(dialog.findChild<controls::TFrame*>(QStringLiteral("Frame1"))->caption(),
                      app::txt(517));
            EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->text(),
                      app::txt(236));
            EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->text(),
                      app::txt(333));
            guitest::expectNothingCutOffOrOverlapping(dialog);
            guitest::saveScreenshot(dialog, QStringLiteral("frmZeme-%1-%2")
                                                .arg(kind == data::DatabaseKind::Ferrous
                                                         ? QStringLiteral("Z")
                                                         : QStringLiteral("NZ"),
                                                     guitest::languageTag(jazyk)));
        }
    }
    // Sets the current language back to Czech.
    app::setCurrentLanguage(app::lang::Czech);

    gui::CountryDialogOptions options;
    // A caption given by the caller replaces the title that otherwise comes from text 526.
    options.caption = QStringLiteral("Hledat dle značky");
    frmZeme dialog(data::DatabaseKind::Ferrous, options);
    EXPECT_EQ(dialog.windowTitle(), options.caption);
}

} // namespace
