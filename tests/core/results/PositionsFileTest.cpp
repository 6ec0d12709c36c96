/*
 * Writes the start row of each country to a table file and reads it back. Each record is seven
 * bytes: the three-letter code, then the rows before it as a four-byte little-endian number.
 * Lookups ignore case.
 */
#include "results/PositionsFile.h"
#include "support/QtPrinting.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

TEST(PositionsFile, RecordsOfSevenBytesWithRunningTotals)
{
    QTemporaryDir folder;
    results::PositionsFile file(folder.filePath(QStringLiteral("pozice1.tbl")));
    // The starts run on: AUT at 0, CZE at 6, and DEU at 6 + 40000 = 40006.
    const auto starts = results::countryStarts(
        {{QStringLiteral("AUT"), 6}, {QStringLiteral("CZE"), 40000}, {QStringLiteral("DEU"), 3}});
    ASSERT_TRUE(file.write(starts));

    QFile written(file.path());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    ASSERT_EQ(bytes.size(), 21);
    EXPECT_EQ(bytes.mid(0, 7), QByteArray("AUT\0\0\0\0", 7));
    EXPECT_EQ(bytes.mid(7, 7), QByteArray("CZE\x06\0\0\0", 7));
    // 40006 = 0x9C46: counts beyond 16 bits do not wrap.
    EXPECT_EQ(bytes.mid(14, 7), QByteArray("DEU\x46\x9C\0\0", 7));

    EXPECT_EQ(file.firstRowOf(QStringLiteral("deu")), std::optional<qint32>(40006));
    EXPECT_FALSE(file.firstRowOf(QStringLiteral("JPN")).has_value());
    file.remove();
    EXPECT_FALSE(QFile::exists(file.path()));
}

} // namespace
