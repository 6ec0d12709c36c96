#include "report/ReportFileName.h"

#include <gtest/gtest.h>

namespace
{

struct FileNameCase {
    const char* title;
    const char* name;
};

class ReportFileNameTest : public ::testing::TestWithParam<FileNameCase>
{
};

// The print dialog offers the report under its title: a shortened caption loses its mark (the
// dialog would cut the name at its last dot), characters a file name cannot hold give way.
TEST_P(ReportFileNameTest, TheTitleWithoutItsShorteningMarkNamesTheFile)
{
    const FileNameCase& c = GetParam();
    EXPECT_EQ(report::reportFileName(QString::fromUtf8(c.title), QStringLiteral("pdf")),
              QString::fromUtf8(c.name))
        << c.title;
}

INSTANTIATE_TEST_SUITE_P(
    Titles, ReportFileNameTest,
    ::testing::Values(FileNameCase{"DEU (Značky zemí …)", "DEU (Značky zemí).pdf"},
                      FileNameCase{"DEU (Značky zemí ...)", "DEU (Značky zemí).pdf"},
                      FileNameCase{"CZE, AUT … (Tisková sestava)",
                                   "CZE, AUT (Tisková sestava).pdf"},
                      FileNameCase{"Norma: ČSN 41 1*/42*", "Norma ČSN 41 1 42.pdf"},
                      FileNameCase{"1.4301 \"X5CrNi18-10\"", "1.4301 X5CrNi18-10.pdf"},
                      FileNameCase{"...", "BREX.pdf"}, FileNameCase{"", "BREX.pdf"},
                      FileNameCase{".C45.", "C45.pdf"}),
    [](const ::testing::TestParamInfo<FileNameCase>& info) { return std::to_string(info.index); });

} // namespace
