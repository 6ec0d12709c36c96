/*
 * Checks, on both backends, how the property pages of the fixture's Czech grades are read: the
 * condition tree built from a grade's combinations, the value table each leaf selects, the single
 * combination shown at once, and the heat-treatment page. Each test reads through the fixture's
 * connection and skips when there is none. The helpers turn the readers' results into plain
 * strings so that expectations compare lists. Trees are walked by node index, with -1 as the
 * parent of the top level.
 */
#include "core/mechanical/PropertyFixture.h"

#include "app/TextTable.h"
#include "db/Connection.h"
#include "mechanical/GradePages.h"

#include "support/QtPrinting.h"

using namespace mechanical;

namespace
{

class PropertyPagesTest : public propertyfixture::PropertyDatabaseTest
{
protected:
    // Dereferences the optional that readPropertyGrade returns, so it is called only for keys the
    // fixture writes with properties; key 5 yields no value, as the last test checks.
    PropertyGrade grade(qint64 key) { return *readPropertyGrade(*connection, key); }

    // "property=value|note" of every line, a blank line as "".
    static QStringList linesOf(const std::vector<PropertyLine>& lines)
    {
        QStringList out;
        // A line with an empty property becomes an empty string whatever its value holds.
        // Otherwise the note follows a '|' only when it is non-empty: property Rm (MPa), value
        // 340-470 and note Rozmezí give "Rm (MPa)=340-470|Rozmezí".
        for (const PropertyLine& l : lines)
            out << (l.property.isEmpty()
                        ? QString()
                        : l.property + QLatin1Char('=') + l.value +
                              (l.note.isEmpty() ? QString() : QLatin1Char('|') + l.note));
        return out;
    }

    // Texts of the direct children of parent, in the order childrenOf gives them; parent -1 lists
    // the top level.
    static QStringList textsOf(const ConditionTree& tree, int parent)
    {
        QStringList out;
        for (int n : tree.childrenOf(parent))
            out << tree.nodes[n].text;
        return out;
    }

    static int childNamed(const ConditionTree& tree, int parent, const QString& text)
    {
        for (int n : tree.childrenOf(parent))
            if (tree.nodes[n].text == text)
                return n;
        // -2 is no node index and differs from -1, the root's parent, so a child that is not found
        // cannot be taken for the top level by the next lookup.
        return -2;
    }
};

TEST_P(PropertyPagesTest, ConditionTreeKeepsUnnamedCodesHangsEmptyLevelsHigherAndLeavesStayExact)
{
    if (!connection)
        GTEST_SKIP();
    // Grade 1 has four combinations, so the tree must be chosen from rather than shown at once,
    // and its top level holds the two products, bars first.
    const BasicPage page = readBasicPage(*connection, QString(), grade(1));
    EXPECT_EQ(page.usage, QStringLiteral("Hřídele a čepy"));
    const ConditionTree& tree = page.conditions;
    EXPECT_FALSE(tree.showsAtOnce());
    EXPECT_EQ(tree.combinations, 4);
    EXPECT_EQ(textsOf(tree, -1),
              (QStringList{QStringLiteral("Výrobek : Tyče"), QStringLiteral("Výrobek : Plechy")}));

    const int bars = childNamed(tree, -1, QStringLiteral("Výrobek : Tyče"));
    const int rolled = childNamed(tree, bars, QStringLiteral("Provedení : Válcováno"));
    ASSERT_GE(rolled, 0);
    EXPECT_EQ(textsOf(tree, rolled), (QStringList{QStringLiteral("Stav : Normalizováno"),
                                                  QStringLiteral("Stav : Zušlechtěno")}));
    const int tempered = childNamed(tree, rolled, QStringLiteral("Stav : Zušlechtěno"));
    EXPECT_EQ(textsOf(tree, tempered), (QStringList{QStringLiteral("Rozměr : do 16 mm"),
                                                    QStringLiteral("Rozměr : nad 16 mm")}));

    // Execution 9 has no name: its code stands in; the missing size hangs the surface on the
    // condition.
    const int plates = childNamed(tree, -1, QStringLiteral("Výrobek : Plechy"));
    const int nine = childNamed(tree, plates, QStringLiteral("Provedení : 9"));
    const int platesTempered = childNamed(tree, nine, QStringLiteral("Stav : Zušlechtěno"));
    EXPECT_EQ(textsOf(tree, platesTempered), QStringList{QStringLiteral("Povrch : Okuje")});

    // Every leaf selects its own row and nothing else: the Re of each combination.
    QStringList re;
    // Walks every node by index rather than by tree shape; only leaves carry a condition that
    // selects one value row, so each leaf adds exactly one Re line, keyed by its codes.
    for (int n = 0; n < static_cast<int>(tree.nodes.size()); ++n) {
        if (!tree.nodes[n].leaf)
            continue;
        const auto lines = readPropertyTable(*connection, PropertyPage::Mechanical, QString(), 1,
                                             tree.nodes[n].condition);
        for (const PropertyLine& l : lines)
            if (l.property == app::txt(1007))
                re << tree.nodes[n].codes.join(QLatin1Char('/')) + QLatin1Char('=') + l.value;
    }
    // Codes are joined by '/' in the order product, execution, condition, size, surface; the empty
    // fourth code in 2/9/ZK//1 is the size that the plates combination lacks.
    EXPECT_EQ(re, (QStringList{QStringLiteral("1/1/N/1/1=340"), QStringLiteral("1/1/ZK/1/1=490"),
                               QStringLiteral("1/1/ZK/2/1=430"), QStringLiteral("2/9/ZK//1=370")}));
}

// A combination of several surfaces: the tree names no surface while its value row holds the
// codes "1,2". Its leaf matches the levels it names, so its values show; the combination beside
// it keeps its own.
TEST_P(PropertyPagesTest, LeafOfSeveralSurfacesShowsItsValues)
{
    if (!connection)
        GTEST_SKIP();
    // Grade 6 is written here, not by the fixture; the surface code of the first row is the text
    // "1,2", and x1007 holds the Re value that app::txt(1007) names.
    mechanical(6, {1, 1, QStringLiteral("N"), 1, QStringLiteral("1,2")},
               {{QStringLiteral("x1007"), QStringLiteral("300")}});
    mechanical(6, {1, 1, QStringLiteral("ZK"), 1, 1},
               {{QStringLiteral("x1007"), QStringLiteral("500")}});
    const ConditionTree tree = readConditionTree(*connection, QStringLiteral("mechstrom"),
                                                 propertyTreeLevels(), QString(), 6);
    QStringList re;
    for (const ConditionNode& node : tree.nodes) {
        if (!node.leaf)
            continue;
        for (const PropertyLine& l :
             readPropertyTable(*connection, PropertyPage::Mechanical, QString(), 6, node.condition))
            if (l.property == app::txt(1007))
                re << node.text + QLatin1Char('=') + l.value;
    }
    // The N combination names no single surface, so its leaf is its size node; the ZK leaf is its
    // surface Okuje. Each shows only its own Re, 300 and 500.
    EXPECT_EQ(re, (QStringList{QStringLiteral("Rozměr : do 16 mm=300"),
                               QStringLiteral("Povrch : Okuje=500")}));
}

TEST_P(PropertyPagesTest, SingleCombinationWithoutCodesShowsEveryValueAtOnce)
{
    if (!connection)
        GTEST_SKIP();
    const BasicPage page = readBasicPage(*connection, QString(), grade(2));
    // One combination without codes means nothing is chosen, so page.properties already holds
    // every line.
    EXPECT_TRUE(page.conditions.showsAtOnce());
    // Zero, blank and note 0 are not shown; impact energy and every welding method are; the
    // two surfaces are named; a blank line follows the designation.
    EXPECT_EQ(linesOf(page.properties),
              (QStringList{QStringLiteral("Zem=CZE"), QStringLiteral("Norma=ČSN 41 2"),
                           QStringLiteral("Značka=grade 2"), QString(),
                           QStringLiteral("Povrch=Okuje, Mořený"), QStringLiteral("Re (MPa)=235"),
                           QStringLiteral("Rm (MPa)=340-470|Rozmezí"),
                           QStringLiteral("KV/20 (J)=27|Průměr ze tří zkoušek"),
                           QStringLiteral("Svařitelnost=Zaručená"),
                           QStringLiteral("Způsob sváření=Plamenem; Elektrodou; MIG/MAG")}));

    // In English the names come from the English columns.
    app::setCurrentLanguage(app::lang::English);
    // Reads with the aj_ column prefix while English is current, then sets Czech back before the
    // check, so a failing expectation cannot leave English in place for later tests.
    const auto english =
        readPropertyTable(*connection, PropertyPage::Mechanical, QStringLiteral("aj_"), 2);
    app::setCurrentLanguage(app::lang::Czech);
    EXPECT_TRUE(linesOf(english).contains(
        QStringLiteral("Welding method=EN Plamenem; EN Elektrodou; EN MIG/MAG")));
}

TEST_P(PropertyPagesTest, GradeWithoutValuesHasNoTableAndOthersHaveNoHeatTreatment)
{
    if (!connection)
        GTEST_SKIP();
    // Grade 3 has only empty pieces and a code without a row, so its mechanical table has no
    // lines.
    EXPECT_TRUE(readPropertyTable(*connection, PropertyPage::Mechanical, QString(), 3).empty());
    // Key 5 is a German grade and has no property grade.
    EXPECT_FALSE(readPropertyGrade(*connection, 5).has_value());

    // Two combinations: a tree to choose from; each leaf its own temperatures.
    const HeatTreatmentPage twoWays = readHeatTreatmentPage(*connection, QString(), 1);
    // With two combinations the page needs a choice and holds no lines of its own; each leaf's
    // lines are read below.
    EXPECT_TRUE(twoWays.needsChoice());
    EXPECT_TRUE(twoWays.properties.empty());
    QStringList leaves;
    // Each leaf adds "text:lines", where lines are its heat-treatment lines that name (°C), joined
    // by commas.
    for (const ConditionNode& node : twoWays.conditions.nodes)
        if (node.leaf)
            leaves << node.text + QLatin1Char(':') +
                          linesOf(readPropertyTable(*connection, PropertyPage::HeatTreatment,
                                                    QString(), 1, node.condition))
                              .filter(QStringLiteral("(°C)"))
                              .join(QLatin1Char(','));
    EXPECT_EQ(leaves,
              (QStringList{QStringLiteral("Stav : Normalizováno:Normalizační žíhání (°C)=840|Na "
                                          "vzduchu"),
                           QStringLiteral("Stav : Zušlechtěno:Popouštění (°C)=550-660")}));

    // One combination: the table at once, its unnamed condition as its code.
    const HeatTreatmentPage oneWay = readHeatTreatmentPage(*connection, QString(), 2);
    EXPECT_FALSE(oneWay.needsChoice());
    EXPECT_TRUE(linesOf(oneWay.properties).contains(QStringLiteral("Stav=T")));
    EXPECT_TRUE(
        linesOf(oneWay.properties).contains(QStringLiteral("Normalizační žíhání (°C)=900")));

    // Grade 3 has no heat treatment: zero combinations and no lines.
    const HeatTreatmentPage none = readHeatTreatmentPage(*connection, QString(), 3);
    EXPECT_EQ(none.conditions.combinations, 0);
    EXPECT_TRUE(none.properties.empty());
}

// Runs every test once per backend.
BREX_INSTANTIATE_BOTH_BACKENDS(PropertyPagesTest);

} // namespace
