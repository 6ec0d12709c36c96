/*
 * Builds the shell's caption and version texts from `txt` strings, the database choice and the
 * program revision. `productVersion` derives from `programRevision`, and `titleVersionText` uses
 * it.
 */
#include "shell/ShellCaptions.h"

#include "app/Session.h"
#include "app/TextTable.h"
#include "shell/ShellTimerRules.h"

#include <QStringList>

namespace app
{

// The server name is trimmed and put in capitals, so " srv1 " appears as "SRV1".
QString mainWindowCaption(data::DatabaseChoice databaze, const QString& server)
{
    const QString kind = data::isFerrous(databaze) ? txt(528) : txt(529);
    return txt(100) + QStringLiteral(" - ") + kind + QStringLiteral(" - ") +
           server.trimmed().toUpper();
}

// `NonFerrous` breaks to the final return, as does any value outside the listed enumerators; both
// get " N".
QString titleVersionText(data::DatabaseChoice databaze)
{
    const QString line = txt(120) + QLatin1Char(' ') + productVersion();
    switch (databaze) {
    case data::DatabaseChoice::None: // before the first login the kind is not known yet
        return line;
    case data::DatabaseChoice::Both:
        return line + QStringLiteral(" ZN");
    case data::DatabaseChoice::Ferrous:
        return line + QStringLiteral(" Z");
    case data::DatabaseChoice::NonFerrous:
        break;
    }
    return line + QStringLiteral(" N");
}

QString programRevision()
{
    return QStringLiteral(BREX_VERSION);
}

// Keeps the first two dot-separated parts, so "a.b.c" gives "a.b"; a revision with no dot comes
// back whole.
QString productVersion()
{
    const QStringList parts = programRevision().split(QLatin1Char('.'));
    return parts.mid(0, 2).join(QLatin1Char('.'));
}

// An invalid month gives an empty string, so not even the `txt(668)` prefix is shown.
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
