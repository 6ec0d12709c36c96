/*
 * Opens grade table windows on the demonstration databases of each backend and checks what they
 * show and what they leave behind. The fixture connects to the ferrous and non-ferrous demo
 * databases and skips when the backend is unavailable; open() builds a window whose files go to a
 * temporary folder. GradeTableCountries selects the listed countries, either all of them or items
 * numbered from 1 in the database's country list. Since the demo databases serve the whole run,
 * the tests rely on closing a window to remove the working tables, views, files and marks it made.
 */
#include "results/GradeTable.h"
#include "core/results/DemoData.h"
#include "data/GradeQueries.h"
#include "data/WorkingObjects.h"
#include "db/Catalog.h"
#include "support/QtPrinting.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace
{

using results::GradeTable;
using results::GradeTableCountries;

constexpr auto Ferrous = data::DatabaseKind::Ferrous;
constexpr auto NonFerrous = data::DatabaseKind::NonFerrous;

class GradeTableTest : public ::testing::TestWithParam<db::Backend>
{
protected:
    void SetUp() override
    {
        // Shared demo data, built at the first use on each backend.
        resultstest::DemoServer& demo = resultstest::demoServer(GetParam());
        if (!demo.unavailableReason().isEmpty())
            GTEST_SKIP() << demo.unavailableReason().toStdString();
        ferrous = demo.connect(QStringLiteral("BREX32_Z"));
        nonFerrous = demo.connect(QStringLiteral("BREX32_NZ"));
    }

    std::unique_ptr<GradeTable> open(db::Connection& c, const GradeTableCountries& countries)
    {
        // Context of workstation "3", with the temporary folder as the place for the window's
        // files.
        auto window = std::make_unique<GradeTable>(
            results::WindowContext{&c, QStringLiteral("3"), QString(), folder.path(), 10,
                                   app::WindowKind::GradeTable},
            countries);
        // A failed open is recorded, but the window is still returned so the test can report
        // further failures.
        EXPECT_TRUE(window->open());
        return window;
    }
    // The working objects of one window of workstation 3.
    static QStringList objectsOf(db::Connection& c, int window)
    {
        // Matches prz, vse or tisk_, then 3x and the window number, optionally followed by _digits
        // or _ozn, in any case: for window 5, vse3x5, vse3x5_1 or vse3x5_Ozn. Names are
        // lower-cased so the result does not depend on how a backend reports case.
        const QRegularExpression own(
            QStringLiteral("^(prz|vse|tisk_)3x%1(_[0-9]+|_ozn)?$").arg(window),
            QRegularExpression::CaseInsensitiveOption);
        const db::Catalog catalog(c);
        QStringList names;
        // Views and tables both, since a window leaves some of each.
        for (const auto kind : {db::ObjectKind::View, db::ObjectKind::Table})
            for (const QString& name : catalog.listObjects(kind))
                if (own.match(name).hasMatch())
                    names << name.toLower();
        return names;
    }
    static int count(db::Connection& c, const QString& sql, const QVariantList& params = {})
    {
        return c.scalar(sql, params).toInt();
    }
    int currentKey(const GradeTable& w) const
    {
        return w.currentValue(QStringLiteral("key_int")).toInt();
    }

    QTemporaryDir folder;
    std::unique_ptr<db::Connection> ferrous;
    std::unique_ptr<db::Connection> nonFerrous;
};

TEST(GradeTableCountries, ChoiceOfTheCountryDialog)
{
    // "!" gives no value at all, while "*" means all countries.
    EXPECT_FALSE(GradeTableCountries::fromChoice(Ferrous, QStringLiteral("!")).has_value());
    EXPECT_TRUE(GradeTableCountries::fromChoice(Ferrous, QStringLiteral("*"))->isAll());
    // Ticked as CZE, then AUT: shown in menu order, which is the order of the rows.
    const auto two =
        GradeTableCountries::fromChoice(Ferrous, QStringLiteral("(zeme='CZE' OR zeme='AUT')"));
    ASSERT_TRUE(two.has_value());
    // Codes come in menu order, not condition order. menuItems counts from 1: AUT is the second
    // ferrous code and CZE the ninth, hence 2 and 9.
    EXPECT_EQ(two->codes(), QStringList({QStringLiteral("AUT"), QStringLiteral("CZE")}));
    EXPECT_EQ(two->codesText(), QStringLiteral("AUT,CZE"));
    EXPECT_EQ(two->menuItems(), (QList<int>{2, 9}));
    // A code the database does not list is no country of the window.
    const auto none = GradeTableCountries::fromChoice(NonFerrous, QStringLiteral("(zeme='KOR')"));
    // KOR is not in the non-ferrous list, so no country remains and the window falls back to all.
    EXPECT_TRUE(none->isAll());
}

TEST_P(GradeTableTest, OneCountryFromTheCountryList)
{
    // Item 9 of the ferrous list is CZE.
    auto window = open(*ferrous, GradeTableCountries::ofItems(Ferrous, {9}));
    EXPECT_EQ(window->caption(), QStringLiteral("CZE (Značky zemí ...)"));
    EXPECT_EQ(window->countryText(), QStringLiteral("Zem : 'CZE' OR "));
    // A single country uses the working name built from prz, the workstation and the window
    // number.
    EXPECT_EQ(window->baseName(),
              data::workingName(QStringLiteral("prz"), QStringLiteral("3"), window->CisSoub()));
    EXPECT_EQ(window->rowCount(), GradeTable::CountGrades(*ferrous, QStringLiteral("CZE")));
    EXPECT_EQ(window->rowCount(),
              count(*ferrous, QStringLiteral("SELECT COUNT(*) FROM vse WHERE zeme='CZE'")));
    // The only country's positions start at row 0.
    EXPECT_EQ(window->positions().firstRowOf(QStringLiteral("CZE")), std::optional<qint32>(0));
    // The composition text and the material meaning come with every row.
    int described = 0;
    for (int row = 0; row < window->rowCount(); ++row)
        described += window->rows()->value(row, QStringLiteral("poznamka")).isNull() ? 0 : 1;
    EXPECT_GT(described, 0);
    // A grade table hides tlbSetr.
    EXPECT_FALSE(window->toolbar().visible(QStringLiteral("tlbSetr")));
}

TEST_P(GradeTableTest, AllCountriesUseAViewAndTheDatabasesCountryList)
{
    auto window = open(*ferrous, GradeTableCountries::all(Ferrous));
    EXPECT_TRUE(window->caption().startsWith(QStringLiteral("<Všechny země> (")));
    EXPECT_EQ(window->countryText(), QStringLiteral("Zem : <Všechny země> OR"));
    // All countries are read through a view named by baseName.
    EXPECT_TRUE(db::Catalog(*ferrous).viewExists(window->baseName()));
    EXPECT_EQ(window->rowCount(), count(*ferrous, QStringLiteral("SELECT COUNT(*) FROM vse")));

    QFile positions(window->positionsPath());
    ASSERT_TRUE(positions.open(QIODevice::ReadOnly));
    const QByteArray records = positions.readAll();
    // 29 records of 7 bytes, one for each ferrous country.
    ASSERT_EQ(records.size(), 29 * 7);
    // Each record points at the first row of its country, JPN and KOR included.
    for (const char* code : {"AUS", "JPN", "KOR", "USA"}) {
        const auto start = window->positions().firstRowOf(QString::fromLatin1(code));
        ASSERT_TRUE(start.has_value()) << code;
        EXPECT_EQ(window->rows()->value(*start, QStringLiteral("zeme")).toString(),
                  QString::fromLatin1(code));
        if (*start > 0) {
            EXPECT_NE(window->rows()->value(*start - 1, QStringLiteral("zeme")).toString(),
                      QString::fromLatin1(code));
        }
    }

    // Back from a filtered view, the positions lead to the same Korean record.
    ASSERT_TRUE(window->Predej(QStringLiteral("zeme <> 'AUS'")));
    int korean = 0;
    while (window->rows()->value(korean, QStringLiteral("zeme")).toString() != QLatin1String("KOR"))
        ++korean;
    window->setCurrentRow(korean + 2);
    const int key = currentKey(*window);
    // Prvni goes back to the first view, numbered 0, where the current row must still be the same
    // record by its key_int.
    window->Prvni();
    EXPECT_EQ(window->history().CurrentView(), 0);
    EXPECT_EQ(currentKey(*window), key);
}

TEST_P(GradeTableTest, NonFerrousMaterialsNameTheirSemiProduct)
{
    // Items 2 and 6 of the non-ferrous list are AUT and CZE.
    auto window = open(*nonFerrous, GradeTableCountries::ofItems(NonFerrous, {2, 6}));
    EXPECT_EQ(window->caption(), QStringLiteral("AUT,CZE (Značky zemí ...)"));
    bool seen = false;
    for (int row = 0; row < window->rowCount() && !seen; ++row) {
        const QString material = window->rows()->value(row, QStringLiteral("vyznam")).toString();
        // A non-ferrous material text carries its semi-product in parentheses after a comma and
        // ends with ") ".
        seen = material.contains(QStringLiteral(", (")) && material.endsWith(QStringLiteral(") "));
    }
    EXPECT_TRUE(seen);
    // Even with an opener for equivalents by composition, tlbEkvChS stays disabled on row 1, and
    // the non-ferrous table hides tlbMV.
    window->setHandOverOpener(results::HandOverTarget::EquivalentsByComposition,
                              [](const results::HandOver&) {});
    window->setCurrentRow(1);
    EXPECT_FALSE(window->toolbar().enabled(QStringLiteral("tlbEkvChS")));
    EXPECT_FALSE(window->toolbar().visible(QStringLiteral("tlbMV")));
}

TEST_P(GradeTableTest, MechanicalPropertiesOnlyForCzechRowsAndOnlyWithTheirWindow)
{
    // AUT and CZE; AUT rows come first, so row 0 is Austrian.
    auto window = open(*ferrous, GradeTableCountries::ofItems(Ferrous, {2, 9}));
    const int czech = *window->positions().firstRowOf(QStringLiteral("CZE"));
    window->setCurrentRow(czech);
    EXPECT_FALSE(window->toolbar().enabled(QStringLiteral("tlbMV"))); // no such window yet
    // Once the opener exists, the button is checked on the row after the first Czech one, which
    // the test counts as Czech too.
    window->setHandOverOpener(results::HandOverTarget::MechanicalProperties,
                              [](const results::HandOver&) {});
    window->setCurrentRow(czech + 1);
    EXPECT_TRUE(window->toolbar().enabled(QStringLiteral("tlbMV")));
    window->setCurrentRow(0); // Austrian
    EXPECT_FALSE(window->toolbar().enabled(QStringLiteral("tlbMV")));
}

TEST_P(GradeTableTest, ClosingRemovesEverythingOfTheWindowOnly)
{
    // A second window, on DEU (item 10), shows that closing one window leaves the other's objects
    // alone.
    auto other = open(*ferrous, GradeTableCountries::ofItems(Ferrous, {10}));
    auto window = open(*ferrous, GradeTableCountries::all(Ferrous));
    const int number = window->CisSoub();
    // Filtering, marking every row and showing only marked rows make the window create its extra
    // objects and its marks file.
    ASSERT_TRUE(window->Predej(data::designationCondition(QStringLiteral("X*"))));
    window->OznacVse(true);
    window->ToggleShowMarked(true);
    other->OznacVse(true);
    EXPECT_EQ(objectsOf(*ferrous, number).size(), 3); // vse…, its view _1 and _Ozn
    // The window's marks file: ozn, the window number and .bin, in the window folder.
    const QString marks = folder.filePath(QStringLiteral("ozn%1.bin").arg(number));
    ASSERT_TRUE(QFile::exists(marks));
    ASSERT_TRUE(QFile::exists(window->positionsPath()));
    // Path kept before reset, since the window is gone afterwards.
    const QString positions = window->positionsPath();

    // Destroying the window closes it.
    window.reset();
    EXPECT_EQ(objectsOf(*ferrous, number), QStringList());
    EXPECT_FALSE(QFile::exists(marks));
    EXPECT_FALSE(QFile::exists(positions));
    // None of this window's marks remain in oznacen.
    EXPECT_EQ(count(*ferrous, QStringLiteral("SELECT COUNT(*) FROM oznacen WHERE frm=? AND ozn=1"),
                    {number}),
              0);
    // The other window keeps its table and its marks.
    EXPECT_EQ(objectsOf(*ferrous, other->CisSoub()).size(), 1);
    // The other window keeps every row marked.
    EXPECT_EQ(other->markedCount(), other->rowCount());
    other.reset();
    // Once the last window closes, no set mark is left, so the shared demo database is as the run
    // built it.
    EXPECT_EQ(count(*ferrous, QStringLiteral("SELECT COUNT(*) FROM oznacen WHERE ozn=1")), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, GradeTableTest,
                         ::testing::Values(db::Backend::Sqlite, db::Backend::Postgres),
                         ::testsupport::backendName);

} // namespace
