/*
 * Checks material type matching and naming, the lookup of diagram rows and their pictures, diagram
 * file names, and the HTML property table, all against the grades and code tables that
 * PropertyDatabaseTest writes. The fixture class turns a type code into the sorted practm keys
 * that typeCondition selects. Database tests skip when the fixture has no connection, while the
 * file-name and HTML tests need no database.
 */
#include "core/mechanical/PropertyFixture.h"

#include "db/Connection.h"
#include "mechanical/Diagrams.h"
#include "mechanical/MaterialTypes.h"
#include "mechanical/PropertyHtml.h"

#include "support/QtPrinting.h"

#include <QFile>
#include <QTemporaryDir>

using namespace mechanical;

namespace
{

class MaterialTypesAndDiagramsTest : public propertyfixture::PropertyDatabaseTest
{
protected:
    // The condition becomes a WHERE clause over practm. An empty condition adds none, so every
    // grade comes back, as "*" shows. Keys are sorted so the fixed lists do not depend on the
    // backend's row order.
    QList<int> gradesOfType(const QString& code)
    {
        const QString condition = typeCondition(code);
        QList<int> keys;
        for (const auto& row : connection->rows(
                 QStringLiteral("SELECT key_int FROM practm") +
                 (condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition) +
                 QStringLiteral(" ORDER BY key_int")))
            keys << row[0].toInt();
        return keys;
    }
};

TEST_P(MaterialTypesAndDiagramsTest, TypeTakesItsSubTypesByWholeCodes)
{
    if (!connection)
        GTEST_SKIP();
    EXPECT_EQ(gradesOfType(QStringLiteral("*")), (QList<int>{1, 2, 3, 4}));
    // Keys 1 to 4 hold "|1.2.5|1.10|", "|1.1|", "||1.21||9.9|" and "|1.2|". A code therefore
    // matches only itself or codes below it after a dot, so "1.2" takes keys 1 and 4 but not key
    // 3's 1.21.
    EXPECT_EQ(gradesOfType(QStringLiteral("1.1")), QList<int>{2}); // not 1.10
    EXPECT_EQ(gradesOfType(QStringLiteral("1.10")), QList<int>{1});
    EXPECT_EQ(gradesOfType(QStringLiteral("1.2")), (QList<int>{1, 4})); // 1.2.5, not 1.21
    EXPECT_EQ(gradesOfType(QStringLiteral("1")), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(gradesOfType(QStringLiteral("2")), QList<int>{});

    // The tree: 1.10 under 1, beside 1.1; parents come first.
    const std::vector<MaterialType> types = readMaterialTypes(*connection, QString());
    // Each line is the code, "<", and the parent's code, or "-" when parent is negative. The
    // parent is an index into the same vector.
    QStringList parentOf;
    for (const MaterialType& t : types)
        parentOf << t.code + QLatin1Char('<') +
                        (t.parent >= 0 ? types[t.parent].code : QStringLiteral("-"));
    EXPECT_EQ(parentOf,
              (QStringList{QStringLiteral("1<-"), QStringLiteral("1.1<1"), QStringLiteral("1.10<1"),
                           QStringLiteral("1.2<1"), QStringLiteral("1.2.5<1.2"),
                           QStringLiteral("1.21<1"), QStringLiteral("2<-")}));

    EXPECT_EQ(typePath(*connection, QString(), QStringLiteral("1.2.5")),
              QStringLiteral("Konstrukční - Ušlechtilé - K zušlechťování"));
    // The "aj_" prefix reads the English names, which codeTable stores as "EN " followed by the
    // Czech name.
    EXPECT_EQ(typePath(*connection, QStringLiteral("aj_"), QStringLiteral("1.10")),
              QStringLiteral("EN Konstrukční - EN Desátá"));
}

TEST_P(MaterialTypesAndDiagramsTest, GradeTypesListTheTopLevelOnceAndSkipEmptyAndUnknownCodes)
{
    if (!connection)
        GTEST_SKIP();
    // Both codes of key 1 lie under type 1, so its name is written once and each code follows on
    // its own line as the rest of its path.
    EXPECT_EQ(materialTypesText(*connection, QString(), QStringLiteral("|1.2.5|1.10|")),
              QStringLiteral("Konstrukční\n - Ušlechtilé - K zušlechťování\n - Desátá\n"));
    EXPECT_EQ(materialTypesText(*connection, QString(), QStringLiteral("||1.21||9.9|")),
              QStringLiteral("Konstrukční\n - Jedenadvacátá\n"));
    EXPECT_EQ(materialTypesText(*connection, QString(), QString()), QString());
    // typeCodesOf drops only empty and blank pieces and keeps 9.9; the line above shows
    // materialTypesText then skipping it, since druh has no such code.
    EXPECT_EQ(typeCodesOf(QStringLiteral("||1.21|| |9.9|")),
              (QStringList{QStringLiteral("1.21"), QStringLiteral("9.9")}));
}

TEST_P(MaterialTypesAndDiagramsTest, DiagramListMatchesWholeDesignationsAndReadsPictures)
{
    if (!connection)
        GTEST_SKIP();
    const DiagramList own = readDiagramList(*connection, QStringLiteral("12 050"));
    EXPECT_EQ(own.usage, QStringLiteral("use1"));
    // Row 12 050 fills narazprace and ztrataopal and leaves popousteci null, so two entries come
    // back.
    ASSERT_EQ(own.entries.size(), 2u);
    EXPECT_EQ(own.entries[0],
              (DiagramEntry{QStringLiteral("narazprace"), QStringLiteral("Nárazová práce"),
                            QStringLiteral("d12050_n")}));
    EXPECT_EQ(own.entries[1].caption, QStringLiteral("Ztráta opalem"));
    EXPECT_EQ(readDiagramImage(*connection, own.entries[1].name),
              propertyfixture::pictureOf(QStringLiteral("d12050_z")));

    // A row naming two designations serves both, and no designation it merely begins.
    for (const char* designation : {"C 45 E", "C 45"})
        EXPECT_EQ(readDiagramList(*connection, QString::fromUtf8(designation)).entries.size(), 1u)
            << designation;
    EXPECT_TRUE(readDiagramList(*connection, QStringLiteral("C 4")).entries.empty());
    // Apostrophe, "_" and "%" are searched as written.
    const DiagramList quoted = readDiagramList(*connection, QStringLiteral("O'Neil_%"));
    // The row "|O'NeilA1|" names "wrong"; it would match too if "_" and "%" acted as wildcards.
    ASSERT_EQ(quoted.entries.size(), 1u);
    EXPECT_EQ(quoted.entries[0].name, QStringLiteral("dONeil"));
    // No designation: no diagrams, whatever the rows hold.
    EXPECT_TRUE(readDiagramList(*connection, QStringLiteral("  ")).entries.empty());
    EXPECT_TRUE(readDiagramImage(*connection, QStringLiteral("none")).isEmpty());
}

TEST(DiagramFileNameTest, StaysAPlainNameInTheChosenFolder)
{
    // Spaces are removed, and "/", "\\", ":", "*" and "?" become "_". An empty, blank or ".."
    // designation gives image.jpg.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"C 45 E", "C45E.jpg"},   {"", "image.jpg"},           {"  ", "image.jpg"},
        {"../x", "_x.jpg"},       {"a/b\\c:d", "a_b_c_d.jpg"}, {"..", "image.jpg"},
        {"X5Cr*?", "X5Cr__.jpg"}, {"12 050", "12050.jpg"}};
    for (const auto& [designation, expected] : cases)
        EXPECT_EQ(diagramFileName(QString::fromUtf8(designation)), QString::fromUtf8(expected))
            << designation;
}

TEST(PropertyHtmlTest, DeclaresUtf8AndEscapesTheCells)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("t.html"));
    ASSERT_TRUE(writePropertyTableHtml(
        path, QStringLiteral("12 050"),
        {{QStringLiteral("Rm (MPa)"), QStringLiteral("<470>"), QStringLiteral("Rozmezí & více")}}));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td>&lt;470&gt;</td><td>Rozmezí &amp; více</td>")));
}

// Instantiates this fixture's TEST_P cases for the backends the macro names.
BREX_INSTANTIATE_BOTH_BACKENDS(MaterialTypesAndDiagramsTest);

} // namespace
