#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's pictures, drawn for it and carried inside it: toolbar buttons by their key
// ("tlbKonec"), flags ("flag-cz"), "title", "background", "brex".
QIcon shellIcon(const QString& name);
QPixmap shellPicture(const QString& name);
