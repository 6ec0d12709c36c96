/*
 * Stores a report layout in an INI file under the Report group and reads it back. Columns are kept
 * as a comma-separated list of keys; style and page numbers are kept by name, and a name's
 * position in its list is the enum value.
 */
#include "report/ReportSettings.h"

#include <QSettings>
#include <QStringList>

#include <stdexcept>

namespace report
{
namespace
{

const QString Columns = QStringLiteral("Report/Columns");
const QString Style = QStringLiteral("Report/Style");
const QString Pages = QStringLiteral("Report/PageNumbers");
// Positions must follow the order of TableStyle and PageNumbers; the casts in both directions
// depend on it.
const QStringList StyleNames{QStringLiteral("merge"), QStringLiteral("separation")};
const QStringList PageNames{QStringLiteral("none"), QStringLiteral("top"),
                            QStringLiteral("bottom")};

} // namespace

void saveReportSettings(const QString& path, const ReportSettings& settings)
{
    QSettings file(path, QSettings::IniFormat);
    // Clears the file first, so keys left from a layout stored there before do not remain.
    file.clear();
    QStringList keys;
    for (const ReportColumn column : settings.columns)
        keys << columnKey(column);
    file.setValue(Columns, keys.join(QLatin1Char(',')));
    file.setValue(Style, StyleNames[static_cast<int>(settings.style)]);
    file.setValue(Pages, PageNames[static_cast<int>(settings.pages)]);
    file.sync();
    if (file.status() != QSettings::NoError)
        throw std::runtime_error(QStringLiteral("%1 cannot be written").arg(path).toStdString());
}

std::optional<ReportSettings> loadReportSettings(const QString& path)
{
    const QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError || !file.contains(Columns))
        return std::nullopt;
    ReportSettings settings;
    // Written by hand the keys stand without quotes, which the store reads as a list.
    const QString keys = file.value(Columns).toStringList().join(QLatin1Char(','));
    // Unknown keys are skipped and a repeated key keeps its first place. For example, "norma,
    // zeme, norma, x" gives Standard, then Country.
    for (const QString& key : keys.split(QLatin1Char(','))) {
        const std::optional<ReportColumn> column = columnOfKey(key.trimmed());
        if (column && std::find(settings.columns.begin(), settings.columns.end(), *column) ==
                          settings.columns.end())
            settings.columns.push_back(*column);
    }
    // A missing or unknown name gives -1 from indexOf, clamped to 0: the first enum value
    // (MergeTexts, None).
    settings.style = static_cast<TableStyle>(
        std::max<qsizetype>(0, StyleNames.indexOf(file.value(Style).toString())));
    settings.pages = static_cast<PageNumbers>(
        std::max<qsizetype>(0, PageNames.indexOf(file.value(Pages).toString())));
    return settings;
}

} // namespace report
