#pragma once

#include <QString>

class QWidget;

// The program's file dialogs, which tests answer without a person: while names are queued,
// each dialog takes the next one (an empty name is a cancel) instead of opening.
class FileDialogSeam
{
public:
    static void setNextFileName(const QString& path);
    static void clear();

    // The file to write, "" when cancelled; starts in folder with the filter given.
    static QString saveFileName(QWidget* parent, const QString& folder, const QString& filter);
    // The file to read, "" when cancelled.
    static QString openFileName(QWidget* parent, const QString& folder, const QString& filter);
};
