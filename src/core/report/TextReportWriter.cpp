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

QString rule(char c)
{
    return QString(TextReportWriter::Width, QLatin1Char(c));
}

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

TextReportWriter::TextReportWriter(QIODevice& out) : m_out(out) {}

void TextReportWriter::write(const QString& text)
{
    if (m_fits1250 && !report::fitsWindows1250(text))
        m_fits1250 = false;
    m_out.write(text.toUtf8());
}

void TextReportWriter::writeLine(const QString& line)
{
    write(line + LineEnd);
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
    writeLine(rule('-'));
    if (m_cells.empty())
        return;
    std::vector<QStringList> captions;
    for (const Cell& cell : m_cells)
        captions.push_back(wrappedLine(columnCaption(cell.column), cell.width));
    writeCellLines(captions, OddBlank::Before);
    writeLine(rule('-'));
}

void TextReportWriter::writeCellLines(const std::vector<QStringList>& pieces, OddBlank odd)
{
    qsizetype lines = 1;
    for (const QStringList& cell : pieces)
        lines = std::max(lines, cell.size());
    for (qsizetype line = 0; line < lines; ++line) {
        QString text = QStringLiteral("|");
        for (size_t i = 0; i < m_cells.size(); ++i) {
            const QString piece = pieces[i].value(line);
            // A country code stands after one blank; captions and other values are centred.
            const bool countryValue =
                odd == OddBlank::After && m_cells[i].column == ReportColumn::Country;
            text += countryValue ? piece.leftJustified(m_cells[i].width)
                                 : centred(piece, m_cells[i].width, odd);
            text += QLatin1Char('|');
        }
        writeLine(text);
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
        writeLine(rule('='));
        if (next) {
            m_current = composition(*next);
        } else {
            writeLine(QString());
            writeLine(rule('-'));
        }
        return;
    }
    if (m_cells.empty())
        return;
    std::vector<QStringList> pieces;
    for (const Cell& cell : m_cells)
        pieces.push_back(cellPieces(cell.column, m_layout.text(row, cell.column), cell.width));
    writeCellLines(pieces, OddBlank::After);
    writeLine(rule('-'));
}

void TextReportWriter::finish()
{
    if (m_current)
        writeComposition(*m_current);
}

void TextReportWriter::writeComposition(const QString& composition)
{
    // A grade without composition says nothing in a block of its own.
    if (composition.trimmed().isEmpty())
        return;
    const QString caption = columnCaption(ReportColumn::Composition) + QStringLiteral(": ");
    writeLine(QStringLiteral("| ") + caption.leftJustified(Width - 3) + QLatin1Char('|'));
    for (const QString& line : storedLines(composition)) {
        for (const QString& piece : wrappedLine(line, CompositionWidth))
            writeLine(QStringLiteral("| ") + piece.leftJustified(Width - 3) + QLatin1Char('|'));
    }
    writeLine(QLatin1Char('|') + QString(Width - 2, QLatin1Char(' ')) + QLatin1Char('|'));
    writeLine(rule('-'));
}

} // namespace report
