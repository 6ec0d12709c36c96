#include "widgets/ShellIcons.h"

namespace
{

QString resourcePath(const QString& name)
{
    return QStringLiteral(":/icons/%1.png").arg(name);
}

} // namespace

QIcon shellIcon(const QString& name)
{
    return QIcon(resourcePath(name));
}

QPixmap shellPicture(const QString& name)
{
    return QPixmap(resourcePath(name));
}
