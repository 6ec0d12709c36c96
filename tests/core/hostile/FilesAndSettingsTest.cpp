// The hostile strings in what the program reads back from files and the settings: the entry
// and description files of a search by composition, a report layout, the settings store and
// the values parsed from it, and the fields of a package descriptor. Each ends in a value the
// program can use or in a refusal with a message, and never disturbs the values around it.

#include "app/ColumnWidths.h"
#include "app/ProxyFromEnvironment.h"
#include "app/Settings.h"
#include "app/WindowPosition.h"
#include "data/ElementLists.h"
#include "equivalents/CompositionEntry.h"
#include "equivalents/CompositionEntryFile.h"
#include "report/ReportSettings.h"
#include "results/QueryInfoText.h"
#include "update/PackageDescriptor.h"
#include "update/UpdateRefused.h"

#include "support/HostileStrings.h"
#include "support/QtPrinting.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

using equivalents::CompositionEntry;
using equivalents::LimitColumn;
using testsupport::hostileStrings;

namespace
{

bool hasNulOrLoneSurrogate(const QString& value)
{
    for (const QChar c : value)
        if (c.isNull() || c.isSurrogate())
            return true;
    return false;
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A hostile cell read back is empty or a number, and the cells of the other elements keep
// their limits.
TEST(HostileFiles, EntryFileKeepsEveryOtherElementsLimits)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(equivalents::entryFileName(1));
    const QStringList elements = data::elementList(data::DatabaseKind::Ferrous);
    for (const auto& hostile : hostileStrings()) {
        SCOPED_TRACE(hostile.name);
        CompositionEntry typed(elements);
        typed.setLimit(0, LimitColumn::Minimum, hostile.value);
        typed.setLimit(0, LimitColumn::Maximum, hostile.value);
        typed.setLimit(1, LimitColumn::Maximum, QStringLiteral("1,8"));
        typed.setLimit(2, LimitColumn::Minimum, QStringLiteral("0,5"));
        ASSERT_TRUE(equivalents::writeEntryFile(path, typed));
        CompositionEntry read(elements);
        ASSERT_TRUE(equivalents::readEntryFile(path, read));
        for (const LimitColumn column : {LimitColumn::Minimum, LimitColumn::Maximum}) {
            const QString cell = read.limit(0, column);
            EXPECT_TRUE(cell.isEmpty() || equivalents::limitValue(cell))
                << cell.left(40).toStdString();
        }
        EXPECT_EQ(read.limit(1, LimitColumn::Maximum), QStringLiteral("1,8"));
        EXPECT_EQ(read.limit(2, LimitColumn::Minimum), QStringLiteral("0,5"));
        for (int row = 3; row < read.rowCount(); ++row)
            EXPECT_TRUE(read.limit(row, LimitColumn::Minimum).isEmpty() &&
                        read.limit(row, LimitColumn::Maximum).isEmpty())
                << row;
    }
}

// The query information shows the description file of a filter: a hostile line in it stays
// text of that block.
TEST(HostileFiles, DescriptionFileIsShownAsText)
{
    QTemporaryDir folder;
    for (const auto& hostile : hostileStrings()) {
        SCOPED_TRACE(hostile.name);
        CompositionEntry entry(data::elementList(data::DatabaseKind::Ferrous));
        entry.setLimit(0, LimitColumn::Maximum, hostile.value);
        entry.setLimit(entry.rowOf(QStringLiteral("Mn")), LimitColumn::Maximum,
                       QStringLiteral("1,8"));
        ASSERT_TRUE(equivalents::writeFilterDescription(
            folder.filePath(QStringLiteral("chs1x1_1.txt")), entry));
        results::QueryInfoBlock block;
        block.index = 1;
        block.kind = QStringLiteral("chs1x1_1.txt");
        EXPECT_TRUE(results::plainText(results::queryInfoText(block, 10, folder.path()))
                        .contains(QStringLiteral("Mn : <=1,8")));
        // The file name itself cannot lead out of the folder.
        block.kind = hostile.value + QStringLiteral("/../../chs1x1_1.txt");
        results::plainText(results::queryInfoText(block, 10, folder.path()));
    }
}

// A layout written by hand or by another program: known column keys load whatever surrounds
// them, unknown ones and unknown styles fall back.
TEST(HostileFiles, ReportLayoutLoadsItsKnownColumns)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("layout.ini"));
    for (const auto& hostile : hostileStrings()) {
        SCOPED_TRACE(hostile.name);
        const QByteArray value = hostile.value.toUtf8();
        writeBytes(path, "[Report]\r\nColumns=znacka," + value + ",zeme\r\nStyle=" + value +
                             "\r\nPageNumbers=" + value + "\r\n");
        const std::optional<report::ReportSettings> loaded = report::loadReportSettings(path);
        // The layout's own syntax: a line break ends the value, a semicolon starts a comment,
        // a backslash escapes and a quote groups what follows.
        static const QByteArray syntax = "\r\n;\\\"";
        if (std::any_of(value.begin(), value.end(), [](char c) { return syntax.contains(c); }))
            continue;
        ASSERT_TRUE(loaded);
        ASSERT_GE(loaded->columns.size(), 2u);
        EXPECT_EQ(loaded->columns.front(), report::ReportColumn::Designation);
        EXPECT_EQ(loaded->columns.back(), report::ReportColumn::Country);
        EXPECT_EQ(loaded->style, report::TableStyle::MergeTexts);
        EXPECT_EQ(loaded->pages, report::PageNumbers::None);
    }
}

// What the settings store is given it gives back, and the values parsed from it stay in their
// ranges.
TEST(HostileSettings, StoredValuesComeBackAndParsedOnesStayInRange)
{
    QTemporaryDir folder;
    for (const auto& hostile : hostileStrings()) {
        SCOPED_TRACE(hostile.name);
        {
            app::Settings settings(folder.path());
            settings.setValue(app::SettingKey::ProxyUser, hostile.value);
            settings.setValue(app::SettingKey::Server, QStringLiteral("kept"));
        }
        const app::Settings again(folder.path());
        if (!hasNulOrLoneSurrogate(hostile.value)) {
            EXPECT_EQ(again.value(app::SettingKey::ProxyUser), hostile.value);
        }
        EXPECT_EQ(again.value(app::SettingKey::Server), QStringLiteral("kept"));

        for (const QString& stored : {hostile.value, QStringLiteral("znacka=") + hostile.value,
                                      hostile.value + QStringLiteral("=140,norma=320")}) {
            const app::ColumnWidths widths = app::parseColumnWidths(stored);
            for (auto it = widths.begin(); it != widths.end(); ++it)
                EXPECT_TRUE(it.value() >= 1 && it.value() <= 10000) << it.value();
            if (const auto placement = app::parseFormGeometry(stored)) {
                EXPECT_FALSE(placement->normalGeometry.isEmpty());
            }
            app::parseFormPosition(stored, 96.0);
            if (const auto proxy = app::parseProxyValue(stored)) {
                EXPECT_FALSE(proxy->host.isEmpty());
            }
        }
    }
}

// Each field of a descriptor replaced by a hostile string: refused with its message, unless
// the string happens to be a valid field.
TEST(HostileFiles, DescriptorFieldsAreRefusedWithAMessage)
{
    const QStringList good = {"BREX", "25", "9", "1048576", "2"};
    for (const auto& hostile : hostileStrings()) {
        for (int field = 0; field < good.size(); ++field) {
            SCOPED_TRACE(std::string(hostile.name) + " in field " + std::to_string(field));
            QStringList fields = good;
            fields[field] = hostile.value;
            try {
                update::parseDescriptor(fields.join(QLatin1Char(',')).toUtf8(),
                                        data::DatabaseKind::Ferrous);
                ADD_FAILURE() << "accepted";
            } catch (const update::UpdateRefused& refused) {
                EXPECT_FALSE(refused.message().trimmed().isEmpty());
            }
        }
    }
}

} // namespace
