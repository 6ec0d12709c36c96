/*
 * Helpers for the update-package tests: they fill a small ferrous database, write packages from
 * arbitrary archive entries, build and break package contents table by table, re-sign changed
 * packages and catch refusal reasons. RawPackage keeps three parallel vectors (tables, rows, data)
 * where index i always means the same table. A test changes that state, turns it into archive
 * entries with entries(), and passes them to writeRawPackage together with a private key.
 * signAgain fixes up the descriptor and manifest after a test edits part bytes on disk. refusalOf
 * then reports which Refusal the code under test threw.
 */
#include "PackageFixture.h"

#include "update/NativeDataFile.h"
#include "update/PackageArchive.h"
#include "update/PackageBuilder.h"
#include "update/PackageContent.h"
#include "update/PackageFiles.h"
#include "update/StatementScrambling.h"
#include "update/TableList.h"

#include "data/DataSchema.h"
#include "db/Catalog.h"
#include "db/Connection.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <gtest/gtest.h>

namespace updatetest
{

// Inserts five rows each into vse and ocvse_ch, linked by cislo_int = i. Odd i get CZE and even i
// get DEU, so i=1 is CZE and i=2 is DEU. The prefix goes before znacka, znac, znac_s and the
// diagram name, so fills with different prefixes differ in those columns.
void fillSmallDatabase(db::Connection& c, const QString& prefix)
{
    data::createDataTables(c, data::DatabaseKind::Ferrous);
    for (int i = 1; i <= 5; ++i) {
        // The text carries a quote, tab, backslash and newline, and wer is a null QVariant.
        // key_int is ten times i, so i=3 stores 30.
        c.execute(QStringLiteral("INSERT INTO vse (zeme, norma, norma_hl, znacka, znac, wer, mat, "
                                 "cislo_int, key_int, znac_s) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                 "?)"),
                  {i % 2 ? QStringLiteral("CZE") : QStringLiteral("DEU"),
                   QStringLiteral("ČSN 41 %1").arg(i), QStringLiteral("ČSN"),
                   prefix + QStringLiteral("Ocel 'tvrdá'\tč.%1\\x").arg(i),
                   prefix + QStringLiteral("X5CrNi18-%1\nnový řádek").arg(i), QVariant(),
                   QStringLiteral("1"), i, i * 10, prefix + QStringLiteral("X5CRNI18%1").arg(i)});
        // c_min grows with i (i=2 gives 0.2) while c_max stays null.
        c.execute(QStringLiteral("INSERT INTO ocvse_ch (cislo_int, c_min, c_max, dopr_zn) VALUES "
                                 "(?, ?, ?, ?)"),
                  {i, 0.1 * i, QVariant(), QStringLiteral("Žluťoučký")});
    }
    c.execute(
        QStringLiteral("INSERT INTO zeme (zeme, druh) VALUES ('CZE', 'ČSN'), ('DEU', 'DIN')"));
    // The explicit length 6 keeps the leading zero byte; the constructor without a length would
    // stop at that zero and store nothing.
    c.execute(QStringLiteral("INSERT INTO diagramy (nazev, obraz) VALUES (?, ?)"),
              {prefix + QStringLiteral("d1"), QByteArray("\x00\x01\xFF\\\t\n", 6)});
}

// The single archive becomes part 0 of raw.zaf in folder, which is created first if it does not
// exist.
QString writeRawPackage(const QString& folder, const Entries& entries, const QByteArray& privateKey,
                        int month)
{
    QDir().mkpath(folder);
    const QString descriptor = QDir(folder).filePath(QStringLiteral("raw.zaf"));
    const QString part = update::partFileName(descriptor, 0);
    {
        update::PackageArchiveWriter archive(part);
        for (const auto& [name, bytes] : entries)
            archive.add(name, bytes);
        archive.close();
    }
    // The year is fixed at 26 and parts is 1. Only the month varies, defaulting to 11.
    update::PackageDescriptor d;
    d.year = 26;
    d.month = month;
    d.parts = 1;
    d.totalSize = QFileInfo(part).size();
    QFile file(descriptor);
    file.open(QIODevice::WriteOnly);
    file.write(d.line());
    file.close();
    // The manifest covers the descriptor and its one part and is signed with privateKey.
    QFile manifest(update::signatureFileName(descriptor));
    manifest.open(QIODevice::WriteOnly);
    manifest.write(update::signedManifest(descriptor, {part}, privateKey));
    return descriptor;
}

// Gives every ferrous data table a declared row count of 1 and one sample row, keeping tables,
// rows and data aligned by position.
RawPackage::RawPackage()
{
    for (const data::DataTable& t : data::dataTables(data::DatabaseKind::Ferrous)) {
        tables.push_back(update::packageTableOf(t));
        rows.push_back(1);
        data.push_back(sampleRow(t.name));
    }
    indexLines << QStringLiteral("CREATE INDEX ix_raw_zeme ON dbo.zeme (zeme);");
}

// The match ignores case. An unknown name records a non-fatal test failure and returns 0, so the
// caller goes on with the first table.
size_t RawPackage::indexOf(const QString& name) const
{
    for (size_t i = 0; i < tables.size(); ++i) {
        if (tables[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    ADD_FAILURE() << "no table " << name.toStdString();
    return 0;
}

update::PackageTable& RawPackage::table(const QString& name)
{
    return tables[indexOf(name)];
}

// Encodes the values through the named table's column definitions.
QByteArray RawPackage::row(const QString& name, const std::vector<QVariant>& values) const
{
    QByteArray out;
    update::appendNativeRow(out, tables[indexOf(name)], values);
    return out;
}

// Picks one value per column by type: "CZE" for NVarChar or NChar, "x" for NText, 1 for integers,
// 1.5 for floats and a single byte for Image.
QByteArray RawPackage::sampleRow(const QString& name) const
{
    std::vector<QVariant> values;
    for (const update::PackageColumn& c : tables[indexOf(name)].columns) {
        switch (c.type) {
        case update::PackageType::NVarChar:
        case update::PackageType::NChar:
            values.emplace_back(QStringLiteral("CZE"));
            break;
        case update::PackageType::NText:
            values.emplace_back(QStringLiteral("x"));
            break;
        case update::PackageType::Int:
        case update::PackageType::SmallInt:
            values.emplace_back(1);
            break;
        case update::PackageType::Float:
        case update::PackageType::Real:
            values.emplace_back(1.5);
            break;
        case update::PackageType::Image:
            values.emplace_back(QByteArray("\x01", 1));
            break;
        }
    }
    return row(name, values);
}

// The bytes and the declared count are set independently, so a test can declare 2 rows for data
// holding one.
void RawPackage::setData(const QString& name, const QByteArray& bytes, qint64 declaredRows)
{
    data[indexOf(name)] = bytes;
    rows[indexOf(name)] = declaredRows;
}

// The new table goes last, so its data file takes the next index.
void RawPackage::addTable(const QString& statement, const QByteArray& bytes, qint64 declaredRows)
{
    tables.push_back(update::parseCreateTable(statement));
    data.push_back(bytes);
    rows.push_back(declaredRows);
}

// Erases the same position from all three vectors to keep them aligned. Tables after it move down
// one index, and so do their data file names.
void RawPackage::removeTable(const QString& name)
{
    const auto at = static_cast<std::ptrdiff_t>(indexOf(name));
    tables.erase(tables.begin() + at);
    data.erase(data.begin() + at);
    rows.erase(rows.begin() + at);
}

// Table statements and index statements are each scrambled as newline-joined text with a trailing
// newline. tab.txt is added only while withTableList is set, ver.txt only when version is not
// empty, and then one data file per position.
Entries RawPackage::entries() const
{
    QStringList tableLines;
    for (const update::PackageTable& t : tables)
        tableLines << update::packageTableLine(t);
    Entries out = {
        {QStringLiteral("str.txt"),
         update::scrambleStatements(tableLines.join(QLatin1Char('\n')) + QLatin1Char('\n'))},
        {QStringLiteral("idx.txt"),
         update::scrambleStatements(indexLines.join(QLatin1Char('\n')) + QLatin1Char('\n'))},
    };
    if (withTableList)
        out.emplace_back(QStringLiteral("tab.txt"), update::tableListText(tables, rows));
    if (!version.isEmpty())
        out.emplace_back(QStringLiteral("ver.txt"), version);
    for (size_t i = 0; i < data.size(); ++i)
        out.emplace_back(update::dataFileName(static_cast<int>(i)), data[i]);
    return out;
}

// Reads the descriptor and sets totalSize to the summed size of parts 0 to parts-1, so parts of
// 100 and 50 bytes give 150. It rewrites the descriptor before signing the manifest over all
// parts.
void signAgain(const QString& descriptor, const QByteArray& privateKey)
{
    QFile file(descriptor);
    file.open(QIODevice::ReadOnly);
    update::PackageDescriptor d =
        update::parseDescriptor(file.readAll(), data::DatabaseKind::Ferrous);
    file.close();
    QStringList parts;
    d.totalSize = 0;
    for (int k = 0; k < d.parts; ++k) {
        parts << update::partFileName(descriptor, k);
        d.totalSize += QFileInfo(parts.back()).size();
    }
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(d.line());
    file.close();
    QFile manifest(update::signatureFileName(descriptor));
    manifest.open(QIODevice::WriteOnly | QIODevice::Truncate);
    manifest.write(update::signedManifest(descriptor, parts, privateKey));
}

// Only UpdateRefused is caught; any other exception passes on to the test. When nothing is thrown,
// the test fails non-fatally and Refusal::Database is returned so the caller still gets a value.
update::Refusal refusalOf(const std::function<void()>& attempt)
{
    try {
        attempt();
    } catch (const update::UpdateRefused& e) {
        return e.reason();
    }
    ADD_FAILURE() << "not refused";
    return update::Refusal::Database;
}

} // namespace updatetest
