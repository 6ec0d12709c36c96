/*
 * Collects the About dialog's texts. Title and version are always filled; the database kind only
 * when a database name is given; the demonstration note only with a connection. A database error
 * leaves the note empty.
 */
#include "app/AboutInfo.h"

#include "app/TextTable.h"
#include "data/ElementLists.h"
#include "db/DbError.h"
#include "demo/DemoNote.h"

namespace app
{

AboutInfo AboutInfo::gather(db::Connection* connection, const QString& database,
                            const QString& dataFolder)
{
    AboutInfo info;
    info.programTitle = txt(100);
    info.version = QStringLiteral(BREX_VERSION);
    info.dataFolder = dataFolder;
    if (!database.isEmpty()) {
        // Any kind other than Ferrous gets text 529.
        info.databaseKind =
            data::kindOfDatabase(database) == data::DatabaseKind::Ferrous ? txt(528) : txt(529);
    }
    if (connection) {
        try {
            info.demoNote = demo::readDemoNote(*connection, JazykData(currentLanguage()));
        } catch (const db::DbError&) {
            // The About dialog shows what it can; a lost connection is reported elsewhere.
        }
    }
    return info;
}

} // namespace app
