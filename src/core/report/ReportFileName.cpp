#include "report/ReportFileName.h"

#include <QRegularExpression>

namespace report
{

QString reportFileName(const QString& title, const QString& suffix)
{
    QString name = title;
    name.remove(QChar(0x2026)).remove(QStringLiteral("..."));
    static const QRegularExpression forbidden(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
    name.replace(forbidden, QStringLiteral(" "));
    name = name.simplified();
    // A shortened list in parentheses loses its mark, not its closing parenthesis.
    name.replace(QStringLiteral("( "), QStringLiteral("("))
        .replace(QStringLiteral(" )"), QStringLiteral(")"));
    // A file name that ends in a dot or starts with one is hidden or cut by some systems.
    while (name.endsWith(QLatin1Char('.')) || name.startsWith(QLatin1Char('.')))
        name = (name.endsWith(QLatin1Char('.')) ? name.chopped(1) : name.mid(1)).trimmed();
    if (name.isEmpty())
        name = QStringLiteral("BREX");
    return name + QLatin1Char('.') + suffix;
}

} // namespace report
