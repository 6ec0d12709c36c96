#pragma once

#include "data/DataSchema.h"
#include "update/TableStatements.h"

#include <QString>
#include <QStringList>

namespace db
{
class Connection;
}

namespace update
{

struct BuildOptions {
    QString outputFolder;
    QString name = QStringLiteral("aktual"); // the descriptor is name + ".zaf" or ".naf"
    int year = 0;                            // two digits
    int month = 0;
    qint64 partBytes = 64ll << 20;
    QByteArray privateKey; // base64; empty makes an unsigned package
    QString leastProgramVersion;
};

struct BuildResult {
    QString descriptorPath;
    int parts = 0;
    qint64 totalSize = 0;
    QStringList tables;
    qint64 rows = 0;
};

// Makes an update package of the data tables of a database: the table and index statements of
// the packages, one native data file per table, gzip-compressed tar cut into parts, the
// descriptor and, with a key, the signed manifest. Throws std::runtime_error or db::DbError.
BuildResult buildPackage(db::Connection& connection, data::DatabaseKind kind,
                         const BuildOptions& options);

// A data table as a package declares it: codes as NVARCHAR of the longest code, every column
// nullable.
PackageTable packageTableOf(const data::DataTable& table);

} // namespace update
