#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's pictures, drawn for it and carried inside it: toolbar buttons by their key
// ("tlbKonec", "tlbFil"), flags ("flag-cz"), "title", "background", "brex". A button's icon is a
// scalable drawing, so it stays sharp at any screen scale; the other pictures are bitmaps.
QIcon shellIcon(const QString& name);
QPixmap shellPicture(const QString& name);
