/*
 * Sets the picture as the widget's window brush, and Qt tiles that brush behind the controls at
 * any size.
 */
#include "widgets/Background.h"

#include "widgets/ShellIcons.h"

#include <QPalette>
#include <QPixmap>
#include <QWidget>

void PaintBackground(QWidget* window)
{
    PaintBackground(window, shellPicture(QStringLiteral("background")));
}

void PaintBackground(QWidget* area, const QPixmap& picture)
{
    // A null area, or a picture that failed to load, leaves the palette unchanged.
    if (!area || picture.isNull())
        return;
    QPalette palette = area->palette();
    palette.setBrush(QPalette::Window, QBrush(picture));
    area->setPalette(palette);
    area->setAutoFillBackground(true);
    area->update();
}
