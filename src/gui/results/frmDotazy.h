#pragma once

#include "results/QueryInfoText.h"

#include <QPointer>
#include <QWidget>

class QTextEdit;
class ResultWindowBase;

// The query information `frmDotazy`: a small floating window, one for the whole program, that
// shows the active result window's countries, the condition of every step of its history and
// the condition of its find. While it is open `fDotazy` is set; keyboard focus goes back to the
// result window, so that its commands keep working.
class frmDotazy : public QWidget
{
    Q_OBJECT
public:
    // The open window, or null.
    static frmDotazy* current();
    // The open window, made when there is none and shown beside `beside` (the asking window's
    // frame); owner: the main window or null; fDotazy: the main window's flag, true while the
    // window is open.
    static frmDotazy* open(QWidget* owner, bool* fDotazy, const QWidget* beside);

    ~frmDotazy() override;

    // One block of the text; index 0 starts it anew.
    void Predej_Info(const results::QueryInfoBlock& block, ResultWindowBase* window, int maxView,
                     const QString& tempFolder);
    QString plainText() const;
    QTextEdit* box() const { return m_box; }

signals:
    // The window closed: every result window puts its query button up.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmDotazy(QWidget* owner, bool* fDotazy);
    void placeBeside(const QWidget* anchor);

    QTextEdit* m_box;
    QPointer<ResultWindowBase> m_window;
    bool* m_fDotazy;
};
