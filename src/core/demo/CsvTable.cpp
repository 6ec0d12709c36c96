/*
 * Parses comma-separated text into a header and rows. records splits the whole text with a small
 * quoted/unquoted state machine, parse takes the first record as the header and indexes its
 * trimmed names, and value looks up a field by row and column name. read loads a file as UTF-8 and
 * hands it to parse, with the path as the source named in messages.
 */
#include "demo/CsvTable.h"

#include <QFile>
#include <stdexcept>

namespace demo
{
namespace
{

// The line of the text that holds the character at index, counted from 1; a line ends with
// "\r\n", "\n" or "\r".
int lineAt(const QString& text, qsizetype index)
{
    QString before = text.left(index);
    before.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    before.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return static_cast<int>(before.count(QLatin1Char('\n'))) + 1;
}

std::vector<QStringList> records(const QString& text, const QString& source)
{
    std::vector<QStringList> out;
    QStringList record;
    QString field;
    bool quoted = false;
    bool fieldStarted = false;
    qsizetype quoteAt = 0; // where the open quote began
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes, a doubled quote stands for one quote character and the second one is
            // skipped.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            // A quote opens quoted mode wherever it appears outside quotes, including the middle
            // of a field.
            quoted = true;
            quoteAt = i;
            fieldStarted = true;
        } else if (c == QLatin1Char(',')) {
            record << field;
            field.clear();
            fieldStarted = true;
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            // A line with nothing collected is skipped, so blank lines give no record;
            // fieldStarted keeps a line that holds only "" or a comma.
            if (fieldStarted || !field.isEmpty() || !record.isEmpty()) {
                record << field;
                out.push_back(record);
            }
            record.clear();
            field.clear();
            fieldStarted = false;
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    // Without its closing quote the field would swallow every later line of the file.
    if (quoted)
        throw std::runtime_error(QStringLiteral("%1line %2: the quoted field is never closed.")
                                     .arg(source.isEmpty() ? QString() : source + QLatin1Char(' '))
                                     .arg(lineAt(text, quoteAt))
                                     .toStdString());
    // This keeps the last record when the text does not end with a line break.
    if (fieldStarted || !field.isEmpty() || !record.isEmpty()) {
        record << field;
        out.push_back(record);
    }
    return out;
}

} // namespace

CsvTable CsvTable::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()).toStdString());
    return parse(QString::fromUtf8(file.readAll()), path);
}

CsvTable CsvTable::parse(const QString& text, const QString& source)
{
    CsvTable table;
    std::vector<QStringList> all = records(text, source);
    if (all.empty())
        return table;
    table.m_columns = all.front();
    // A leading U+FEFF byte order mark is dropped from the first header so that the column is
    // found by its plain name.
    if (!table.m_columns.isEmpty() && table.m_columns.front().startsWith(QChar(0xFEFF)))
        table.m_columns.front().remove(0, 1);
    // Names are indexed trimmed while columns() returns them as written; for a duplicated name,
    // the index keeps the later position.
    for (int i = 0; i < table.m_columns.size(); ++i)
        table.m_index.insert(table.m_columns[i].trimmed(), i);
    table.m_rows.assign(std::make_move_iterator(all.begin() + 1),
                        std::make_move_iterator(all.end()));
    return table;
}

QString CsvTable::value(int row, const QString& column) const
{
    const auto it = m_index.constFind(column);
    if (it == m_index.constEnd())
        throw std::runtime_error(
            QStringLiteral("The fact file has no column %1.").arg(column).toStdString());
    const QStringList& fields = m_rows.at(static_cast<size_t>(row));
    // A row shorter than the header gives an empty field, and an out-of-range row makes at throw
    // std::out_of_range.
    return it.value() < fields.size() ? fields[it.value()].trimmed() : QString();
}

} // namespace demo
