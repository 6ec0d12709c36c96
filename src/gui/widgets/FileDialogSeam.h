#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The program's file dialogs, which tests answer without a person: while names are queued,
// each dialog takes the next one (an empty name is a cancel) instead of opening.
class FileDialogSeam
{
public:
    // A file to write and the filter it was chosen under (an index into the filters offered).
    struct SaveChoice {
        QString path;
        int filter = 0;
    };

    // `filter` is the filter the queued name is chosen under; -1 keeps the one offered.
    static void setNextFileName(const QString& path, int filter = -1);
    static void clear();

    // The file to write, "" when cancelled; starts in folder with the filter given.
    static QString saveFileName(QWidget* parent, const QString& folder, const QString& filter);
    // The same with a choice of filters, the `offered` one selected at first.
    static SaveChoice saveFile(QWidget* parent, const QString& folder, const QStringList& filters,
                               int offered = 0);
    // The file to read, "" when cancelled.
    static QString openFileName(QWidget* parent, const QString& folder, const QString& filter);
};
