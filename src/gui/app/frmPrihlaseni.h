#pragma once

#include "app/ConnectedWorkstations.h"

#include <QDialog>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QTableWidget;
class QToolBar;

namespace app
{
class Presence;
class Settings;
} // namespace app

namespace gui
{

// The viewer of connected workstations: which programs on which computers work with the
// current database, and since when. The list is read when the viewer opens and again on
// refresh (F5).
class frmPrihlaseni : public QDialog
{
    Q_OBJECT

public:
    frmPrihlaseni(app::Presence& presence, app::Settings& settings, QWidget* parent = nullptr);

    const app::ConnectedWorkstations& workstations() const { return m_workstations; }
    // `mnuKonecPrg` closed the viewer: the caller ends the program (`Konec`) once the viewer
    // has returned.
    bool exitProgramRequested() const { return m_exitProgram; }

public slots:
    // Reads the list again and shows its first row.
    void SpustitSQL_Prihlaseni();
    void NactiTexty();

protected:
    void changeEvent(QEvent* event) override;
    void done(int result) override;

private:
    void fillGrid();
    void showCurrentRow();
    void fitToTexts();

    app::Settings& m_settings;
    app::ConnectedWorkstations m_workstations;
    bool m_exitProgram = false;

    QMenu* m_recordMenu;
    QAction* m_refresh;
    QAction* m_close;
    QAction* m_exit;
    QAction* m_toolbarRefresh;
    QToolBar* m_toolbar;
    QTableWidget* m_grid;
    QLabel* m_programLabel;
    QLabel* m_computerLabel;
    QLabel* m_timeLabel;
    QLineEdit* m_program;
    QLineEdit* m_computer;
    QLineEdit* m_time;
    QLabel* m_recordLabel;
    QLabel* m_recordPosition;
};

} // namespace gui
