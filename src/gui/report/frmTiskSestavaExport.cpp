// The exports and the stored layouts of the report window.
#include "report/frmTiskSestava.h"

#include "app/TextTable.h"
#include "controls/TCheckBox.h"
#include "report/ReportGridModel.h"
#include "report/pages/PdfReportWriter.h"
#include "results/ResultWindowHost.h"
#include "widgets/FileDialogSeam.h"
#include "widgets/FrmMBox.h"
#include "widgets/FrmMsgSoubor.h"
#include "widgets/StandardBoxes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace
{

// The folders under the data folder, which holds Temp/.
QString dataFolderOf(const ResultWindowHost& host)
{
    // The parent of the temp folder, reached through its ".." entry and given as an absolute path.
    return QFileInfo(host.tempFolder() + QStringLiteral("/..")).absoluteFilePath();
}

} // namespace

QString frmTiskSestava::exportFolder() const
{
    // report::exportFolder is handed the data folder, the parent of Temp, not the temp folder
    // itself.
    return report::exportFolder(dataFolderOf(m_host));
}

bool frmTiskSestava::offersWindows1250() const
{
    // False while nothing is built, as for the PDF, HTML and CSV exports, whose file is asked for
    // before buildPendingExport runs.
    return m_pending && m_pending->format() == report::ReportFormat::Text &&
           m_pending->fitsWindows1250();
}

QStringList frmTiskSestava::formatFilters(report::ReportFormat format) const
{
    switch (format) {
    case report::ReportFormat::Text:
        // The order matters: askTargetFile reads filter 0 as the older code page only when
        // offersWindows1250 holds. When only one filter is shown, index 0 means UTF-8.
        if (offersWindows1250())
            return {app::txt(2900) + QStringLiteral(" (*.txt)"),
                    app::txt(2901) + QStringLiteral(" (*.txt)")};
        return {app::txt(2901) + QStringLiteral(" (*.txt)")};
    case report::ReportFormat::Rtf:
        return {app::txt(329) + QStringLiteral(" (*.rtf)")};
    case report::ReportFormat::Html:
        return {app::txt(324) + QStringLiteral(" (*.html)")};
    case report::ReportFormat::Csv:
        return {app::txt(2757) + QStringLiteral(" (*.csv)")};
    case report::ReportFormat::Pdf:
        return {app::txt(2758) + QStringLiteral(" (*.pdf)")};
    }
    // Reached only for a value outside the five formats, which gets no filter.
    return {};
}

frmTiskSestava::ExportTarget frmTiskSestava::askTargetFile(report::ReportFormat format)
{
    const QString folder = exportFolder();
    // The loop ends when the dialog is cancelled or when the file chosen is new or may be
    // replaced. Declining to replace it opens the dialog again.
    for (;;) {
        const FileDialogSeam::SaveChoice choice =
            FileDialogSeam::saveFile(this, folder, formatFilters(format));
        QString path = choice.path;
        if (path.isEmpty())
            return {};
        // A name typed without an extension gets the format's own name, joined by a dot.
        if (QFileInfo(path).suffix().isEmpty())
            path += QLatin1Char('.') + report::formatName(format);
        // The question is asked only when the file already exists.
        if (!QFile::exists(path) || AskFileQuestion(app::txt(336), this))
            return {path, offersWindows1250() && choice.filter == 0
                              ? report::TextEncoding::Windows1250
                              : report::TextEncoding::Utf8};
    }
}

void frmTiskSestava::Export()
{
    // A build in progress, or a built text or RTF waiting for its save click, blocks a new export.
    if (m_exporting || m_pending)
        return;
    // Nothing is exported without a loaded report that has rows.
    if (!m_report->loaded() || m_model->rowCount() == 0) {
        ShowMessage(this, app::txt(506), 3);
        updateButtons();
        return;
    }
    const report::ReportFormat format = chosenFormat();
    // Text and RTF are built first and saved on a click, as they always were; the others ask
    // for their file at once.
    const bool twoSteps =
        format == report::ReportFormat::Text || format == report::ReportFormat::Rtf;
    ExportTarget target;
    // Asking first means a cancelled dialog costs no build.
    if (!twoSteps) {
        target = askTargetFile(format);
        if (target.path.isEmpty())
            return;
    }
    buildPendingExport(format);
    // Cancelled or failed: buildPendingExport has already called endExport.
    if (!m_pending)
        return;
    if (!twoSteps) {
        // writePending shows its own failure. endExport runs either way and drops the built
        // export.
        writePending(target);
        endExport();
        return;
    }
    // Built: the label invites the click that saves it.
    m_progress->hide();
    // From here the bold, coloured label blinks through m_blink until saveBuiltExport or endExport
    // stops it.
    m_cancel->hide();
    QFont bold = m_statusText->font();
    bold.setBold(true);
    m_statusText->setFont(bold);
    m_statusText->setAutoFillBackground(true);
    QPalette palette = m_statusText->palette();
    palette.setColor(QPalette::WindowText, QColor(128, 128, 255));
    m_statusText->setPalette(palette);
    m_statusText->setText(app::txt(334));
    m_blink->start();
    updateButtons();
}

void frmTiskSestava::buildPendingExport(report::ReportFormat format)
{
    // Set before updateButtons and before the build, so the buttons show the running export.
    // Export also returns at once while processEvents below runs other events.
    m_exporting = true;
    m_cancelRequested = false;
    updateButtons();
    m_status->show();
    m_progress->show();
    m_cancel->show();
    const int total = m_model->rowCount();
    // At least 1, since a range of 0 to 0 turns the bar into a busy indicator.
    m_progress->setRange(0, std::max(total, 1));
    m_progress->setValue(0);
    showStatus(format == report::ReportFormat::Rtf ? app::txt(330) : app::txt(326));
    report::ExportRequest request(format, m_host.tempFolder());
    // The semicolon check box picks the CSV separator; unchecked gives a comma.
    request.csvSeparator = m_semicolon->value() ? QLatin1Char(';') : QLatin1Char(',');
    const report::TableStyle style = m_report->style();
    request.style = style;
    const report::PageNumbers pages = m_report->pageNumbers();
    // The factory keeps copies of the style and the page numbers taken when the export began, and
    // makes a PDF writer on whatever device it is given.
    request.painted = [style, pages](QIODevice& out) {
        return std::make_unique<PdfReportWriter>(out, style, pages);
    };
    try {
        // The progress is shown every 256 rows and at the last: for 1000 rows at 256, 512, 768 and
        // 1000. Returning false once a cancel was asked tells the build to stop.
        m_pending = m_report->buildExport(request, [this](int written) {
            // The window stays responsive: the progress shows, a cancel is heard.
            if (written % 256 == 0 || written == m_progress->maximum()) {
                m_progress->setValue(written);
                // This is where a click on the cancel button gets through and sets
                // m_cancelRequested.
                QApplication::processEvents();
            }
            return !m_cancelRequested;
        });
    } catch (const report::ReportCancelled&) {
        // Every failure leaves m_pending empty, so the window is reset below.
        m_pending.reset();
    } catch (const db::DbError& error) {
        m_pending.reset();
        // Server errors are worded by showFailure after their kind.
        showFailure(error.serverMessage(), error.kind());
    } catch (const std::exception& error) {
        m_pending.reset();
        ShowMessage(this, app::txt(2759), 3);
        ShowPlainBox(this, QString::fromLocal8Bit(error.what()));
    }
    // Cleared in every case. A successful build keeps m_pending for the caller to save.
    m_exporting = false;
    if (!m_pending)
        endExport();
}

void frmTiskSestava::writePending(const ExportTarget& target)
{
    try {
        // A failed write is only reported; the caller still ends the export.
        m_pending->saveAs(target.path, target.encoding);
    } catch (const std::exception& error) {
        ShowMessage(this, app::txt(2759), 3);
        ShowPlainBox(this, QString::fromLocal8Bit(error.what()));
    }
}

void frmTiskSestava::saveBuiltExport()
{
    // Nothing built: a second click, for instance, does nothing.
    if (!m_pending)
        return;
    m_blink->stop();
    QFont plain = m_statusText->font();
    plain.setBold(false);
    m_statusText->setFont(plain);
    // A cancelled dialog asks whether to try again; answering no gives the export up.
    for (;;) {
        const ExportTarget target = askTargetFile(m_pending->format());
        if (!target.path.isEmpty()) {
            writePending(target);
            break;
        }
        // Not saved: saving again, or giving the export up.
        if (!AskFileQuestion(app::txt(331), this))
            break;
    }
    // Reached after a save, a failed write or giving up, and each of them drops the built export.
    endExport();
}

void frmTiskSestava::endExport()
{
    // Returns the window to its idle state: blinking stopped, status hidden, the label's default
    // palette back.
    m_blink->stop();
    m_pending.reset(); // its temporary file goes with it
    m_exporting = false;
    m_status->hide();
    m_statusText->setAutoFillBackground(false);
    m_statusText->setPalette(QPalette());
    m_grid->show();
    updateButtons();
    // A close asked for meanwhile runs from the event loop, once this call has returned.
    if (m_closeRequested)
        QTimer::singleShot(0, this, &QWidget::close);
}

void frmTiskSestava::showStatus(const QString& text)
{
    m_statusText->setText(text);
}

void frmTiskSestava::Save()
{
    // There is nothing to store without columns, and no layout is stored during an export.
    if (m_exporting || m_report->columns().empty())
        return;
    const QString folder = report::layoutFolder(dataFolderOf(m_host));
    QString path =
        FileDialogSeam::saveFileName(this, folder, app::txt(325) + QStringLiteral(" (*.sxl)"));
    if (path.isEmpty())
        return;
    // A name without an extension gets .sxl.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".sxl");
    try {
        // A failed write is shown as the exception's text.
        report::saveReportSettings(path, m_report->settings());
    } catch (const std::exception& error) {
        ShowMessage(this, app::txt(2759), 3);
        ShowPlainBox(this, QString::fromLocal8Bit(error.what()));
    }
}

void frmTiskSestava::Loading()
{
    if (m_exporting)
        return;
    const QString folder = report::layoutFolder(dataFolderOf(m_host));
    const QString path =
        FileDialogSeam::openFileName(this, folder, app::txt(325) + QStringLiteral(" (*.sxl)"));
    if (path.isEmpty())
        return;
    // An empty result, such as a file that could not be read, leaves the current layout untouched.
    const std::optional<report::ReportSettings> settings = report::loadReportSettings(path);
    if (!settings)
        return;
    m_report->applySettings(*settings);
    // The list shows the columns loaded; checking them does not act meanwhile.
    m_loadingLayout = true;
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem* item = m_list->item(i);
        // An item whose key names no column ends up unchecked.
        const auto column = report::columnOfKey(item->data(Qt::UserRole).toString());
        item->setCheckState(column && m_report->isChecked(*column) ? Qt::Checked : Qt::Unchecked);
    }
    m_loadingLayout = false;
    // The option buttons are chosen again to match the loaded style: MergeTexts picks optSlucovat,
    // any other style optZvyraznit.
    chooseOption(m_options.at(m_report->style() == report::TableStyle::MergeTexts
                                  ? QStringLiteral("optSlucovat")
                                  : QStringLiteral("optZvyraznit")));
    // The names follow the PageNumbers values cast to int: None is 0, Top is 1, Bottom is 2.
    const char* pages[] = {"optZadny", "optNahore", "optDole"};
    chooseOption(m_options.at(QLatin1String(pages[static_cast<int>(m_report->pageNumbers())])));
}
