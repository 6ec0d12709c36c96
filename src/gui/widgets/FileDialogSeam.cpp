/*
 * Answers the program's file dialogs from one process-wide queue of choices while it holds any,
 * and otherwise opens the Qt dialogs. Save and open dialogs take from the same queue, in the order
 * they are called.
 */
#include "widgets/FileDialogSeam.h"

#include <QFileDialog>
#include <QList>

namespace
{

QList<FileDialogSeam::SaveChoice>& queued()
{
    static QList<FileDialogSeam::SaveChoice> names;
    return names;
}

} // namespace

void FileDialogSeam::setNextFileName(const QString& path, int filter)
{
    queued() << SaveChoice{path, filter};
}

void FileDialogSeam::clear()
{
    queued().clear();
}

QString FileDialogSeam::saveFileName(QWidget* parent, const QString& folder, const QString& filter)
{
    return saveFile(parent, folder, {filter}).path;
}

FileDialogSeam::SaveChoice FileDialogSeam::saveFile(QWidget* parent, const QString& folder,
                                                    const QStringList& filters, int offered)
{
    if (!queued().isEmpty()) {
        SaveChoice next = queued().takeFirst();
        // A queued filter of -1 keeps the caller's offered index, so an offered index of 2 gives
        // filter 2.
        if (next.filter < 0)
            next.filter = offered;
        return next;
    }
    QString selected = filters.value(offered);
    // The overwrite question is the program's own.
    const QString path =
        QFileDialog::getSaveFileName(parent, QString(), folder, filters.join(QStringLiteral(";;")),
                                     &selected, QFileDialog::DontConfirmOverwrite);
    // indexOf gives -1 when the returned filter text is not among those offered, and that -1
    // becomes 0.
    return {path, std::max<int>(0, static_cast<int>(filters.indexOf(selected)))};
}

QString FileDialogSeam::openFileName(QWidget* parent, const QString& folder, const QString& filter)
{
    if (!queued().isEmpty())
        return queued().takeFirst().path;
    return QFileDialog::getOpenFileName(parent, QString(), folder, filter);
}
