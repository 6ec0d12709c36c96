#include "report/TextReportWriter.h"

#include "report/Windows1250.h"

#include <QIODevice>

#include <algorithm>

namespace report
{
namespace
{

const QString LineEnd = QStringLiteral("\r\n");
// The composition block: its lines hold this much text between "| " and " |".
constexpr int CompositionWidth = TextReportWriter::Width - 4;

// The full-width lines of dashes and of equals.
const QString Dashes(TextReportWriter::Width, QLatin1Char('-'));
const QString Equals(TextReportWriter::Width, QLatin1Char('='));
// Bytes gathered before they go to the device.
constexpr qsizetype FlushSize = 1 << 16;

int cellWidth(ReportColumn column)
{
    switch (column) {
    case ReportColumn::Country:
        return 5;
    case ReportColumn::Standard:
        return 26;
    default:
        return 36;
    }
}

// The pieces of a value in its cell: the country code after one blank, the others trimmed;
// a standard keeps its lines, and every piece wider than its cell wraps.
QStringList cellPieces(ReportColumn column, const QString& value, int width)
{
    // Most values are one line that fits: no wrapping to do.
    const QString trimmed = value.trimmed();
    const int room = column == ReportColumn::Country ? width - 1 : width;
    if (trimmed.size() <= room && !value.contains(QLatin1Char('\r')) &&
        !value.contains(QLatin1Char('\n')))
        return {column == ReportColumn::Country ? QLatin1Char(' ') + trimmed : trimmed};
    if (column == ReportColumn::Country) {
        QStringList pieces;
        for (const QString& piece : wrappedLine(value.trimmed(), width - 1))
            pieces << QLatin1Char(' ') + piece;
        return pieces;
    }
    const QStringList lines =
        column == ReportColumn::Standard ? storedLines(value) : QStringList{value};
    QStringList pieces;
    for (const QString& line : lines) {
        for (const QString& piece : wrappedLine(line.trimmed(), width))
            pieces << piece.trimmed();
    }
    return pieces.isEmpty() ? QStringList{QString()} : pieces;
}

} // namespace

TextReportWriter::TextReportWriter(QIODevice& out, Bytes bytes) : m_out(out), m_bytes(bytes) {}

std::optional<qint64> TextReportWriter::utf8Start() const
{
    return m_bytes == Bytes::Utf8 ? std::optional<qint64>(0) : m_utf8Start;
}

void TextReportWriter::write(QStringView text)
{
    if (m_fits1250) {
        if (m_bytes == Bytes::Windows1250WhileItFits) {
            if (appendWindows1250(m_buffer, text)) {
                if (m_buffer.size() >= FlushSize)
                    flush();
                return;
            }
            m_utf8Start = m_flushed + m_buffer.size();
        }
        m_fits1250 = report::fitsWindows1250(text);
    }
    m_buffer.append(text.toUtf8());
    if (m_buffer.size() >= FlushSize)
        flush();
}

void TextReportWriter::writeLine(QStringView line)
{
    write(line);
    write(LineEnd);
}

void TextReportWriter::flush()
{
    m_out.write(m_buffer);
    m_flushed += m_buffer.size();
    m_buffer.resize(0); // keeps its room for the next piece
}

void TextReportWriter::begin(const ReportLayout& layout)
{
    m_layout = layout;
    m_current.reset();
    m_cells.clear();
    for (const ReportColumn column : layout.columns) {
        if (column != ReportColumn::Composition)
            m_cells.push_back({column, cellWidth(column)});
    }
    // The last cell takes up what the cells chosen leave of the width.
    if (!m_cells.empty()) {
        int used = 1;
        for (const Cell& cell : m_cells)
            used += cell.width + 1;
        m_cells.back().width += Width - used;
    }
    writeLine(layout.title);
    writeLine(QString());
    writeLine(Dashes);
    if (m_cells.empty())
        return;
    std::vector<QStringList> captions;
    for (const Cell& cell : m_cells)
        captions.push_back(wrappedLine(columnCaption(cell.column), cell.width));
    writeCellLines(captions, OddBlank::Before);
    writeLine(Dashes);
}

void TextReportWriter::writeCellLines(const std::vector<QStringList>& pieces, OddBlank odd)
{
    qsizetype lines = 1;
    for (const QStringList& cell : pieces)
        lines = std::max(lines, cell.size());
    for (qsizetype line = 0; line < lines; ++line) {
        m_line.resize(0); // keeps its room for the next line
        m_line += QLatin1Char('|');
        for (size_t i = 0; i < m_cells.size(); ++i) {
            const QStringView piece =
                line < pieces[i].size() ? QStringView(pieces[i][line]) : QStringView();
            // A country code stands after one blank; captions and other values are centred.
            if (odd == OddBlank::After && m_cells[i].column == ReportColumn::Country)
                appendPadded(m_line, piece, m_cells[i].width);
            else
                appendCentred(m_line, piece, m_cells[i].width, odd);
            m_line += QLatin1Char('|');
        }
        writeLine(m_line);
    }
}

QString TextReportWriter::composition(const ReportRow& row) const
{
    return m_layout.text(row, ReportColumn::Composition);
}

void TextReportWriter::row(const ReportRow& row, const ReportRow* next)
{
    const bool withComposition = m_layout.shows(ReportColumn::Composition);
    if (withComposition) {
        if (!m_current)
            m_current = composition(row);
        if (composition(row) != *m_current) {
            writeComposition(*m_current);
            m_current = composition(row);
        }
    }
    if (m_layout.isSeparator(row)) {
        writeLine(QString());
        writeLine(Equals);
        if (next) {
            m_current = composition(*next);
        } else {
            writeLine(QString());
            writeLine(Dashes);
        }
        return;
    }
    if (m_cells.empty())
        return;
    std::vector<QStringList> pieces;
    for (const Cell& cell : m_cells)
        pieces.push_back(cellPieces(cell.column, m_layout.text(row, cell.column), cell.width));
    writeCellLines(pieces, OddBlank::After);
    writeLine(Dashes);
}

void TextReportWriter::finish()
{
    if (m_current)
        writeComposition(*m_current);
    flush();
}

void TextReportWriter::writeComposition(const QString& composition)
{
    // A grade without composition says nothing in a block of its own.
    if (composition.trimmed().isEmpty())
        return;
    const auto writeBlockLine = [this](QStringView text) {
        m_line.resize(0);
        m_line += QStringLiteral("| ");
        appendPadded(m_line, text, Width - 3);
        m_line += QLatin1Char('|');
        writeLine(m_line);
    };
    writeBlockLine(columnCaption(ReportColumn::Composition) + QStringLiteral(": "));
    for (const QString& line : storedLines(composition)) {
        for (const QString& piece : wrappedLine(line, CompositionWidth, BreakAt::ItemEnd))
            writeBlockLine(piece);
    }
    writeLine(QLatin1Char('|') + QString(Width - 2, QLatin1Char(' ')) + QLatin1Char('|'));
    writeLine(Dashes);
}

} // namespace report
