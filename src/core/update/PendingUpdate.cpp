/*
 * Keeps a pending data phase in three settings. readPendingUpdate checks and converts them, and
 * clears all three when any one is malformed. storePendingUpdate writes them in the only form the
 * read accepts, and both writers sync at once.
 */
#include "update/PendingUpdate.h"

#include "app/Settings.h"

#include <QRegularExpression>

namespace update
{
namespace
{

// Ferrous is written as "Z" and any other kind as "NZ", the two values readPendingUpdate accepts.
QString kindSetting(data::DatabaseKind kind)
{
    return kind == data::DatabaseKind::Ferrous ? QStringLiteral("Z") : QStringLiteral("NZ");
}

} // namespace

std::optional<PendingUpdate> readPendingUpdate(app::Settings& settings)
{
    const QString kind = settings.value(app::SettingKey::Aktual);
    const QString year = settings.value(app::SettingKey::AktualRok);
    const QString month = settings.value(app::SettingKey::AktualMesic);
    // Nothing is pending only when all three are empty; one or two empty fall through to the
    // checks and count as damage.
    if (kind.isEmpty() && year.isEmpty() && month.isEmpty())
        return std::nullopt;
    // The year must be 2000 to 2099, and the month 1 to 12 with no leading zero, so "07" is
    // cleared as damaged.
    static const QRegularExpression fourDigits(QStringLiteral("^20\\d\\d$"));
    static const QRegularExpression monthForm(QStringLiteral("^(?:[1-9]|1[0-2])$"));
    const bool knownKind = kind == QLatin1String("Z") || kind == QLatin1String("NZ");
    if (!knownKind || !fourDigits.match(year).hasMatch() || !monthForm.match(month).hasMatch()) {
        clearPendingUpdate(settings);
        return std::nullopt;
    }
    PendingUpdate pending;
    pending.kind =
        kind == QLatin1String("Z") ? data::DatabaseKind::Ferrous : data::DatabaseKind::NonFerrous;
    pending.year = year.toInt();
    pending.month = month.toInt();
    return pending;
}

void storePendingUpdate(app::Settings& settings, const PendingUpdate& pending)
{
    settings.setValue(app::SettingKey::Aktual, kindSetting(pending.kind));
    settings.setValue(app::SettingKey::AktualRok, QString::number(pending.year));
    settings.setValue(app::SettingKey::AktualMesic, QString::number(pending.month));
    settings.sync();
}

void clearPendingUpdate(app::Settings& settings)
{
    settings.remove(app::SettingKey::Aktual);
    settings.remove(app::SettingKey::AktualRok);
    settings.remove(app::SettingKey::AktualMesic);
    settings.sync();
}

} // namespace update
