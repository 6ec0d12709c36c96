#include "PackageFixture.h"

#include "update/PackageArchive.h"
#include "update/PackageFiles.h"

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

void fillSmallDatabase(db::Connection& c, const QString& prefix)
{
    data::createDataTables(c, data::DatabaseKind::Ferrous);
    for (int i = 1; i <= 5; ++i) {
        c.execute(QStringLiteral("INSERT INTO vse (zeme, norma, norma_hl, znacka, znac, wer, mat, "
                                 "cislo_int, key_int, znac_s) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                 "?)"),
                  {i % 2 ? QStringLiteral("CZE") : QStringLiteral("DEU"),
                   QStringLiteral("ČSN 41 %1").arg(i), QStringLiteral("ČSN"),
                   prefix + QStringLiteral("Ocel 'tvrdá'\tč.%1\\x").arg(i),
                   prefix + QStringLiteral("X5CrNi18-%1\nnový řádek").arg(i), QVariant(),
                   QStringLiteral("1"), i, i * 10, prefix + QStringLiteral("X5CRNI18%1").arg(i)});
        c.execute(QStringLiteral("INSERT INTO ocvse_ch (cislo_int, c_min, c_max, dopr_zn) VALUES "
                                 "(?, ?, ?, ?)"),
                  {i, 0.1 * i, QVariant(), QStringLiteral("Žluťoučký")});
    }
    c.execute(
        QStringLiteral("INSERT INTO zeme (zeme, druh) VALUES ('CZE', 'ČSN'), ('DEU', 'DIN')"));
    c.execute(QStringLiteral("INSERT INTO diagramy (nazev, obraz) VALUES (?, ?)"),
              {prefix + QStringLiteral("d1"), QByteArray("\x00\x01\xFF\\\t\n", 6)});
}

QString writeRawPackage(const QString& folder,
                        const std::vector<std::pair<QString, QByteArray>>& entries,
                        const QByteArray& privateKey, int month)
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
    update::PackageDescriptor d;
    d.year = 26;
    d.month = month;
    d.parts = 1;
    d.totalSize = QFileInfo(part).size();
    QFile file(descriptor);
    file.open(QIODevice::WriteOnly);
    file.write(d.line());
    file.close();
    QFile manifest(update::signatureFileName(descriptor));
    manifest.open(QIODevice::WriteOnly);
    manifest.write(update::signedManifest(descriptor, {part}, privateKey));
    return descriptor;
}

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
