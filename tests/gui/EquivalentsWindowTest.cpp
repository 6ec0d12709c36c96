// The equivalents windows on the demonstration data, driven as a user drives them: handed the
// marked grade of a grade table, opened from the main menu, with their country dialog, the
// composition entry, the accuracy combo and their messages.

#include "DialogChecks.h"

#include "app/TextTable.h"
#include "controls/TCheckBox.h"
#include "core/results/DemoData.h"
#include "db/Catalog.h"
#include "db/ResultSet.h"
#include "equivalents/CompositionBars.h"
#include "equivalents/EquivalentDetailPane.h"
#include "equivalents/EquivalentsOpening.h"
#include "equivalents/FoundGridModel.h"
#include "equivalents/frmEkvivalent.h"
#include "gui/ResultsTestHost.h"
#include "results/RowLocator.h"
#include "results/frmTabZeme.h"
#include "search/frmChemSlozEkv.h"
#include "support/QtPrinting.h"
#include "widgets/MessageBoxSeam.h"
#include "widgets/frmZeme.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace
{

using Kind = equivalents::EquivalentsWindow::Kind;
using results::GradeTableCountries;
constexpr auto Ferrous = data::DatabaseKind::Ferrous;

// A host whose result windows hand their grades to equivalents windows.
class HandingOverHost : public guitest::ResultsTestHost
{
public:
    using ResultsTestHost::ResultsTestHost;
    void offerHandOvers(ResultWindowBase& window) override
    {
        // Each result window this host creates is offered the equivalents hand-overs.
        offerEquivalentsHandOvers(window, nullptr);
    }
};

// Ticks the countries in the next country dialog and confirms it; no code cancels it.
void answerCountries(const QStringList& codes)
{
    guitest::whenShown<gui::frmZeme>([codes](gui::frmZeme& dialog) {
        // An empty list cancels the dialog instead of confirming it. The cancelled-countries test
        // relies on this.
        if (codes.isEmpty()) {
            dialog.reject();
            return;
        }
        for (auto* box : dialog.findChildren<controls::TCheckBox*>())
            if (codes.contains(box->caption()))
                QTest::mouseClick(box, Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    });
}

class EquivalentsWindowTest : public ::testing::TestWithParam<db::Backend>
{
protected:
    void SetUp() override
    {
        resultstest::DemoServer& demo = resultstest::demoServer(GetParam());
        if (!demo.unavailableReason().isEmpty())
            GTEST_SKIP() << demo.unavailableReason().toStdString();
        // Czech is set so that messages and decimal texts match the expectations below.
        app::setCurrentLanguage(app::lang::Czech);
        connection = demo.connect(QStringLiteral("BREX32_Z"));
        host = std::make_unique<HandingOverHost>(*connection, Ferrous, temp.path());
        // With the seam enabled, the tests read shown messages and preset answers through
        // MessageBoxSeam.
        MessageBoxSeam::enable();
    }
    void TearDown() override
    {
        // Grade tables already deleted leave a null QPointer, and deleting null does nothing.
        // Every remaining result window is then deleted, including equivalents windows opened by
        // hand-over.
        for (const QPointer<QWidget>& window : opened)
            delete window.data();
        for (ResultWindowBase* window : ResultWindowBase::openWindows())
            delete window;
        MessageBoxSeam::disable();
        app::setCurrentLanguage(app::lang::Czech);
    }

    qint64 keyOf(const char* country, const char* designation)
    {
        // Ordering by key_int returns the lowest key when a designation occurs more than once in a
        // country.
        return connection
            ->scalar(QStringLiteral("SELECT key_int FROM vse WHERE zeme=? AND znacka=? ORDER BY "
                                    "key_int"),
                     {QString::fromUtf8(country), QString::fromUtf8(designation)})
            .toLongLong();
    }

    frmTabZeme& gradeTable(const QString& pom)
    {
        // The fixture owns the table through opened, and TearDown deletes it. open() must succeed.
        auto* table = new frmTabZeme(*host, *GradeTableCountries::fromChoice(Ferrous, pom));
        opened << table;
        EXPECT_TRUE(table->open());
        table->show();
        return *table;
    }

    static void goToKey(ResultWindowBase& window, qint64 key)
    {
        const int row = results::rowOfKeyFrom(*window.commands().rows(), key);
        // The ASSERT leaves only this helper when the key is not in the window's rows. The calling
        // test goes on.
        ASSERT_GE(row, 0);
        window.commands().setCurrentRow(row);
    }

    static frmEkvivalent* equivalentsWindow()
    {
        for (ResultWindowBase* window : ResultWindowBase::openWindows())
            if (auto* equivalents = qobject_cast<frmEkvivalent*>(window))
                return equivalents;
        return nullptr;
    }

    static QStringList messages()
    {
        QStringList texts;
        for (const ShownMessage& m : MessageBoxSeam::shown())
            texts << m.text;
        MessageBoxSeam::clearShown();
        return texts;
    }

    static QList<QVariant> foundColumn(frmEkvivalent& window, const QString& field)
    {
        QList<QVariant> values;
        for (int row = 0; row < window.foundModel()->rowCount(); ++row)
            values << window.foundModel()->value(row, field);
        return values;
    }

    // Names of the window's working tables that are still there.
    QStringList tablesOf(int window)
    {
        QStringList left;
        const db::Catalog catalog(*connection);
        for (const char* base : {"zekv", "ekviv", "tisk"}) {
            // Names are base, 3, "x" and the window number; window 7, for example, gives zekv3x7,
            // ekviv3x7 and tisk3x7.
            const QString name =
                QStringLiteral("%1%2x%3").arg(QLatin1String(base)).arg(3).arg(window);
            if (catalog.tableExists(name))
                left << name;
        }
        return left;
    }

    QTemporaryDir temp;
    std::unique_ptr<db::Connection> connection;
    std::unique_ptr<HandingOverHost> host;
    // QPointer turns null when a window is deleted elsewhere, so TearDown never deletes a window
    // twice.
    QList<QPointer<QWidget>> opened;
};

TEST_P(EquivalentsWindowTest, SimilarityHandOverOfTheCurrentGradeOfAGradeTable)
{
    frmTabZeme& table = gradeTable(QStringLiteral("(zeme='CZE')"));
    const qint64 source = keyOf("CZE", "12 050");
    goToKey(table, source);
    // The current grade alone, with nothing marked, is enough to enable the similarity hand-over
    // and its toolbar button.
    ASSERT_TRUE(table.commands().offersHandOver(results::HandOverTarget::EquivalentsBySimilarity));
    EXPECT_TRUE(table.commands().toolbar().enabled(QStringLiteral("tlbEkvZP")));

    answerCountries({QStringLiteral("DEU"), QStringLiteral("GBR")});
    ASSERT_TRUE(table.commands().handOver(results::HandOverTarget::EquivalentsBySimilarity));
    // The window appears only after the event loop has run, so the check is retried.
    QTRY_VERIFY(equivalentsWindow() && equivalentsWindow()->resultsShown());
    frmEkvivalent& window = *equivalentsWindow();
    // The current grade stood for the marked ones and left no mark behind.
    EXPECT_EQ(table.commands().markedCount(), 0);
    EXPECT_EQ(window.commands().rowCount(), 1);
    EXPECT_EQ(window.windowTitle(),
              table.windowTitle() + QStringLiteral(" (") + app::txt(384) + QLatin1Char(')'));
    EXPECT_EQ(window.kind(), app::WindowKind::EquivalentsBySimilarity);
    EXPECT_FALSE(window.accuracyCombo()->isVisibleTo(&window));

    // The expected grades are the DEU and GBR rows that share the source's wer value, in zeme and
    // then key_int order. The found column must equal this list exactly.
    const auto found = connection->rows(
        QStringLiteral("SELECT key_int FROM vse WHERE zeme IN ('DEU','GBR') AND wer IN (SELECT "
                       "wer FROM vse WHERE key_int=?) ORDER BY zeme,key_int"),
        {source});
    ASSERT_FALSE(found.empty());
    QList<QVariant> expected;
    for (const auto& row : found)
        expected << row[0];
    EXPECT_EQ(foundColumn(window, QStringLiteral("key_int")), expected);
    // Every grade found carries the source's key in ki_pz.
    for (const QVariant& key : foundColumn(window, QStringLiteral("ki_pz")))
        EXPECT_EQ(key.toLongLong(), source);
    // Source grade, country, standard and designation are captioned and merged.
    EXPECT_EQ(window.foundModel()->headerData(
                  window.foundModel()->columnOf(QStringLiteral("pro_znacku")), Qt::Horizontal),
              app::txt(231));
    EXPECT_TRUE(
        window.foundGrid()->isColumnHidden(window.foundModel()->columnOf(QStringLiteral("klic"))));
    // The host's progress must be back at zero once the run is done.
    EXPECT_EQ(host->progress, 0);
    // The country text lists each chosen code followed by " OR ", so it ends with a trailing " OR
    // ".
    EXPECT_EQ(window.countryText(), app::txt(373) + QStringLiteral(" : 'DEU' OR 'GBR' OR "));

    const int number = window.commands().CisSoub();
    // The open window holds all three working tables. Deleting it must drop them and clear its
    // marks in oznacen.
    EXPECT_EQ(tablesOf(number).size(), 3) << tablesOf(number).join(QLatin1Char(' ')).toStdString();
    delete &window;
    EXPECT_TRUE(tablesOf(number).isEmpty())
        << tablesOf(number).join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(
        connection
            ->scalar(QStringLiteral("SELECT COUNT(*) FROM oznacen WHERE ozn=1 AND frm=?"), {number})
            .toInt(),
        0);
}

TEST_P(EquivalentsWindowTest, CompositionRunWithItsEntryAccuracyComboAndMessages)
{
    using namespace std::chrono_literals;
    answerCountries({QStringLiteral("CZE")});
    // The menu opening takes the queued CZE answer and shows no results until Ekviv runs.
    frmEkvivalent* opened = openEquivalentsFromMenu(*host, Kind::Composition, nullptr, nullptr);
    ASSERT_NE(opened, nullptr);
    // guard turns null if the window deletes itself, which the test rules out below.
    QPointer<frmEkvivalent> guard(opened);
    frmEkvivalent& window = *opened;
    EXPECT_EQ(window.windowTitle(), app::txt(109));
    EXPECT_EQ(window.commands().markedCount(), 0);
    EXPECT_FALSE(window.resultsShown());

    // A grade without composition: text 666 after the countries.
    goToKey(window, keyOf("CZE", "11 375"));
    answerCountries({QStringLiteral("DEU")});
    window.Ekviv();
    EXPECT_EQ(messages(), QStringList{app::txt(666)});
    EXPECT_FALSE(window.resultsShown());

    // ČSN 15 142: the entry comes with its composition and "Obnovit" brings it back.
    const qint64 source = keyOf("CZE", "15 142");
    goToKey(window, source);
    answerCountries({QStringLiteral("DEU")});
    // The entry opens with Cr's minimum as "0,90" (Czech decimal comma). Changing it to 5 and
    // pressing the reset button must bring "0,90" back.
    guitest::whenShown<gui::frmChemSlozEkv>([](gui::frmChemSlozEkv& entry) {
        EXPECT_EQ(entry.windowTitle(), app::txt(385));
        auto* restore = entry.findChild<QPushButton*>(QStringLiteral("cmdReset"));
        EXPECT_EQ(restore->text(), app::txt(386));
        const int cr = entry.entry().rowOf(QStringLiteral("Cr"));
        EXPECT_EQ(entry.entry().limit(cr, equivalents::LimitColumn::Minimum),
                  QStringLiteral("0,90"));
        entry.entry().setLimit(cr, equivalents::LimitColumn::Minimum, QStringLiteral("5"));
        QTest::mouseClick(restore, Qt::LeftButton);
        EXPECT_EQ(entry.entry().limit(cr, equivalents::LimitColumn::Minimum),
                  QStringLiteral("0,90"));
        QTest::mouseClick(entry.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    });
    window.Ekviv();
    ASSERT_TRUE(window.resultsShown()) << messages().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(window.accuracyCombo()->isVisibleTo(&window));
    // Index 5 is grade 6: the combo index is the grade minus one, as the calls below also use.
    EXPECT_EQ(window.accuracyCombo()->currentIndex(), 5);
    // The search marked the current grade for itself only.
    EXPECT_EQ(window.commands().markedCount(), 0);
    const QList<QVariant> grades = foundColumn(window, QStringLiteral("sp"));
    ASSERT_FALSE(grades.isEmpty());
    // Starts at 6, the grade of index 5, and lowers it to the smallest sp found.
    int tightest = 6;
    for (const QVariant& grade : grades)
        tightest = std::min(tightest, grade.toInt());
    for (const QVariant& country : foundColumn(window, QStringLiteral("zeme")))
        EXPECT_EQ(country.toString(), QStringLiteral("DEU"));

    // A tighter grade than any found: text 667 and the combo returns to grade 6.
    if (tightest > 1) {
        window.accuracyCombo()->setCurrentIndex(0);
        emit window.accuracyCombo()->activated(0);
        EXPECT_EQ(messages(), QStringList{app::txt(667)});
        EXPECT_EQ(window.accuracyCombo()->currentIndex(), 5);
        EXPECT_EQ(window.equivalentsWindow().shownGrade(), 6);
    }
    // Choosing the tightest grade found shows no message and keeps only grades up to it. If the
    // found grades are 3, 4 and 6, for example, index 2 keeps the grades 3 and below.
    window.accuracyCombo()->setCurrentIndex(tightest - 1);
    emit window.accuracyCombo()->activated(tightest - 1);
    EXPECT_TRUE(messages().isEmpty());
    for (const QVariant& grade : foundColumn(window, QStringLiteral("sp")))
        EXPECT_LE(grade.toInt(), tightest);

    // The detail display says why the first grade found has its accuracy grade.
    window.commands().ChSloz(false);
    // Selecting a cell of the first row must show the detail pane for that grade.
    window.foundGrid()->setCurrentIndex(window.foundModel()->index(0, 1));
    ASSERT_TRUE(window.detailPane()->isVisibleTo(&window));
    EXPECT_TRUE(window.detailPane()->explanationText()->text().endsWith(
        QStringLiteral("takže stupeň je %1")
            .arg(foundColumn(window, QStringLiteral("sp"))[0].toInt())));
    EXPECT_TRUE(
        window.detailPane()->sourceText()->toPlainText().startsWith(QStringLiteral("15 142")));
    EXPECT_FALSE(window.detailPane()->bars()->elements().empty());
    for (const int language : {app::lang::Czech, app::lang::English, app::lang::German}) {
        app::setCurrentLanguage(language);
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&window, &change);
        // Selects row 1 and then row 0 again, so the current row changes before each screenshot.
        window.foundGrid()->setCurrentIndex(window.foundModel()->index(1, 1));
        window.foundGrid()->setCurrentIndex(window.foundModel()->index(0, 1));
        guitest::saveScreenshot(window,
                                QStringLiteral("frmEkvivalent-") + guitest::languageTag(language));
    }
    app::setCurrentLanguage(app::lang::Czech);

    // Nothing in Australia: text 505 with the window's caption, and the window narrows.
    answerCountries({QStringLiteral("AUS")});
    guitest::whenShown<gui::frmChemSlozEkv>([](gui::frmChemSlozEkv& entry) {
        QTest::mouseClick(entry.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    });
    window.Ekviv();
    // Exactly one message is expected, text 505, captioned with the window's title.
    ASSERT_EQ(MessageBoxSeam::shown().size(), 1);
    EXPECT_EQ(MessageBoxSeam::shown()[0].text, app::txt(505));
    EXPECT_EQ(MessageBoxSeam::shown()[0].caption, window.windowTitle());
    MessageBoxSeam::clearShown();
    EXPECT_FALSE(window.resultsShown());
    ASSERT_TRUE(guard) << "a window of the main menu stays";

    // The entry cancelled: no message, the window keeps its sources.
    answerCountries({QStringLiteral("DEU")});
    // A rejected entry ends the run with no message.
    guitest::whenShown<gui::frmChemSlozEkv>([](gui::frmChemSlozEkv& entry) { entry.reject(); });
    window.Ekviv();
    EXPECT_TRUE(messages().isEmpty());
    // Deleting the window here removes it from openWindows before TearDown runs.
    delete opened;
}

TEST_P(EquivalentsWindowTest, CancelledCountriesAskWhetherToGoOnWithSeveralSources)
{
    frmTabZeme& table = gradeTable(QStringLiteral("(zeme='CZE')"));
    goToKey(table, keyOf("CZE", "12 050"));
    // Marks two grades, so the hand-over has two sources.
    table.commands().Oznac_Jeden();
    goToKey(table, keyOf("CZE", "15 142"));
    table.commands().Oznac_Jeden();
    ASSERT_EQ(table.commands().markedCount(), 2);

    answerCountries({});
    // The dialog is cancelled and the question that follows gets the preset answer 1. The test
    // expects the window to stay with both sources marked.
    MessageBoxSeam::setNextAnswer(1);
    ASSERT_TRUE(table.commands().handOver(results::HandOverTarget::EquivalentsBySimilarity));
    QTRY_COMPARE(MessageBoxSeam::shown().size(), 1);
    EXPECT_EQ(MessageBoxSeam::shown()[0].text, app::txt(368));
    EXPECT_EQ(MessageBoxSeam::shown()[0].style, 8);
    frmEkvivalent* window = equivalentsWindow();
    ASSERT_NE(window, nullptr) << "yes keeps the window";
    EXPECT_EQ(window->commands().rowCount(), 2);
    EXPECT_EQ(window->commands().markedCount(), 2);
}

TEST(CompositionBars, DrawsTheSourceAndTheFoundRangeOnOneScale)
{
    CompositionBars bars;
    // The values are read as the source minimum and maximum, then the found minimum and maximum.
    // Cr's found range 0.8 to 1.1 therefore starts and ends left of the source's 0.9 to 1.2, and
    // Mo's equal ranges give equal widths.
    bars.setElements({{QStringLiteral("Cr"), 0.9, 1.2, 0.8, 1.1},
                      {QStringLiteral("Mo"), 0.15, 0.3, 0.15, 0.3},
                      {QStringLiteral("Ni"), 0, 0.5, 0, 0}});
    bars.resize(300, bars.sizeHint().height());
    const QImage image = bars.grab().toImage();
    const QRect source = bars.barRect(0, CompositionBars::Bar::Source);
    const QRect found = bars.barRect(0, CompositionBars::Bar::Found);
    EXPECT_LT(found.left(), source.left());
    EXPECT_LT(found.right(), source.right());
    EXPECT_EQ(bars.barRect(1, CompositionBars::Bar::Source).width(),
              bars.barRect(1, CompositionBars::Bar::Found).width());
    // A range the found grade does not state draws nothing.
    EXPECT_TRUE(bars.barRect(2, CompositionBars::Bar::Found).isEmpty());
    // The pixel at each bar's centre must have that bar's colour.
    for (const auto& [bar, rect] : {std::pair{CompositionBars::Bar::Source, source},
                                    std::pair{CompositionBars::Bar::Found, found}})
        EXPECT_EQ(image.pixelColor(rect.center()), CompositionBars::colour(bar));
    // Between the two rows of bars nothing of either colour.
    const QPoint gap(source.center().x(), bars.barRect(1, CompositionBars::Bar::Source).top() - 2);
    EXPECT_NE(image.pixelColor(gap), CompositionBars::colour(CompositionBars::Bar::Source));
}

} // namespace

// Every test runs once for SQLite and once for Postgres. SetUp skips a backend whose demo server
// is unavailable.
INSTANTIATE_TEST_SUITE_P(Backends, EquivalentsWindowTest,
                         ::testing::Values(db::Backend::Sqlite, db::Backend::Postgres),
                         ::testsupport::backendName);
