#include "core/equivalents/GradeDatabaseFixture.h"

#include "data/TrigramIndex.h"
#include "search/DesignationSuggestions.h"
#include "search/StandardSuggestions.h"

#include "support/QtPrinting.h"
#include "support/TestDatabase.h"

using gradefixture::grade;
using search::Suggestion;

namespace
{

TEST(EditDistanceTest, CountsInsertionsDeletionsAndSubstitutions)
{
    EXPECT_EQ(search::editDistance(QString(), QStringLiteral("ABC")), 3);
    EXPECT_EQ(search::editDistance(QStringLiteral("KITTEN"), QStringLiteral("SITTING")), 3);
    EXPECT_EQ(search::editDistance(QStringLiteral("42CRMO5"), QStringLiteral("42CRMO4")), 1);
    EXPECT_EQ(search::editDistance(QStringLiteral("2CRMO4"), QStringLiteral("42CRMO4")), 1);
    EXPECT_EQ(search::editDistance(QStringLiteral("SAME"), QStringLiteral("SAME")), 0);
}

// Designations as grades of several countries write them, with the trigram index the program
// makes at login.
class DesignationSuggestionsTest : public testsupport::BothBackends
{
protected:
    void SetUp() override
    {
        BothBackends::SetUp();
        if (!connection)
            return;
        const auto kind = data::DatabaseKind::Ferrous;
        gradefixture::createGradeDatabase(*connection, kind);
        gradefixture::addGrades(*connection, kind,
                                {
                                    grade(1, "DEU", "DIN", "17200", "42CrMo4", 0),
                                    grade(2, "CZE", "ČSN", "EN 10083", "42CrMo4", 0),
                                    grade(3, "ITA", "UNI", "7845", "42CrMoS4", 0),
                                    grade(12, "CHN", "GB", "3077", "42CrMo", 0),
                                    grade(4, "DEU", "DIN", "17440", "X5CrNi18-10", 0),
                                    grade(5, "CZE", "ČSN", "41 1373", "11 373", 0),
                                    grade(6, "CZE", "ČSN", "41 1375", "11 375", 0),
                                    grade(7, "CZE", "ČSN", "41 1371", "11 371", 0),
                                    grade(8, "CZE", "ČSN", "41 1378", "11 378", 0),
                                    grade(9, "CZE", "ČSN", "41 1343", "11 343", 0),
                                    grade(10, "CZE", "ČSN", "41 1353", "11 353", 0),
                                    grade(11, "DEU", "DIN", "17200", "C45", 0),
                                });
        data::ensureTrigramIndex(*connection);
    }

    // Each suggestion as "designation countries".
    QStringList suggested(const char* typed, const QStringList& countries = {})
    {
        QStringList out;
        for (const Suggestion& s :
             search::designationSuggestions(*connection, QString::fromUtf8(typed), countries))
            out << s.designation + QLatin1Char(' ') + s.countries.join(QLatin1Char(','));
        return out;
    }
};

TEST_P(DesignationSuggestionsTest, MisspellingsAndTheirNearestDesignations)
{
    struct Misspelling {
        const char* typed;
        QStringList countries;
        QStringList expected; // nearest first
    };
    const std::vector<Misspelling> table = {
        // A slip at the end: the nearest first, each with all its countries.
        // One slip before one character missing: 42CrMo before 42CrMoS4, after 42CrMo4.
        {"42CrMo5", {}, {"42CrMo4 CZE,DEU", "42CrMo CHN", "42CrMoS4 ITA"}},
        // Case, blanks and dashes do not count.
        {"x5crni 1810", {}, {"X5CrNi18-10 DEU"}},
        {"11373",
         {QStringLiteral("CZE")},
         {"11 373 CZE", "11 371 CZE", "11 375 CZE", "11 378 CZE", "11 343 CZE"}},
        // A slip at the beginning is found through the pieces of the key.
        {"2CrMo4", {}, {"42CrMo4 CZE,DEU", "42CrMo CHN", "42CrMoS4 ITA"}},
        {"X6CrNi18-10", {}, {"X5CrNi18-10 DEU"}},
        // Only the chosen countries.
        {"42CrMo5", {QStringLiteral("ITA")}, {"42CrMoS4 ITA"}},
        // Nothing near, or a pattern with a wildcard: nothing offered.
        {"ZZZZZZZ", {}, {}},
        {"42CrMo*", {}, {}},
    };
    for (const Misspelling& m : table)
        EXPECT_EQ(suggested(m.typed, m.countries), m.expected) << m.typed;
}

TEST_P(DesignationSuggestionsTest, StandardsWithTheNearestNumberOfTheTypedKind)
{
    const auto standards = [this](const char* kind, const char* number) {
        QStringList out;
        for (const Suggestion& s : search::standardSuggestions(*connection, QString::fromUtf8(kind),
                                                               QString::fromUtf8(number), {}))
            out << s.designation + QLatin1Char(' ') + s.countries.join(QLatin1Char(','));
        return out;
    };
    EXPECT_EQ(standards("ČSN", "41 1374"),
              (QStringList{"ČSN 411371 CZE", "ČSN 411373 CZE", "ČSN 411375 CZE", "ČSN 411378 CZE",
                           "ČSN 411343 CZE"}));
    EXPECT_EQ(standards("", "17210"), (QStringList{"DIN 17200 DEU"}));
    EXPECT_EQ(standards("UNI", "17210"), QStringList());
    EXPECT_EQ(standards("DIN", ""), QStringList());
    // A whole standard typed in one field is taken apart as the user meant it.
    EXPECT_EQ(standards("", "DIN 17210"), (QStringList{"DIN 17200 DEU"}));
    EXPECT_EQ(standards("DIN 17210", ""), (QStringList{"DIN 17200 DEU"}));
    EXPECT_EQ(standards("", "UNI 17210"), QStringList());
    // The kind and number a search by standard takes.
    const auto chosen =
        search::standardSuggestions(*connection, QStringLiteral("din"), QStringLiteral("1720"), {});
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].standardKind, QStringLiteral("DIN"));
    EXPECT_EQ(chosen[0].standardNumber, QStringLiteral("17200"));
}

BREX_INSTANTIATE_BOTH_BACKENDS(DesignationSuggestionsTest);

} // namespace
