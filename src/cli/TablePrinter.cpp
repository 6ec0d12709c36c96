#include "TablePrinter.h"

#include "db/Connection.h"

#include <optional>

#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLocale>
#include <limits>

namespace cli
{
namespace
{

bool needsEscape(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c == QLatin1Char('\\'))
            return true;
    return false;
}

// A field of a TSV line: tab, line breaks, backslash and other control characters escaped.
// Every character escaped is a single byte of UTF-8, so the bytes are escaped as they stand.
void appendTsvField(std::string& line, QByteArrayView utf8)
{
    const char* const bytes = utf8.data();
    const qsizetype size = utf8.size();
    qsizetype plainFrom = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c >= 0x20 && c != '\\')
            continue;
        line.append(bytes + plainFrom, static_cast<size_t>(i - plainFrom));
        plainFrom = i + 1;
        switch (c) {
        case '\\':
            line.append("\\\\");
            break;
        case '\t':
            line.append("\\t");
            break;
        case '\n':
            line.append("\\n");
            break;
        case '\r':
            line.append("\\r");
            break;
        default: {
            // Every standard's search key holds control characters: written without a
            // formatted string for each of them.
            static constexpr char Hex[] = "0123456789abcdef";
            const char escape[] = {'\\', 'x', Hex[c >> 4], Hex[c & 0xf]};
            line.append(escape, 4);
        }
        }
    }
    line.append(bytes + plainFrom, static_cast<size_t>(size - plainFrom));
}

QString tsvField(const QString& text)
{
    if (!needsEscape(text))
        return text; // shares the text: most values are written as they stand
    std::string escaped;
    appendTsvField(escaped, text.toUtf8());
    return QString::fromStdString(escaped);
}

QString plainText(const QVariant& v)
{
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    if (v.typeId() == QMetaType::QByteArray)
        return QString::fromLatin1(v.toByteArray().toBase64());
    return v.toString();
}

// A value as JSON: numbers stay numbers (an integer exactly, a number that is not finite as
// null, which JSON has in its place), Booleans stay Booleans, everything else is text.
QJsonValue jsonValue(const QVariant& v)
{
    if (v.isNull())
        return QJsonValue::Null;
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        return v.toLongLong();
    case QMetaType::ULongLong:
        return v.toULongLong() <= quint64(std::numeric_limits<qint64>::max())
                   ? QJsonValue(v.toLongLong())
                   : QJsonValue(v.toDouble());
    case QMetaType::Double:
        return v.toDouble();
    default:
        return plainText(v);
    }
}

// One value written by QJsonDocument, which writes only arrays and objects: a one-element
// array without its brackets. Rows are written one by one, their keys in column order.
QString jsonText(const QJsonValue& value)
{
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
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

void TablePrinter::row(const db::RowFields& fields)
{
    if (m_format == OutputFormat::Json) {
        m_values.clear();
        for (int i = 0; i < fields.count(); ++i)
            m_values.push_back(fields.value(i));
        row(m_values);
        return;
    }
    for (int i = 0; i < fields.count(); ++i) {
        if (i > 0)
            m_bytes += '\t';
        switch (fields.kind(i)) {
        case db::RowFields::Kind::Null:
            break;
        case db::RowFields::Kind::Plain:
            appendTsvField(m_bytes, fields.text(i));
            break;
        case db::RowFields::Kind::Other:
            m_bytes += tsvField(plainText(fields.value(i))).toStdString();
            break;
        }
    }
    m_bytes += '\n';
    if (m_bytes.size() >= size_t{64} * 1024)
        writeBytes();
}

void TablePrinter::writeBytes()
{
    if (m_bytes.empty())
        return;
    // Straight to the file under the stream when there is one, after what the stream holds.
    m_out.flush();
    if (QIODevice* device = m_out.device())
        device->write(m_bytes.data(), static_cast<qint64>(m_bytes.size()));
    else
        m_out << QString::fromStdString(m_bytes);
    m_bytes.clear();
}

void TablePrinter::row(const std::vector<QVariant>& values)
{
    writeBytes();
    if (m_format == OutputFormat::Tsv) {
        for (size_t i = 0; i < values.size(); ++i) {
            if (i > 0)
                m_out << '\t';
            const QVariant& value = values[i];
            if (value.isNull())
                continue;
            // Integers and texts, nearly every value of a listing, go straight to the stream.
            if (value.typeId() == QMetaType::Int)
                m_out << value.toInt();
            else if (value.typeId() == QMetaType::QString)
                m_out << tsvField(value.toString());
            else
                m_out << tsvField(plainText(value));
        }
        m_out << '\n';
        return;
    }
    m_out << (m_first ? "\n{" : ",\n{");
    m_first = false;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            m_out << ',';
        m_out << jsonText(m_columns.value(static_cast<int>(i))) << ':'
              << jsonText(jsonValue(values[i]));
    }
    m_out << '}';
}

void TablePrinter::finish()
{
    writeBytes();
    if (m_format == OutputFormat::Json)
        m_out << (m_first ? "]\n" : "\n]\n");
    m_out.flush();
}

qint64 printRows(db::Connection& connection, const QString& statement, QTextStream& out,
                 OutputFormat format)
{
    std::optional<TablePrinter> printer;
    qint64 printed = 0;
    connection.forEachRowFields(
        statement, [&](const QStringList& columns) { printer.emplace(out, format, columns); },
        [&](const db::RowFields& row) {
            printer->row(row);
            ++printed;
        });
    if (printer)
        printer->finish();
    return printed;
}

} // namespace cli
