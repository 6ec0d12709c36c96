/*
 * Summarises a database's contents as one line of text, so that two databases can be compared.
 * Each table the catalog lists, apart from the skipped ones, is read whole; every row becomes its
 * fields joined by '|', with NULL as "<null>" and bytes as hex. The rows are sorted and hashed,
 * and the table entries are sorted and joined by spaces.
 */
#include "support/DatabaseDigest.h"

#include "db/Catalog.h"
#include "db/Connection.h"

#include <QCryptographicHash>
#include <QStringList>
#include <algorithm>

namespace testsupport
{

QString databaseDigest(db::Connection& c)
{
    QStringList out;
    for (const QString& table : db::Catalog(c).listObjects(db::ObjectKind::Table)) {
        // Tables whose names begin with "sqlite_" or "vse_znac_tri" are skipped, as are
        // "brex_relace" and "A13_Start" in any case.
        if (table.startsWith(QLatin1String("sqlite_")) ||
            table.startsWith(QLatin1String("vse_znac_tri")) ||
            table == QLatin1String("brex_relace") ||
            table.compare(QLatin1String("A13_Start"), Qt::CaseInsensitive) == 0)
            continue;
        QStringList rows;
        c.forEachRow(QStringLiteral("SELECT * FROM %1").arg(table), [&](const auto& row) {
            QStringList fields;
            for (const QVariant& v : row)
                fields << (v.isNull() ? QStringLiteral("<null>")
                           : v.typeId() == QMetaType::QByteArray
                               ? QString::fromLatin1(v.toByteArray().toHex())
                               : v.toString());
            rows << fields.join(QLatin1Char('|'));
        });
        // Sorting makes the digest independent of read order. The entry keeps the lowercased name,
        // the row count, and the first 16 hex digits of the SHA-256 hash.
        std::sort(rows.begin(), rows.end());
        out << QStringLiteral("%1:%2:%3")
                   .arg(table.toLower())
                   .arg(rows.size())
                   .arg(QString::fromLatin1(
                       QCryptographicHash::hash(rows.join(QLatin1Char('\n')).toUtf8(),
                                                QCryptographicHash::Sha256)
                           .toHex()
                           .left(16)));
    }
    std::sort(out.begin(), out.end());
    return out.join(QLatin1Char(' '));
}

} // namespace testsupport
