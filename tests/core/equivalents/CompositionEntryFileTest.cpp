/*
 * Checks the files that store a composition entry and describe a composition filter.
 * writeEntryFile writes one CRLF line per element in list order, with minimum and maximum each
 * followed by a semicolon and 0 for an empty limit. readEntryFile reads such a file back into an
 * entry: 0 becomes an empty cell, the file replaces what the entry held, and a cell that is not a
 * plain number is dropped. filterDescriptionText lists only the elements that have a limit.
 */
#include "equivalents/CompositionEntryFile.h"
#include "data/FilterDescriptionFiles.h"
#include "equivalents/CompositionEntry.h"

#include "data/ElementLists.h"
#include "support/QtPrinting.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using equivalents::CompositionEntry;
using equivalents::LimitColumn;

namespace
{

// Gives empty bytes when the file cannot be opened, so a later comparison fails instead of
// throwing.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(CompositionEntryFile, OneLinePerElementWithZeroForAMissingLimit)
{
    CompositionEntry entry(data::elementList(data::DatabaseKind::Ferrous));
    entry.setLimit(0, LimitColumn::Minimum, QStringLiteral("0,2"));
    entry.setLimit(0, LimitColumn::Maximum, QStringLiteral("0,5"));
    // Row 2 gets only a maximum and is written "0;1,8;". The ferrous list has 19 elements, hence
    // 16 more all-zero lines after the first three.
    entry.setLimit(2, LimitColumn::Maximum, QStringLiteral("1,8"));
    QTemporaryDir folder;
    const QString path = folder.filePath(equivalents::entryFileName(4));
    // entryFileName(4) gives zadani4.txt.
    EXPECT_TRUE(path.endsWith(QLatin1String("/zadani4.txt")));
    ASSERT_TRUE(equivalents::writeEntryFile(path, entry));
    QByteArray expected = "0,2;0,5;\r\n0;0;\r\n0;1,8;\r\n";
    for (int i = 3; i < 19; ++i)
        expected += "0;0;\r\n";
    EXPECT_EQ(fileBytes(path), expected);
}

TEST(CompositionEntryFile, ReadingBackGivesTheEntryAndZeroAsAnEmptyCell)
{
    const QStringList elements = data::elementList(data::DatabaseKind::NonFerrous);
    CompositionEntry written(elements);
    written.setLimit(0, LimitColumn::Minimum, QStringLiteral(",5"));
    // Row 29 is written, so the non-ferrous list has at least 30 elements. Values with a leading
    // or trailing comma must read back equal to what the written entry holds.
    written.setLimit(29, LimitColumn::Maximum, QStringLiteral("12,"));
    QTemporaryDir folder;
    const QString path = folder.filePath(equivalents::entryFileName(1));
    ASSERT_TRUE(equivalents::writeEntryFile(path, written));

    CompositionEntry read(elements);
    read.setLimit(3, LimitColumn::Minimum, QStringLiteral("7")); // replaced by the file's "0"
    ASSERT_TRUE(equivalents::readEntryFile(path, read));
    for (int row = 0; row < read.rowCount(); ++row) {
        EXPECT_EQ(read.row(row).minimum, written.row(row).minimum) << row;
        EXPECT_EQ(read.row(row).maximum, written.row(row).maximum) << row;
    }
    // A missing file makes readEntryFile return false.
    EXPECT_FALSE(equivalents::readEntryFile(folder.filePath(QStringLiteral("none.txt")), read));
}

TEST(CompositionEntryFile, AFileEditedByHandYieldsOnlyWhatACellCanHold)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("zadani2.txt"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Unix line ends, a short file, and text that no cell can hold.
    f.write("0,1;1' OR '1;\n0;2,5\n");
    f.close();
    CompositionEntry entry(data::elementList(data::DatabaseKind::Ferrous));
    // The second line lacks its final semicolon yet gives both cells. Rows beyond the file read as
    // empty. "1' OR '1" is not a plain number, so that cell stays empty.
    ASSERT_TRUE(equivalents::readEntryFile(path, entry));
    EXPECT_EQ(entry.row(0).minimum, QStringLiteral("0,1"));
    EXPECT_EQ(entry.row(0).maximum, QString());
    EXPECT_EQ(entry.row(1).minimum, QString());
    EXPECT_EQ(entry.row(1).maximum, QStringLiteral("2,5"));
    EXPECT_EQ(entry.row(2).minimum, QString());
}

TEST(CompositionFilterDescription, OneLinePerElementWithALimit)
{
    CompositionEntry entry(data::elementList(data::DatabaseKind::Ferrous));
    entry.setLimit(entry.rowOf(QStringLiteral("C")), LimitColumn::Minimum, QStringLiteral("0,2"));
    // The trailing space after 0,5 and the trailing comma of 10, are gone in the description. Ni's
    // lone comma maximum leaves only ">=10".
    entry.setLimit(entry.rowOf(QStringLiteral("C")), LimitColumn::Maximum, QStringLiteral("0,5 "));
    entry.setLimit(entry.rowOf(QStringLiteral("Mn")), LimitColumn::Minimum, QStringLiteral("1,8"));
    entry.setLimit(entry.rowOf(QStringLiteral("Cr")), LimitColumn::Maximum, QStringLiteral("0,9"));
    entry.setLimit(entry.rowOf(QStringLiteral("Ni")), LimitColumn::Minimum, QStringLiteral("10,"));
    entry.setLimit(entry.rowOf(QStringLiteral("Ni")), LimitColumn::Maximum, QStringLiteral(","));
    // Both limits give "min - max", a minimum alone ">=" and a maximum alone "<=", one CRLF line
    // per element in list order.
    EXPECT_EQ(equivalents::filterDescriptionText(entry),
              QStringLiteral("C : 0,2 - 0,5\r\nMn : >=1,8\r\nCr : <=0,9\r\nNi : >=10\r\n"));
    // filterDescriptionFileName joins its three arguments into chs3x12_2.txt.
    EXPECT_EQ(data::filterDescriptionFileName(QStringLiteral("3"), 12, 2),
              QStringLiteral("chs3x12_2.txt"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("chs3x12_2.txt"));
    ASSERT_TRUE(equivalents::writeFilterDescription(path, entry));
    EXPECT_EQ(fileBytes(path),
              QByteArray("C : 0,2 - 0,5\r\nMn : >=1,8\r\nCr : <=0,9\r\nNi : >=10\r\n"));
}

} // namespace
