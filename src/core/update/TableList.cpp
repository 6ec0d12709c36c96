/*
 * Writes and checks tab.txt, one tab-separated line per table in the order of the parsed table
 * statements. The parser walks the statements, not the lines. Each line must name its table, give
 * a count of zero or more and repeat columnLayout's text exactly. The running row total is capped,
 * and lines left over refuse the file after the loop.
 */
#include "update/TableList.h"

#include "update/UpdateRefused.h"

namespace update
{
namespace
{

const QLatin1Char Separator('\t');

} // namespace

QByteArray tableListText(const std::vector<PackageTable>& tables, const std::vector<qint64>& rows)
{
    QString text;
    for (size_t i = 0; i < tables.size(); ++i)
        text += tables[i].name + Separator + QString::number(rows.at(i)) + Separator +
                columnLayout(tables[i]) + QLatin1Char('\n');
    return text.toUtf8();
}

std::vector<qint64> parseTableList(const QByteArray& text, const std::vector<PackageTable>& tables,
                                   qint64 mostRows)
{
    QList<QByteArray> lines = text.split('\n');
    // A final newline leaves an empty last piece. It is dropped so that a file ending in a newline
    // still has exactly one line per table.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    std::vector<qint64> rows;
    qint64 total = 0;
    for (size_t i = 0; i < tables.size(); ++i) {
        const PackageTable& table = tables[i];
        // lines.value gives an empty line past the end, which fails the three-field check, so a
        // short file is refused naming the first table it lacks.
        const QStringList fields = QString::fromUtf8(lines.value(static_cast<qsizetype>(i)))
                                       .remove(QLatin1Char('\r'))
                                       .split(Separator);
        bool counted = false;
        const qint64 count = fields.value(1).toLongLong(&counted);
        if (fields.size() != 3 || fields[0].compare(table.name, Qt::CaseInsensitive) != 0 ||
            !counted || count < 0 || fields[2] != columnLayout(table))
            throw UpdateRefused(Refusal::DataFile, QStringLiteral("tab.txt: ") + table.name);
        total += count;
        // Checked after each table, so a huge count is refused before later lines are read.
        if (total > mostRows)
            throw UpdateRefused(
                Refusal::Archive,
                QStringLiteral("tab.txt: more than %1 rows for a package of this size")
                    .arg(mostRows));
        rows.push_back(count);
    }
    if (lines.size() != static_cast<qsizetype>(tables.size()))
        throw UpdateRefused(Refusal::DataFile, QStringLiteral("tab.txt"));
    return rows;
}

} // namespace update
