#include "widgets/FileDialogSeam.h"

#include <QFileDialog>
#include <QStringList>

namespace
{

QStringList& queued()
{
    static QStringList names;
    return names;
}

} // namespace

void FileDialogSeam::setNextFileName(const QString& path)
{
    queued() << path;
}

void FileDialogSeam::clear()
{
    queued().clear();
}

QString FileDialogSeam::saveFileName(QWidget* parent, const QString& folder, const QString& filter)
{
    if (!queued().isEmpty())
        return queued().takeFirst();
    // The overwrite question is the program's own.
    return QFileDialog::getSaveFileName(parent, QString(), folder, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

QString FileDialogSeam::openFileName(QWidget* parent, const QString& folder, const QString& filter)
{
    if (!queued().isEmpty())
        return queued().takeFirst();
    return QFileDialog::getOpenFileName(parent, QString(), folder, filter);
}
