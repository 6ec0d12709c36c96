#pragma once

#include <QString>

namespace db
{
class Connection;
}

// What the About dialog tells: the program, its version, which database it works on and where
// it keeps its files, and whether the data are only a demonstration.
namespace app
{

struct AboutInfo {
    QString programTitle; // text 100
    QString version;      // major.minor.revision of this build
    QString databaseKind; // ferrous or non-ferrous metals; empty before a database is open
    QString dataFolder;
    QString demoNote; // empty when the database is not a demonstration

    // The facts in the current language. connection may be null (no database open yet);
    // database is the logical name ("BREX32_Z", "BREX32_NZ"). A note that cannot be read is
    // left out.
    static AboutInfo gather(db::Connection* connection, const QString& database,
                            const QString& dataFolder);
};

} // namespace app
