#pragma once

#include "report/ReportWriter.h"

#include <QByteArray>

#include <optional>

class QIODevice;

namespace report
{

// Text as RTF in the Central European code page: "\", "{" and "}" escaped, a character the
// code page lacks as \uN with "?" for readers without Unicode.
QByteArray rtfText(QStringView text);

// The RTF report: a red underlined title, a bordered table of the country, standard and
// designation cells (a standard of several lines repeats the other cells on a row per line),
// each group of rows followed by its blue composition with the notes in red italics, groups of
// equivalents closed by a red underlined blank line. Written as the rows come.
class RtfReportWriter : public ReportWriter
{
public:
    explicit RtfReportWriter(QIODevice& out);

    void begin(const ReportLayout& layout) override;
    void row(const ReportRow& row, const ReportRow* next) override;
    void finish() override;

private:
    void write(const QByteArray& bytes) const;
    void closeParagraph();
    QByteArray tableHeader() const;
    QByteArray tableRows(const ReportRow& row) const;
    // Writes the composition block; false when the composition is empty and has none.
    bool writeComposition(const QString& composition);
    QString composition(const ReportRow& row) const;

    QIODevice& m_out;
    ReportLayout m_layout;
    ReportColumns m_cells;
    std::optional<QString> m_current;
    bool m_headerDue = true;
    bool m_endsInTable = false;
    bool m_paragraphOpen = false;
};

} // namespace report
