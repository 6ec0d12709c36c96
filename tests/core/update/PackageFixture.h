#pragma once

#include "update/PackageDescriptor.h"
#include "update/PackageSignature.h"
#include "update/TableStatements.h"
#include "update/UpdateRefused.h"

#include <functional>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <utility>
#include <vector>

namespace db
{
class Connection;
}

namespace updatetest
{

// A few grades in every column type, with the characters that need escaping on the way in.
void fillSmallDatabase(db::Connection& c, const QString& designationPrefix);

using Entries = std::vector<std::pair<QString, QByteArray>>;

// Writes a package of the given archive entries (name below "aktual/", bytes) as the maker
// would, so that a test can give it entries no builder makes; the descriptor is returned.
QString writeRawPackage(const QString& folder, const Entries& entries, const QByteArray& privateKey,
                        int month = 11);

// The entries of a package that a test breaks one thing of: complete as it starts (every data
// table of the ferrous kind with one row, an index, the list of rows), written table by table.
struct RawPackage {
    RawPackage();
    update::PackageTable& table(const QString& name);
    // The native bytes of one row of the table.
    QByteArray row(const QString& name, const std::vector<QVariant>& values) const;
    // A row of sample values, one per column.
    QByteArray sampleRow(const QString& name) const;
    // The table's data file and the rows the list declares for it.
    void setData(const QString& name, const QByteArray& bytes, qint64 declaredRows);
    void addTable(const QString& statement, const QByteArray& bytes, qint64 declaredRows);
    void removeTable(const QString& name);
    Entries entries() const;

    std::vector<update::PackageTable> tables;
    std::vector<qint64> rows;
    std::vector<QByteArray> data;
    QStringList indexLines;
    QByteArray version; // ver.txt, when not empty
    bool withTableList = true;

private:
    size_t indexOf(const QString& name) const;
};

// Signs the package again after a test changed its parts' bytes: the descriptor's total size and
// the manifest follow the parts, so only what the test changed is wrong.
void signAgain(const QString& descriptor, const QByteArray& privateKey);

// The reason the attempt was refused for; a failure of the test when it went through.
update::Refusal refusalOf(const std::function<void()>& attempt);

} // namespace updatetest
