#include "shell/ShellCaptions.h"

#include "app/Session.h"
#include "app/TextTable.h"
#include "shell/ShellTimerRules.h"

#include <QStringList>

namespace app
{

namespace
{

bool isFerrous(const QString& databaze)
{
    return databaze.compare(QLatin1String("BREX32_Z"), Qt::CaseInsensitive) == 0;
}

} // namespace

QString mainWindowCaption(const QString& databaze, const QString& server)
{
    const QString kind = isFerrous(databaze) ? txt(528) : txt(529);
    return txt(100) + QStringLiteral(" - ") + kind + QStringLiteral(" - ") +
           server.trimmed().toUpper();
}

QString titleVersionText(const QString& databaze)
{
    const QString line = txt(120) + QLatin1Char(' ') + productVersion();
    // Before the first login the kind is not known yet.
    if (databaze.isEmpty())
        return line;
    QString suffix = QStringLiteral("N");
    if (databaze.compare(BothDatabases, Qt::CaseInsensitive) == 0)
        suffix = QStringLiteral("ZN");
    else if (isFerrous(databaze))
        suffix = QStringLiteral("Z");
    return line + QLatin1Char(' ') + suffix;
}

QString programRevision()
{
    return QStringLiteral(BREX_VERSION);
}

QString productVersion()
{
    const QStringList parts = programRevision().split(QLatin1Char('.'));
    return parts.mid(0, 2).join(QLatin1Char('.'));
}

QString lastUpdateText(const QDate& month, int jazyk)
{
    if (!month.isValid())
        return {};
    return txt(668) + QLatin1Char(' ') + formatUpdateMonth(month, jazyk);
}

QString loginCaption(const QString& server)
{
    return server + QStringLiteral(" - ") + txt(354);
}

} // namespace app
