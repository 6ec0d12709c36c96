#pragma once

#include "app/TextTable.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

class QLabel;
class QMenuBar;
class QPushButton;
class QTableWidget;
class QAction;

namespace gui
{

// The update window `frmAktualizace`: the log of the update's steps with the time each took,
// the total time, and one button that cancels a running update and later closes the window.
// It only shows; UpdateProcedure decides what happens.
class FrmAktualizace : public QDialog
{
    Q_OBJECT
public:
    explicit FrmAktualizace(QWidget* mainWindow);

    // Clears the log and starts the clock.
    void startLog();
    // A new row for the step; the row before gets the seconds it took. A step that is already
    // the last row goes on in it.
    void logStep(app::TextId step);
    // The note of the last row ("Poznámka").
    void setNote(const QString& note);
    // While running, the button cancels and the window cannot be closed: "Zavřít okno",
    // "Ukončení programu" and the frame's close button are greyed.
    void setRunning(bool running);
    // The update went through: the button becomes "OK".
    void showCompleted();
    bool completed() const { return m_completed; }
    // Closes the window for good; the user's own close only asks (closeRequested).
    void dismiss();

    QTableWidget* log() const { return m_log; }
    QPushButton* cancelButton() const { return m_cancel; }

signals:
    // The button or the window's close while an update runs.
    void cancelRequested();
    // The button, "Zavřít okno" or the window's close while nothing runs.
    void closeRequested();
    // "Ukončení programu".
    void endProgramRequested();
    // An item of the hidden help menu: the main window's item of that name.
    void mainMenuItemRequested(const QString& item);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildMenu(QMenuBar* bar);
    void setCloseButtonEnabled(bool enabled);
    void onButton();
    void closeLastRow();
    void showTotal();
    static QString seconds(qint64 milliseconds);

    QTableWidget* m_log;
    QLabel* m_totalCaption;
    QLabel* m_total;
    QPushButton* m_cancel;
    QAction* m_closeWindow = nullptr;
    QAction* m_endProgram = nullptr;
    QElapsedTimer m_clock;
    QTimer m_tick;
    qint64 m_rowStarted = 0;
    int m_lastStep = 0;
    bool m_running = false;
    bool m_completed = false;
    bool m_dismissed = false;
};

} // namespace gui
