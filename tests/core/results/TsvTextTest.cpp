/*
 * Checks tsvText: a caption line, then one line per row in the given order, with fields split by
 * tabs and each line ended by a newline. Tabs and line breaks inside values become one space, and
 * nothing is quoted or escaped.
 */
#include "results/TsvText.h"
#include "support/QtPrinting.h"

#include <gtest/gtest.h>

namespace
{

// One call of tsvText and its full expected text.
struct TsvCase {
    const char* what;
    QStringList captions;
    QList<QStringList> rows;
    QString expected;
};

class TsvTextTest : public ::testing::TestWithParam<TsvCase>
{
};

TEST_P(TsvTextTest, HeaderThenOneLinePerRowWithNothingQuoted)
{
    const TsvCase& c = GetParam();
    EXPECT_EQ(results::tsvText(c.captions, c.rows), c.expected) << c.what;
}

// Builds the strings from UTF-8 so the Czech letters of the captions survive.
QString s(const char* text)
{
    return QString::fromUtf8(text);
}

// Tests are named by index, since the descriptions hold blanks that test names may not contain.
INSTANTIATE_TEST_SUITE_P(
    Cases, TsvTextTest,
    ::testing::Values(TsvCase{"header only", {s("Země"), s("Značka")}, {}, s("Země\tZnačka\n")},
                      TsvCase{"rows in the order given",
                              {s("Země"), s("Značka")},
                              {{s("DEU"), s("X5CrNi18-10")}, {s("AUT"), s("C45")}},
                              s("Země\tZnačka\nDEU\tX5CrNi18-10\nAUT\tC45\n")},
                      TsvCase{"tabs and line breaks inside values become spaces",
                              {s("Pozn.\tA"), s("B")},
                              {{s("a\tb"), s("line\nnext")}, {s("crlf\r\nend"), s("cr\rend")}},
                              s("Pozn. A\tB\na b\tline next\ncrlf end\tcr end\n")},
                      TsvCase{"quotes, semicolons and empty values are kept as they are",
                              {s("Norma"), s("Složení"), s("Poznámka")},
                              {{s("\"DIN\" 17440"), s("C 0,07; Cr 18"), QString()}},
                              s("Norma\tSložení\tPoznámka\n\"DIN\" 17440\tC 0,07; Cr 18\t\n")}),
    [](const ::testing::TestParamInfo<TsvCase>& info) { return std::to_string(info.index); });

} // namespace
