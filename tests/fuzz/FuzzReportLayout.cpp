// A stored report layout, as a user may bring it from another workstation.
#include "FuzzInput.h"

#include "report/ReportSettings.h"

#include <QFile>
#include <QSet>
#include <QStringList>

#include <cstdlib>

namespace
{

// What a layout holds, as one text: two layouts that read alike store alike.
QString fingerprint(const report::ReportSettings& settings)
{
    QStringList parts;
    for (const report::ReportColumn column : settings.columns)
        parts << report::columnKey(column);
    return parts.join(QLatin1Char(',')) + QStringLiteral("|%1|%2")
                                              .arg(static_cast<int>(settings.style))
                                              .arg(static_cast<int>(settings.pages));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A new name for every input: the settings store keeps what it read of a file by its name.
    static int inputs = 0;
    const QString number = QString::number(++inputs);
    const QString path =
        fuzz::writeScratchFile(QStringLiteral("layout%1.ini").arg(number), fuzz::bytes(data, size));
    const std::optional<report::ReportSettings> read = report::loadReportSettings(path);
    QFile::remove(path);
    if (!read)
        return 0;
    // What was loaded stores and loads again unchanged. Storing is most of the cost of an input
    // (a lock file, a copy written in full and flushed, a rename), and most inputs read as a
    // layout met before: each layout makes the round trip once.
    static QSet<QString> storedOnce;
    if (storedOnce.contains(fingerprint(*read)))
        return 0;
    storedOnce.insert(fingerprint(*read));
    const QString again = QStringLiteral("%1/again%2.ini").arg(fuzz::scratchFolder(), number);
    report::saveReportSettings(again, *read);
    const std::optional<report::ReportSettings> reread = report::loadReportSettings(again);
    if (!reread || reread->columns != read->columns || reread->style != read->style ||
        reread->pages != read->pages)
        std::abort();
    QFile::remove(again);
    return 0;
}
