#include "report/ReportPrinting.h"

#include "app/TextTable.h"
#include "report/ReportFileName.h"
#include "report/ReportWindow.h"
#include "report/pages/ReportPagePainter.h"
#include "widgets/FrmMBox.h"

#include <QDir>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QScreen>
#include <QWidget>

ReportPrinting::ReportPrinting(report::ReportWindow& report, QWidget* window)
    : QObject(window), m_report(report), m_window(window)
{
    // The printer's own default leaves almost no margin; the pages look as their PDF does.
    m_printer.setPageMargins(ReportPageMargins, QPageLayout::Millimeter);
}

ReportPrinting::Outcome ReportPrinting::paint(QPrinter& printer)
{
    printer.setDocName(m_report.origin().caption);
    ReportPagePainter pages(printer, m_report.style(), m_report.pageNumbers());
    try {
        report::writeReport(m_report.connection(), m_report.origin().source, m_report.layout(),
                            m_report.jazykData(), pages);
    } catch (const db::DbError& error) {
        emit failed(error.serverMessage(), error.kind());
        return Outcome::DatabaseFailed;
    } catch (const std::exception&) {
        return Outcome::PrinterRefused;
    }
    return pages.pagesPainted() > 0 ? Outcome::Painted : Outcome::PrinterRefused;
}

void ReportPrinting::offerFileIn(const QString& fileFolder)
{
    // Without a file name of its own the print dialog makes one of the title, cut at its last
    // dot, in the home folder.
    const QString printerName = m_printer.printerName();
    m_printer.setOutputFileName(
        QDir(fileFolder)
            .filePath(report::reportFileName(m_report.origin().caption, QStringLiteral("pdf"))));
    if (!printerName.isEmpty())
        m_printer.setPrinterName(printerName); // a system printer stays the first choice
}

void ReportPrinting::print(const QString& fileFolder)
{
    offerFileIn(fileFolder);
    QPrintDialog dialog(&m_printer, m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (paint(m_printer) == Outcome::PrinterRefused)
        ShowMessage(m_window, app::txt(423), 3);
}

void ReportPrinting::preview(const QString& fileFolder)
{
    offerFileIn(fileFolder); // its print button asks the print dialog
    QPrintPreviewDialog dialog(&m_printer, m_window);
    dialog.setObjectName(QStringLiteral("frmNahled"));
    dialog.setWindowTitle(app::txt(271));
    // Its own size shows a page too small to read and hides half of its toolbar.
    const QRect area = m_window->screen()->availableGeometry();
    dialog.resize(area.width() * 4 / 5, area.height() * 9 / 10);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* printer) { paint(*printer); });
    dialog.exec();
}

void ReportPrinting::pageSetup()
{
    QPageSetupDialog dialog(&m_printer, m_window);
    dialog.exec();
}
