#pragma once

#include <QObject>
#include <QPrinter>

class QWidget;

namespace report
{
class ReportWindow;
}

// Printing, preview and page set-up of the report window: each paints the rows of the report
// through the page painter onto the printer, as they come from the server.
class ReportPrinting : public QObject
{
    Q_OBJECT
public:
    ReportPrinting(report::ReportWindow& report, QWidget* window);

    // The print dialog, then the pages; text 423 when the printer refuses. Printing to a file
    // is offered under the report's title in `fileFolder`.
    void print(const QString& fileFolder);
    void preview(const QString& fileFolder);
    void pageSetup();

    // Paints the report on the printer; false when the printer could not be started.
    bool paint(QPrinter& printer);

private:
    void offerFileIn(const QString& fileFolder);

    report::ReportWindow& m_report;
    QWidget* m_window;
    QPrinter m_printer;
};
