/*
 * Loads the program's built-in pictures from the resource tree under ":/icons". Icons prefer the
 * scalable .svg and fall back to the .png of the same name; pictures always load the .png.
 */
#include "widgets/ShellIcons.h"

#include <QFile>

namespace
{

QString resourcePath(const QString& name, const char* format)
{
    return QStringLiteral(":/icons/%1.%2").arg(name, QLatin1String(format));
}

} // namespace

QIcon shellIcon(const QString& name)
{
    const QString drawing = resourcePath(name, "svg");
    return QIcon(QFile::exists(drawing) ? drawing : resourcePath(name, "png"));
}

QPixmap shellPicture(const QString& name)
{
    return QPixmap(resourcePath(name, "png"));
}
