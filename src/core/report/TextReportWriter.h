#pragma once

#include "report/ReportWriter.h"
#include "report/TextLines.h"

#include <QStringList>

#include <optional>

class QIODevice;

namespace report
{

// The plain-text report, 71 characters wide in every language: a framed table of the country,
// standard and designation cells, each group of rows followed by the block of its composition,
// groups of equivalents closed by a line of "=". Lines end in CR LF. Written in UTF-8; whether
// every character would fit the older code page is noted for the save.
class TextReportWriter : public ReportWriter
{
public:
    static constexpr int Width = 71;

    explicit TextReportWriter(QIODevice& out);

    void begin(const ReportLayout& layout) override;
    void row(const ReportRow& row, const ReportRow* next) override;
    void finish() override;

    bool fitsWindows1250() const override { return m_fits1250; }

private:
    struct Cell {
        ReportColumn column;
        int width;
    };
    void write(const QString& text);
    void writeLine(const QString& line);
    // The cells side by side, line by line, each cell holding its pieces: the heading's
    // captions have the odd blank before them, the rows' values after.
    void writeCellLines(const std::vector<QStringList>& pieces, OddBlank odd);
    void writeComposition(const QString& composition);
    QString composition(const ReportRow& row) const;

    QIODevice& m_out;
    ReportLayout m_layout;
    std::vector<Cell> m_cells;
    std::optional<QString> m_current; // the composition of the rows written since the last block
    bool m_fits1250 = true;
};

} // namespace report
