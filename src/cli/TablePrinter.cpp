#include "TablePrinter.h"

#include "db/Connection.h"

#include <optional>

#include <QLocale>

namespace cli
{
namespace
{

QString tsvField(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out;
}

QString jsonString(const QString& text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out + QLatin1Char('"');
}

bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

QString plainText(const QVariant& v)
{
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    if (v.typeId() == QMetaType::QByteArray)
        return QString::fromLatin1(v.toByteArray().toBase64());
    return v.toString();
}

} // namespace

TablePrinter::TablePrinter(QTextStream& out, OutputFormat format, const QStringList& columns)
    : m_out(out), m_format(format)
{
    for (const QString& c : columns)
        m_columns << c.toLower();
    if (m_format == OutputFormat::Tsv) {
        QStringList header;
        for (const QString& c : m_columns)
            header << tsvField(c);
        m_out << header.join(QLatin1Char('\t')) << '\n';
    } else {
        m_out << '[';
    }
}

void TablePrinter::row(const std::vector<QVariant>& values)
{
    if (m_format == OutputFormat::Tsv) {
        for (size_t i = 0; i < values.size(); ++i) {
            if (i > 0)
                m_out << '\t';
            if (!values[i].isNull())
                m_out << tsvField(plainText(values[i]));
        }
        m_out << '\n';
        return;
    }
    m_out << (m_first ? "\n{" : ",\n{");
    m_first = false;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            m_out << ',';
        m_out << jsonString(m_columns.value(static_cast<int>(i))) << ':';
        const QVariant& v = values[i];
        if (v.isNull())
            m_out << "null";
        else if (isNumber(v))
            m_out << plainText(v);
        else if (v.typeId() == QMetaType::Bool)
            m_out << (v.toBool() ? "true" : "false");
        else
            m_out << jsonString(plainText(v));
    }
    m_out << '}';
}

void TablePrinter::finish()
{
    if (m_format == OutputFormat::Json)
        m_out << (m_first ? "]\n" : "\n]\n");
    m_out.flush();
}

void printRows(db::Connection& connection, const QString& statement, QTextStream& out,
               OutputFormat format)
{
    std::optional<TablePrinter> printer;
    connection.forEachRow(
        statement, [&](const QStringList& columns) { printer.emplace(out, format, columns); },
        [&](const db::Connection::Row& row) { printer->row(row); });
    if (printer)
        printer->finish();
}

} // namespace cli
