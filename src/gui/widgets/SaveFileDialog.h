#pragma once

#include <QString>

class QWidget;

// The save dialog of the exports, with a seam for tests: while an answer is queued the dialog is
// not shown and the answer is taken instead (an empty answer is a cancel).
namespace gui
{

// The chosen path; empty when cancelled.
QString askSaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                        const QString& proposedName, const QString& filter);

void setNextSaveFileName(const QString& path);

} // namespace gui
