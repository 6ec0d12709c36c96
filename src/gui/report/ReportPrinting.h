#pragma once

#include "db/DbError.h"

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

    enum class Outcome { Painted, PrinterRefused, DatabaseFailed };
    // Paints the report on the printer. A failure of the server is told by `failed`.
    Outcome paint(QPrinter& printer);

signals:
    // The server failed while the rows were read for the pages: what it said.
    void failed(const QString& description, db::ErrorKind kind);

private:
    void offerFileIn(const QString& fileFolder);

    report::ReportWindow& m_report;
    QWidget* m_window;
    QPrinter m_printer;
};
