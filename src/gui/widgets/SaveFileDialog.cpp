/*
 * Asks where an export is to be saved, unless a test has queued an answer. A queued path is handed
 * back once and then forgotten, so each call of setNextSaveFileName answers exactly one call here.
 */
#include "widgets/SaveFileDialog.h"

#include <QDir>
#include <QFileDialog>

#include <optional>

namespace gui
{
namespace
{

std::optional<QString>& nextAnswer()
{
    static std::optional<QString> answer;
    return answer;
}

} // namespace

void setNextSaveFileName(const QString& path)
{
    nextAnswer() = path;
}

QString askSaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                        const QString& proposedName, const QString& filter)
{
    if (nextAnswer()) {
        const QString answer = *nextAnswer();
        nextAnswer().reset();
        return answer;
    }
    // The folder is made first so the dialog can open inside it even when it does not exist yet;
    // whether that succeeded is not checked.
    QDir().mkpath(folder);
    return QFileDialog::getSaveFileName(parent, caption, QDir(folder).filePath(proposedName),
                                        filter);
}

} // namespace gui
