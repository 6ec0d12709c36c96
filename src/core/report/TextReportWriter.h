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
// groups of equivalents closed by a line of "=". Lines end in CR LF.
class TextReportWriter : public ReportWriter
{
public:
    static constexpr int Width = 71;

    // The bytes written: UTF-8, or the older code page up to the first character it lacks and
    // UTF-8 from there on (a pending export makes the file one encoding when it is saved, so a
    // report that fits the code page is written once, in its final bytes).
    enum class Bytes { Utf8, Windows1250WhileItFits };

    explicit TextReportWriter(QIODevice& out, Bytes bytes = Bytes::Utf8);

    void begin(const ReportLayout& layout) override;
    void row(const ReportRow& row, const ReportRow* next) override;
    void finish() override;

    // Whether every character written has a byte in the older code page.
    bool fitsWindows1250() const { return m_fits1250; }
    std::optional<qint64> utf8Start() const override;

private:
    struct Cell {
        ReportColumn column;
        int width;
    };
    void write(QStringView text);
    void writeLine(QStringView line);
    void flush();
    // The cells side by side, line by line, each cell holding its pieces: the heading's
    // captions have the odd blank before them, the rows' values after.
    void writeCellLines(const std::vector<QStringList>& pieces, OddBlank odd);
    void writeComposition(const QString& composition);
    QString composition(const ReportRow& row) const;

    QIODevice& m_out;
    Bytes m_bytes;
    QByteArray m_buffer;  // written to the device in large pieces
    qint64 m_flushed = 0; // bytes already on the device
    QString m_line;       // the table line being put together
    std::optional<qint64> m_utf8Start;
    ReportLayout m_layout;
    std::vector<Cell> m_cells;
    std::optional<QString> m_current; // the composition of the rows written since the last block
    bool m_fits1250 = true;
};

} // namespace report
