/*
 * Turns report rows into an RTF document as they arrive. begin() writes the prologue, the title
 * and the first table heading; row() streams bordered table rows and inserts a composition block
 * whenever the composition changes; finish() writes the last block and closes the document. The
 * flags m_paragraphOpen, m_endsInTable and m_headerDue carry, from one call to the next, how the
 * output so far ends, so each new piece opens or closes a paragraph or repeats the table heading
 * as needed. Every piece of text passes through rtfText(), and markedNotes() colours the note
 * marks in composition lines. Calls must come as begin(), row() for each row, then finish().
 */
#include "report/RtfReportWriter.h"

#include "report/TextLines.h"
#include "report/Windows1250.h"

#include <QIODevice>

namespace report
{
namespace
{

// The document prologue with its font and colour tables; it ends inside the title's formatting,
// which begin() continues with the title text.
const QByteArray Header =
    "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1033\\deflangfe1029\\deftab708{\\fonttbl{\\f0"
    "\\fnil\\fcharset238{\\*\\fname Times New Roman;}Times New Roman CE;}{\\f1\\froman\\fprq2"
    "\\fcharset238{\\*\\fname Times New Roman;}Times New Roman CE;}}{\\colortbl ;\\red0\\green0"
    "\\blue255;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}\\viewkind4\\uc1\\pard\\lang1029"
    "\\b\\f0\\fs25 ";
// The table row with its outer borders; its first cell has no right border.
const QByteArray RowStart =
    "\\trowd\\trgaph70\\trleft-70\\trbrdrt\\brdrs\\brdrw10 \\trbrdrl\\brdrs\\brdrw10 \\trbrdrb"
    "\\brdrs\\brdrw10 \\trbrdrr\\brdrs\\brdrw10 \\clbrdrt\\brdrw15\\brdrs\\clbrdrl\\brdrw15\\brdrs"
    "\\clbrdrb\\brdrw15\\brdrs ";
// The borders of every further cell.
const QByteArray CellBorders = "\\clbrdrt\\brdrw15\\brdrs\\clbrdrl\\brdrw15\\brdrs\\clbrdrb"
                               "\\brdrw15\\brdrs\\clbrdrr\\brdrw15\\brdrs ";
// The end of a group of equivalents: a red, bold, underlined blank line.
const QByteArray GroupEnd = "\\cf2\\b\\ul " + QByteArray(146, ' ') + "\\par\\ulnone\\b0\\cf0\\par ";
// The mark that markedNotes() looks for in each composition line.
const QString Note = QStringLiteral("Pozn. ");

int cellWidthTwips(ReportColumn column)
{
    // \cellx takes a right edge in twips, so tableHeader() sums these widths.
    return column == ReportColumn::Country ? 1000 : 3000;
}

// A composition line with each note mark and the character after it in red italics.
QByteArray markedNotes(const QString& line)
{
    QByteArray out;
    qsizetype from = 0;
    // Each search for a mark starts past the previous mark and the character after it. For "C 0,2
    // Pozn. a Si" the output is "C 0,2 " plain, "Pozn. a" in italics and colour 2, then " Si" back
    // in colour 1.
    for (qsizetype at = line.indexOf(Note); at >= 0; at = line.indexOf(Note, from)) {
        out += rtfText(QStringView(line).mid(from, at - from));
        out += "\\i \\cf2 " + rtfText(QStringView(line).mid(at, Note.size() + 1)) + "\\i0\\cf1 ";
        // A mark at the very end of the line has no character after it; min() keeps `from` within
        // the line.
        from = std::min(line.size(), at + Note.size() + 1);
    }
    return out + rtfText(QStringView(line).mid(from));
}

} // namespace

// Builds the escaped text one character at a time; the reserve is only a lower bound, since
// escapes take several bytes.
QByteArray rtfText(QStringView text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
            out += '\\';
            out += static_cast<char>(c.unicode());
        } else if (c == QLatin1Char('\t')) {
            out += "\\tab ";
        } else if (const std::optional<char> byte = windows1250Byte(c)) {
            // Readers take only 7-bit text: a letter of the declared code page goes as its
            // hexadecimal byte.
            const auto value = static_cast<unsigned char>(*byte);
            // A byte below 0x80 goes as itself; a higher one goes as two lowercase hex digits, so
            // byte 0xE1 is written as \'e1.
            if (value < 0x80)
                out += *byte;
            else
                out += "\\'" + QByteArray::number(value, 16).rightJustified(2, '0');
        } else {
            out += "\\u" + QByteArray::number(static_cast<qint16>(c.unicode())) + '?';
        }
    }
    return out;
}

RtfReportWriter::RtfReportWriter(QIODevice& out) : m_out(out) {}

void RtfReportWriter::write(const QByteArray& bytes) const
{
    m_out.write(bytes);
}

void RtfReportWriter::closeParagraph()
{
    // Ends the paragraph a composition block left open, before anything that must start a fresh
    // paragraph; it writes nothing when none is open.
    if (m_paragraphOpen)
        write("\\par ");
    m_paragraphOpen = false;
}

void RtfReportWriter::begin(const ReportLayout& layout)
{
    m_layout = layout;
    // Only the columns other than the composition become table cells; the composition is written
    // as blocks between tables.
    m_cells.clear();
    for (const ReportColumn column : layout.columns) {
        if (column != ReportColumn::Composition)
            m_cells.push_back(column);
    }
    write(Header + "\\ul\\cf2 " + rtfText(layout.title) + "\\fs18\\cf0\\b0\\ulnone\\par\\par");
    m_current.reset();
    m_paragraphOpen = false;
    // The heading is written just below, so no repeat is due until a composition block or a group
    // end breaks the table.
    m_headerDue = false;
    m_endsInTable = false;
    // A report of the composition alone has no table at all.
    if (!m_cells.empty())
        write(tableHeader());
}

QByteArray RtfReportWriter::tableHeader() const
{
    QByteArray header = RowStart;
    // Right edges accumulate: country, standard and designation give \cellx1000, \cellx4000 and
    // \cellx7000.
    int right = 0;
    for (size_t i = 0; i < m_cells.size(); ++i) {
        right += cellWidthTwips(m_cells[i]);
        if (i > 0)
            header += CellBorders;
        header += "\\cellx" + QByteArray::number(right);
    }
    header += "\\pard\\intbl\\b\\f1 \\b\\f1\\fs18 ";
    for (const ReportColumn column : m_cells)
        header += rtfText(columnCaption(column)) + "\\cell ";
    // Drops the blank after the last \cell, as tableRows() does before \row.
    header.chop(1);
    return header + "\\b0\\row";
}

QByteArray RtfReportWriter::tableRows(const ReportRow& row) const
{
    // A standard of several lines gives one table row per line, with the other cells repeated: "EN
    // 1\r\nDIN 2" gives two rows. Without a standard column, the single empty line still yields
    // exactly one row.
    const QStringList standardLines = m_layout.shows(ReportColumn::Standard)
                                          ? storedLines(m_layout.text(row, ReportColumn::Standard))
                                          : QStringList{QString()};
    QByteArray rows;
    for (const QString& standardLine : standardLines) {
        rows += "\\intbl ";
        for (const ReportColumn column : m_cells) {
            const QString value =
                column == ReportColumn::Standard ? standardLine : m_layout.text(row, column);
            rows += rtfText(value) + "\\cell ";
        }
        rows.chop(1);
        rows += "\\row";
    }
    return rows;
}

QString RtfReportWriter::composition(const ReportRow& row) const
{
    return m_layout.text(row, ReportColumn::Composition);
}

bool RtfReportWriter::writeComposition(const QString& composition)
{
    // A blank composition writes nothing and returns false, so row() does not repeat the heading
    // of a table that was never broken.
    if (composition.trimmed().isEmpty())
        return false;
    closeParagraph();
    QByteArray block =
        "\\pard\\cf1\\f0 " + rtfText(columnCaption(ReportColumn::Composition)) + ":\\par ";
    for (const QString& line : storedLines(composition))
        block += markedNotes(line) + "\\par ";
    // The last paragraph stays open: a separator line that follows takes its end.
    write(block + "\\cf0");
    m_paragraphOpen = true;
    m_endsInTable = false;
    return true;
}

void RtfReportWriter::row(const ReportRow& row, const ReportRow* next)
{
    if (m_layout.shows(ReportColumn::Composition)) {
        if (!m_current)
            m_current = composition(row);
        // A change of composition ends the group of rows above. Its block is written and, when one
        // actually was, the next table row needs a fresh heading.
        if (composition(row) != *m_current) {
            if (writeComposition(*m_current))
                m_headerDue = true;
            m_current = composition(row);
        }
    }
    if (m_layout.isSeparator(row)) {
        // After a table, \pard leaves the table before the group end line; an open composition
        // paragraph is ended by the line's own \par instead.
        write(m_paragraphOpen ? GroupEnd : "\\pard " + GroupEnd);
        m_paragraphOpen = false;
        m_endsInTable = false;
        m_headerDue = true;
        // Tracking restarts from the next row's composition, so that row begins a new group
        // without writing a block.
        if (next)
            m_current = composition(*next);
        return;
    }
    if (m_cells.empty())
        return;
    closeParagraph();
    // The heading is repeated only after a block or a group end has broken the table.
    if (m_headerDue)
        write(tableHeader());
    m_headerDue = false;
    write(tableRows(row));
    m_endsInTable = true;
}

void RtfReportWriter::finish()
{
    // No later change of composition triggers the last group's block, so it is written here.
    if (m_current)
        writeComposition(*m_current);
    // A table is closed by a paragraph of its own before the document ends.
    if (m_paragraphOpen)
        write("\\par}\r\n");
    else
        write(m_endsInTable ? "\\pard\\par}\r\n" : "}\r\n");
}

} // namespace report
