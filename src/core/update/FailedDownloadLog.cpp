/*
 * Opens the log afresh for each failure in append mode, so lines from earlier runs stay and the
 * file is made on first use.
 */
#include "update/FailedDownloadLog.h"

#include "app/TextTable.h"

#include <QDate>
#include <QDir>
#include <QFile>

namespace update
{

void noteFailedDownload(const QString& folder, const QString& remotePath)
{
    QFile log(QDir(folder).filePath(QStringLiteral("Error.log")));
    // Text mode turns the line's "\n" into the platform's line end.
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    const QString line =
        QStringLiteral("%1 %2 %3\n")
            .arg(QDate::currentDate().toString(Qt::ISODate), app::txt(331), remotePath);
    log.write(line.toUtf8());
}

} // namespace update
