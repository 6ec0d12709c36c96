/*
 * Checks the styled runs of text that the results windows show. These are a grade's designation
 * and composition with its notes picked out, the query information built from the country header,
 * numbered conditions and a find condition, and the SQL condition built from the fields of the
 * find and filter dialogs. Runs are compared whole, and plainText joins their texts so the lines
 * can be checked.
 */
#include "results/StyledText.h"
#include "results/QueryInfoText.h"
#include "results/SearchFields.h"
#include "support/QtPrinting.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

using results::TextRun;
using Colour = results::TextRun::Colour;

TEST(ShowDetail, NotesInRedItalicsWhateverTheirCase)
{
    // The designation comes first, in blue with its third flag set and a line break added. Note
    // words are matched in any case, and the text between them stays black.
    const auto text = results::ShowDetail(QStringLiteral("X5CrNi18-10"),
                                          QStringLiteral("C max 0,07%; pozn. 1 a POZN.2x"));
    ASSERT_EQ(text.size(), 5);
    EXPECT_EQ(text[0], (TextRun{QStringLiteral("X5CrNi18-10\r\n"), Colour::Blue, true, false}));
    EXPECT_EQ(text[1], (TextRun{QStringLiteral("C max 0,07%; "), Colour::Black, false, false}));
    EXPECT_EQ(text[2], (TextRun{QStringLiteral("pozn. 1"), Colour::Red, false, true}));
    EXPECT_EQ(text[3], (TextRun{QStringLiteral(" a "), Colour::Black, false, false}));
    EXPECT_EQ(text[4], (TextRun{QStringLiteral("POZN.2x"), Colour::Red, false, true}));
    // The note words of the English and German composition texts.
    EXPECT_EQ(results::ShowDetail(QString(), QStringLiteral("Cr: 12%\nNote: withdrawn"))[2],
              (TextRun{QStringLiteral("Note: "), Colour::Red, false, true}));
    // Index 2 is the note, after the designation run and the composition text before it.
    EXPECT_EQ(results::ShowDetail(QString(), QStringLiteral("Cr: 12%\nAnm.: etwa"))[2],
              (TextRun{QStringLiteral("Anm.: "), Colour::Red, false, true}));
    // A note at the very end, shorter than seven characters, and an empty composition.
    EXPECT_EQ(results::ShowDetail(QString(), QStringLiteral("Pozn.")).last().text,
              QStringLiteral("Pozn."));
    // An empty composition shows as a single space after the designation's line break.
    EXPECT_EQ(results::plainText(results::ShowDetail(QStringLiteral("A"), QString())),
              QStringLiteral("A\r\n "));
}

TEST(QueryInfo, GradeTableWithOneFilterAndAFind)
{
    // The find below is step 11, past this limit, and its lines carry the find heading with no
    // number.
    const int maxView = 10;
    // The " OR " joins of the country header come back as separate blue " NEBO " runs, and the red
    // label gets a line break of its own.
    const auto header = results::queryInfoText({QStringLiteral("AUT,CZE (Značky zemí ...)"),
                                                0,
                                                {},
                                                {},
                                                {},
                                                QStringLiteral("Zem : 'AUT' OR 'CZE' OR "),
                                                {}},
                                               maxView, QString());
    const auto step = results::queryInfoText(
        {QString(), 1, QStringLiteral("'DIN'"), {}, {}, {}, {}}, maxView, QString());
    const auto find = results::queryInfoText(
        {QString(), 11, {}, {}, QStringLiteral("'X5CR*'"), {}, {}}, maxView, QString());
    // The runs of all three texts are joined, then split at each CRLF.
    const QStringList lines =
        results::plainText(header + step + find).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines, (QStringList{QStringLiteral("AUT,CZE (Značky zemí ...) "), QString(),
                                  QStringLiteral("Zem : 'AUT'  NEBO 'CZE'  "), QString(),
                                  QStringLiteral("1. Podmínka"), QStringLiteral("Stupeň : 'DIN'"),
                                  QStringLiteral("Podmínka pro vyhledávání v tabulce : "),
                                  QStringLiteral("Značka : 'X5CR*'")}));
    EXPECT_EQ(header[0].colour, Colour::Blue);
    EXPECT_TRUE(header[0].italic);
    EXPECT_EQ(header[2], (TextRun{QStringLiteral("\r\nZem : "), Colour::Red, true, false}));
    EXPECT_EQ(header[4].text, QStringLiteral(" NEBO "));
    EXPECT_EQ(header[4].colour, Colour::Blue);
    EXPECT_EQ(step[1], (TextRun{QStringLiteral("Stupeň : "), Colour::Red, true, false}));
}

TEST(QueryInfo, CompositionFilterShowsItsDescriptionFileOfTheTempFolderOnly)
{
    QTemporaryDir temp;
    QFile file(temp.filePath(QStringLiteral("chs3.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("C 0,1 - 0,2\nCr 17\n");
    file.close();
    // Only the file name of the filter is looked up, in the temp folder passed last. Its lines
    // follow the condition heading with CRLF breaks.
    const auto text = results::queryInfoText(
        {QString(), 2, QStringLiteral("../elsewhere/chs3.txt"), {}, {}, {}, {}}, 10, temp.path());
    EXPECT_EQ(results::plainText(text),
              QStringLiteral("\r\n2. Podmínka\r\nC 0,1 - 0,2\r\nCr 17\r\n"));
}

TEST(SearchFields, ConditionOfTheFindAndFilterDialogs)
{
    // The two control characters bracket the standard kind inside norma_hl; the number is followed
    // by a bar.
    const QChar k(7), n(8);
    struct Case {
        results::SearchFields fields;
        QString condition;
    };
    // Fields are trimmed, blank ones are left out, and the rest are joined by AND. In the
    // designation, * becomes %, blanks and dashes are dropped, and an apostrophe is doubled. When
    // every field is blank, there is no condition.
    const Case cases[] = {
        {{QStringLiteral(" DIN "), {}, {}},
         QStringLiteral("(norma_hl LIKE '%") + k + "DIN" + n + "%')"},
        {{{}, QStringLiteral("17440"), {}}, QStringLiteral("(norma_hl LIKE '%") + n + "17440|%')"},
        {{QStringLiteral("DIN"), QStringLiteral("17440"), QStringLiteral("X5CrNi*")},
         QStringLiteral("(norma_hl LIKE '%") + k + "DIN" + n +
             "17440|%') AND (znac LIKE 'X5CrNi%')"},
        {{{}, {}, QStringLiteral("X5 CrNi 18-10")}, QStringLiteral("(znac LIKE 'X5CrNi1810')")},
        {{{}, {}, QStringLiteral("D'ARC*")}, QStringLiteral("(znac LIKE 'D''ARC%')")},
        {{QStringLiteral("  "), {}, QStringLiteral(" ")}, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(results::conditionOfFields(c.fields), c.condition) << c.condition.toStdString();
}

} // namespace
