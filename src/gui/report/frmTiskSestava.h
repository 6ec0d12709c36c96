#pragma once

#include "report/ReportWindow.h"
#include "shell/ResultWindow.h"

#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>

class MergedCellDelegate;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QProgressBar;
class QPushButton;
class QTableView;
class QTimer;
class QToolBar;
class ReportGridModel;
class ReportPrinting;
class ResultWindowHost;

namespace controls
{
class TCheckBox;
class TOption;
} // namespace controls

// The report window (`frmTiskSestava`): the user checks the columns of the report, loads the
// rows handed over, and prints, previews or exports them. It reads the table its caller made
// and answers its own commands, which the main window's popup menu `mnuPop2` sends it.
class frmTiskSestava : public QWidget, public ResultWindow
{
    Q_OBJECT
public:
    frmTiskSestava(ResultWindowHost& host, report::ReportOrigin origin, QString jazykData,
                   QWidget* parent = nullptr);
    ~frmTiskSestava() override;

    report::ReportWindow& reportWindow() { return *m_report; }

    // ResultWindow.
    QWidget* widget() override { return this; }
    app::WindowKind kind() const override { return app::WindowKind::None; }
    bool offers(const QString& command) const override;
    void Tisk() override;
    void Prewiev() override;
    void Loading() override;
    void Save() override;
    void Zrus() override;
    void Pripoj() override;
    void chooseExportOption(const QString& option) override;
    void Export() override;

    // A click on `lblPopis` while a text or RTF export waits: the save dialog.
    void saveBuiltExport();
    bool exportPending() const { return m_pending != nullptr; }
    bool exporting() const { return m_exporting; }
    // Asks a running export to stop; it cleans up after itself.
    void cancelExport() { m_cancelRequested = true; }

    // The window came to the front (`frm` 10, `mnuPop2` shown), or left it.
    void activated();
    void deactivated();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildToolbar();
    void buildOptions();
    void onColumnItemChanged(QListWidgetItem* item);
    void refreshGrid();
    void updateButtons();
    void updateRecordLabel();
    void chooseOption(controls::TOption* chosen);
    report::ReportFormat chosenFormat() const;
    // The filters of the save dialog: a text report has one for each encoding it can be saved
    // in, the older code page first when every character fits it.
    QStringList formatFilters(report::ReportFormat format) const;
    // The folder exports and printed files go to, made when missing.
    QString exportFolder() const;
    // A failure of the server, said as it is: the window the report came from closed, the
    // connection lost (with a new login offered), or the server's own words.
    void showFailure(const QString& description, db::ErrorKind kind);
    // Whether the built export is a text that the older code page holds.
    bool offersWindows1250() const;
    struct ExportTarget {
        QString path;                                               // "" when cancelled
        report::TextEncoding encoding = report::TextEncoding::Utf8; // the filter chosen says
    };
    // Asks for the file to write until it is new or may be replaced.
    ExportTarget askTargetFile(report::ReportFormat format);
    void buildPendingExport(report::ReportFormat format);
    void writePending(const ExportTarget& target);
    void endExport();
    void showStatus(const QString& text);
    void setupMenus(bool visible);

    ResultWindowHost& m_host;
    std::unique_ptr<report::ReportWindow> m_report;
    QListWidget* m_list = nullptr;
    QTableView* m_grid = nullptr;
    ReportGridModel* m_model = nullptr;
    MergedCellDelegate* m_delegate = nullptr;
    QLabel* m_record = nullptr;
    QToolBar* m_toolbar = nullptr;
    QWidget* m_status = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_statusText = nullptr;
    QPushButton* m_cancel = nullptr;
    QTimer* m_blink = nullptr;
    std::map<QString, QPushButton*> m_buttons;
    std::map<QString, QAction*> m_tools;
    std::map<QString, controls::TOption*> m_options;
    controls::TCheckBox* m_semicolon = nullptr;
    std::unique_ptr<ReportPrinting> m_printing;
    std::unique_ptr<report::PendingExport> m_pending;
    bool m_loadingLayout = false;
    bool m_exporting = false;
    bool m_cancelRequested = false;
    bool m_closeRequested = false;
    bool m_active = false;
};
