// A stored report layout, as a user may bring it from another workstation.
#include "FuzzInput.h"

#include "report/ReportSettings.h"

#include <QFile>

#include <cstdlib>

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
    // What was loaded stores and loads again unchanged.
    const QString again = QStringLiteral("%1/again%2.ini").arg(fuzz::scratchFolder(), number);
    report::saveReportSettings(again, *read);
    const std::optional<report::ReportSettings> reread = report::loadReportSettings(again);
    if (!reread || reread->columns != read->columns || reread->style != read->style ||
        reread->pages != read->pages)
        std::abort();
    QFile::remove(again);
    return 0;
}
