/*
 * Checks the composition panel of a result window against a grade database that the fixture fills
 * with element limits and free text. A CompositionDetail is built from the element list of a
 * database kind and a language prefix. load() then reads one composition by number, and the test
 * compares element(), value() and notes() with the expected cells. Values follow the current
 * application language, so SetUp and TearDown both set Czech, and a test that switches language
 * cannot pass its choice on to the next one.
 */
#include "core/equivalents/GradeDatabaseFixture.h"

#include "app/TextTable.h"
#include "results/CompositionDetail.h"

#include "support/QtPrinting.h"
#include "support/TestDatabase.h"

using results::CompositionDetail;
using Side = results::CompositionDetail::Side;

namespace
{

// The composition shown for the current grade of a result window, in both databases.
class CompositionDetailTest : public testsupport::BothBackends
{
protected:
    void SetUp() override
    {
        BothBackends::SetUp();
        app::setCurrentLanguage(app::lang::Czech);
    }
    void TearDown() override
    {
        app::setCurrentLanguage(app::lang::Czech);
        BothBackends::TearDown();
    }
};

TEST_P(CompositionDetailTest, FerrousPanelHasTenRowsAndTheRightHalfEndsEmpty)
{
    const auto kind = data::DatabaseKind::Ferrous;
    gradefixture::createGradeDatabase(*connection, kind);
    // Note 2 is the one iron refers to through the last field of its limit below; under the empty
    // prefix its Czech text is what notes() shows.
    gradefixture::addElementNote(*connection, 2, QStringLiteral("zbytek"),
                                 QStringLiteral("balance"));
    gradefixture::ElementLimit manganese{QStringLiteral("Mn"), 0.5, 0.8};
    // Phosphorus has only a maximum, three decimals and the sign "max", which is put before a
    // single number, so left row 3 reads "max 0,035%".
    gradefixture::ElementLimit phosphorus{QStringLiteral("P"), 0, 0.035, 3, QStringLiteral("max")};
    // Iron has no limits of its own and only carries note 2, which comes back in notes() as "Fe:
    // zbytek".
    gradefixture::ElementLimit iron{QStringLiteral("Fe"), 0, 0, 2, QVariant(), 2};
    // Zirconium has a minimum, no maximum and one decimal, so right row 8 shows the single value
    // 0,1%.
    gradefixture::ElementLimit zirconium{QStringLiteral("Zr"), 0.1, 0, 1};
    // Nickel is the element of left row 7.
    gradefixture::ElementLimit badDecimals{QStringLiteral("Ni"), 0.3, 0, 9};
    // Composition 7 holds the six limits and an others text padded with spaces, which notes()
    // trims.
    gradefixture::addCompositions(
        *connection, kind,
        {{7,
          {{QStringLiteral("C"), 0.42, 0.5}, manganese, phosphorus, iron, zirconium, badDecimals},
          QStringLiteral("  Cu+Ni max 0,5  ")}});

    // The rows exist before any load. The ferrous list fills two columns of ten, and the right one
    // holds only nine elements, so its last cell is empty.
    CompositionDetail detail(data::elementList(kind), kind, QString());
    ASSERT_EQ(detail.rowCount(), 10);
    EXPECT_EQ(detail.element(0, Side::Left), QStringLiteral("C"));
    EXPECT_EQ(detail.element(9, Side::Left), QStringLiteral("N"));
    EXPECT_EQ(detail.element(0, Side::Right), QStringLiteral("Al"));
    EXPECT_EQ(detail.element(8, Side::Right), QStringLiteral("Zr"));
    EXPECT_EQ(detail.element(9, Side::Right), QString());

    detail.load(*connection, QStringLiteral("ocvse_ch"), 7);
    // Carbon gives no decimals and still shows two, so 0.5 becomes 0,50, written with the Czech
    // decimal comma and the unit once after "min - max".
    EXPECT_EQ(detail.value(0, Side::Left), QStringLiteral("0,42 - 0,50%"));
    EXPECT_EQ(detail.value(2, Side::Left), QStringLiteral("0,50 - 0,80%"));
    EXPECT_EQ(detail.value(3, Side::Left), QStringLiteral("max 0,035%"));
    // The element of left row 1 has no limit in composition 7, so its cell stays empty.
    EXPECT_EQ(detail.value(1, Side::Left), QString());
    EXPECT_EQ(detail.value(8, Side::Right), QStringLiteral("0,1%"));
    // Decimals the formats do not know leave the cell empty instead of failing the panel.
    EXPECT_EQ(detail.value(7, Side::Left), QString());
    EXPECT_EQ(detail.value(9, Side::Right), QString());
    // The others, then each element's note; the accompanying elements are non-ferrous only.
    EXPECT_EQ(detail.notes(), QStringLiteral("Cu+Ni max 0,5; Fe: zbytek; "));

    // Grade without composition, or a composition the table lacks: all empty again.
    detail.load(*connection, QStringLiteral("ocvse_ch"), 0);
    EXPECT_EQ(detail.value(0, Side::Left), QString());
    EXPECT_EQ(detail.notes(), QString());
    // Loading 7 and then 99 shows that a missing composition clears the values of the earlier load
    // instead of keeping them.
    detail.load(*connection, QStringLiteral("ocvse_ch"), 7);
    detail.load(*connection, QStringLiteral("ocvse_ch"), 99);
    EXPECT_EQ(detail.value(0, Side::Left), QString());
}

TEST_P(CompositionDetailTest, StandardPhrasesOfTheOthersAreSaidInTheDataLanguage)
{
    const auto kind = data::DatabaseKind::Ferrous;
    gradefixture::createGradeDatabase(*connection, kind);
    gradefixture::addCompositions(
        *connection, kind,
        {{7, {{QStringLiteral("C"), 0, 0.07}}, QStringLiteral("W.-Nr. 1.4301; withdrawn")},
         {8, {{QStringLiteral("C"), 0, 0.07}}, QStringLiteral("now EN 10088-2; Cu max 0,3")}});
    // Each case pairs a language prefix with a composition. Composition 7 holds the phrase
    // "withdrawn" and 8 holds "now", and the expected notes show them in Czech, German, English
    // and Slovak.
    const struct {
        QString prefix;
        int cislo;
        QString notes;
    } cases[] = {
        {QString(), 7, QStringLiteral("W.-Nr. 1.4301; zrušená; ")},
        {QStringLiteral("nj_"), 7, QStringLiteral("W.-Nr. 1.4301; zurückgezogen; ")},
        {QStringLiteral("aj_"), 7, QStringLiteral("W.-Nr. 1.4301; withdrawn; ")},
        {QStringLiteral("sk_"), 8, QStringLiteral("teraz EN 10088-2; Cu max 0,3; ")},
        // A prefix that is no language of the data leaves the note as it is stored.
        {QStringLiteral("xx_"), 8, QStringLiteral("now EN 10088-2; Cu max 0,3; ")},
    };
    for (const auto& c : cases) {
        // A new panel for each case, since the prefix is given at construction.
        CompositionDetail detail(data::elementList(kind), kind, c.prefix);
        detail.load(*connection, QStringLiteral("ocvse_ch"), c.cislo);
        // The prefix in the failure message names the failing case.
        EXPECT_EQ(detail.notes(), c.notes) << c.prefix.toStdString();
    }
}

TEST_P(CompositionDetailTest, NonFerrousPanelAndTheAccompanyingElementsInTheLanguage)
{
    const auto kind = data::DatabaseKind::NonFerrous;
    // The non-ferrous data get their own database on the same server, next to the connection the
    // fixture provides.
    auto nonFerrous = server->createDatabase(QStringLiteral("BREX32_NZ"));
    gradefixture::createGradeDatabase(*nonFerrous, kind);
    gradefixture::addElementNote(*nonFerrous, 2, QStringLiteral("zbytek"),
                                 QStringLiteral("balance"));
    gradefixture::CompositionRecord alloy{
        3, {{QStringLiteral("Cu"), 3.8, 4.9}, {QStringLiteral("Al"), 0, 0, 2, QVariant(), 2}}};
    alloy.accompanyingSign = QStringLiteral("max");
    alloy.accompanyingSingle = 0.05;
    alloy.accompanyingTotal = 0.15;
    // An others text of one space adds nothing to the notes.
    alloy.others = QStringLiteral(" ");
    gradefixture::CompositionRecord only{4, {{QStringLiteral("Zn"), 0, 0.2}}};
    // A zero single limit is left out of the notes. A total without a sign reads plainly, 0.1 as
    // "0.10%".
    only.accompanyingSingle = 0.0;
    only.accompanyingTotal = 0.1;
    gradefixture::addCompositions(*nonFerrous, kind, {alloy, only});

    CompositionDetail detail(data::elementList(kind), kind, QStringLiteral("aj_"));
    // The non-ferrous list gives fifteen rows per column, and the right one ends with As.
    ASSERT_EQ(detail.rowCount(), 15);
    EXPECT_EQ(detail.element(14, Side::Right), QStringLiteral("As"));
    // Switched before load; the fixture sets Czech again at teardown.
    app::setCurrentLanguage(app::lang::English);
    detail.load(*nonFerrous, QStringLiteral("ocvse_ch"), 3);
    // English readers get decimal points.
    EXPECT_EQ(detail.value(2, Side::Left), QStringLiteral("3.80 - 4.90%"));
    EXPECT_EQ(detail.notes(), QStringLiteral("Residual elements - each: max 0.05%; Residual "
                                             "elements - total: max 0.15%; Al: balance; "));
    // Loading 4 replaces the notes of composition 3 entirely.
    detail.load(*nonFerrous, QStringLiteral("ocvse_ch"), 4);
    EXPECT_EQ(detail.notes(), QStringLiteral("Residual elements - total: 0.10%; "));
}

BREX_INSTANTIATE_BOTH_BACKENDS(CompositionDetailTest);

} // namespace
