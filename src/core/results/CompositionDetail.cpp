/*
 * Turns one composition record into a text per element and a line of notes for a two-column panel.
 * The constructor splits the element list into halves, and indexOf maps a row and side to the list
 * index that element and value both use. load clears everything, reads the record, formats each
 * element's sign, limits and decimals, then appends notes: accompanying elements for non-ferrous
 * databases, the phrases of column ostatni, and each element's note from ocvse_p.
 */
#include "results/CompositionDetail.h"

#include "demo/CompositionTexts.h"

#include "app/TextTable.h"
#include "data/SearchForms.h"
#include "db/Connection.h"

#include <stdexcept>

namespace results
{
namespace
{

// A column the record lacks gives an invalid QVariant instead of an error.
QVariant field(db::ResultSet& record, const QString& name)
{
    const int column = record.columnIndex(name);
    return column < 0 ? QVariant() : record.value(0, column);
}

// A limit counts as given when it is neither NULL, nor blank, nor 0.
bool isGiven(const QVariant& value)
{
    // For example "  " and "0" are not given, but "0.5" is. Text that is no number reads as 0.0,
    // so it is not given either.
    return !value.isNull() && !value.toString().trimmed().isEmpty() && value.toDouble() != 0.0;
}

QString formatted(const QVariant& sign, const QVariant& minimum, const QVariant& maximum,
                  const QVariant& decimals)
{
    // Only std::out_of_range is caught and turned into an empty value. Other exceptions leave
    // load.
    try {
        return data::FormatComposition(sign, minimum, maximum, decimals.toInt(),
                                       app::decimalMark());
    } catch (const std::out_of_range&) {
        return {};
    }
}

const QString ItemEnd = QStringLiteral("; ");

} // namespace

// m_rows rounds up: 5 elements give 3 rows, with the left half at indexes 0 to 2 and the right
// half at 3 to 4.
CompositionDetail::CompositionDetail(const QStringList& elements, data::DatabaseKind kind,
                                     QString jazykData)
    : m_elements(elements), m_kind(kind), m_jazykData(std::move(jazykData)),
      m_rows(static_cast<int>((elements.size() + 1) / 2)),
      m_values(static_cast<size_t>(elements.size()))
{
}

int CompositionDetail::indexOf(int row, Side side) const
{
    const int index = side == Side::Left ? row : row + m_rows;
    // With 5 elements and 3 rows, row 2 on the right gives index 5, which is past the end, so the
    // result is -1 and the cell is empty.
    return index < m_elements.size() ? index : -1;
}

QString CompositionDetail::element(int row, Side side) const
{
    const int index = indexOf(row, side);
    return index < 0 ? QString() : m_elements[index];
}

QString CompositionDetail::value(int row, Side side) const
{
    const int index = indexOf(row, side);
    return index < 0 ? QString() : m_values[static_cast<size_t>(index)];
}

void CompositionDetail::clear()
{
    for (QString& v : m_values)
        v.clear();
    m_notes.clear();
}

void CompositionDetail::load(db::Connection& connection, const QString& table, int cisloInt)
{
    clear();
    if (cisloInt == 0)
        return;
    const auto record =
        connection.openResult(QStringLiteral("SELECT * FROM ") + table +
                                  QStringLiteral(" WHERE cislo_int=") + QString::number(cisloInt),
                              1);
    if (record->rowCount() == 0)
        return;
    for (int i = 0; i < m_elements.size(); ++i) {
        const QString& e = m_elements[i];
        // For element Mn the columns read are Mn_zn, Mn_min, Mn_max and Mn_st.
        m_values[static_cast<size_t>(i)] = formatted(
            field(*record, e + QStringLiteral("_zn")), field(*record, e + QStringLiteral("_min")),
            field(*record, e + QStringLiteral("_max")), field(*record, e + QStringLiteral("_st")));
    }

    if (m_kind == data::DatabaseKind::NonFerrous) {
        const QString accompanying = accompanyingElements(
            field(*record, QStringLiteral("dopr_zn")), field(*record, QStringLiteral("dopr_jed")),
            field(*record, QStringLiteral("dopr_cel")), field(*record, QStringLiteral("dopr_st")));
        if (!accompanying.isEmpty())
            m_notes += accompanying + ItemEnd;
    }
    const QString others = demo::notePhrasesIn(
        field(*record, QStringLiteral("ostatni")).toString().trimmed(), m_jazykData);
    if (!others.isEmpty())
        m_notes += others + ItemEnd;
    // The note columns E_po follow the limits of their element, so notes come in element order.
    const QStringList columns = record->columnNames();
    // Columns before index 4 are never taken as note columns.
    for (int c = 4; c < columns.size(); ++c) {
        if (!columns[c].contains(QLatin1String("_po"), Qt::CaseInsensitive))
            continue;
        const QString note = elementNote(connection, record->value(0, c));
        if (note.isEmpty())
            continue;
        // A name that contains _po always has an underscore, so the prefix is the text before the
        // first one. MN_po gives MN, which is written Mn unless the element list spells it
        // differently.
        const QString prefix = columns[c].left(columns[c].indexOf(QLatin1Char('_')));
        QString symbol = prefix.left(1).toUpper() + prefix.mid(1).toLower();
        for (const QString& e : m_elements) {
            if (e.compare(prefix, Qt::CaseInsensitive) == 0)
                symbol = e;
        }
        m_notes += symbol + QStringLiteral(": ") + note + ItemEnd;
    }
}

QString CompositionDetail::accompanyingElements(const QVariant& sign, const QVariant& single,
                                                const QVariant& total,
                                                const QVariant& decimals) const
{
    QStringList parts;
    if (isGiven(single))
        parts << app::txt(626) + QStringLiteral(": ") + formatted(sign, single, {}, decimals);
    if (isGiven(total))
        parts << app::txt(625) + QStringLiteral(": ") + formatted(sign, total, {}, decimals);
    // Items are joined by "; ", and load adds one more at the end.
    return parts.join(ItemEnd);
}

QString CompositionDetail::elementNote(db::Connection& connection, const QVariant& noteNumber) const
{
    if (!isGiven(noteNumber))
        return {};
    // The notes column carries the language prefix, for example sk_pozn when jazykData is "sk_".
    return connection
        .scalar(QStringLiteral("SELECT %1pozn FROM ocvse_p WHERE cislo=?").arg(m_jazykData),
                {noteNumber.toInt()})
        .toString()
        .trimmed();
}

} // namespace results
