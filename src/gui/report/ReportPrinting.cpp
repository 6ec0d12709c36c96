#include "report/ReportPrinting.h"

#include "app/TextTable.h"
#include "report/ReportWindow.h"
#include "report/pages/ReportPagePainter.h"
#include "widgets/FrmMBox.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QWidget>

ReportPrinting::ReportPrinting(report::ReportWindow& report, QWidget* window)
    : QObject(window), m_report(report), m_window(window)
{
}

bool ReportPrinting::paint(QPrinter& printer)
{
    printer.setDocName(m_report.origin().caption);
    ReportPagePainter pages(printer, m_report.style(), m_report.pageNumbers());
    try {
        report::writeReport(m_report.connection(), m_report.origin().source, m_report.layout(),
                            m_report.jazykData(), pages);
    } catch (const std::exception&) {
        return false;
    }
    return pages.pagesPainted() > 0;
}

void ReportPrinting::print()
{
    QPrintDialog dialog(&m_printer, m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!paint(m_printer))
        ShowMessage(m_window, app::txt(423), 3);
}

void ReportPrinting::preview()
{
    QPrintPreviewDialog dialog(&m_printer, m_window);
    dialog.setObjectName(QStringLiteral("frmNahled"));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* printer) { paint(*printer); });
    dialog.exec();
}

void ReportPrinting::pageSetup()
{
    QPageSetupDialog dialog(&m_printer, m_window);
    dialog.exec();
}
