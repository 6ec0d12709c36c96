/*
 * Writes each numbered composition as one row in each of three tables, through three TableWriters
 * opened together in the constructor. These are the limits row with the alloy class, plus a
 * display text row and a print text row with one column per language. finish finishes all three
 * writers; writeCompositionNotes writes the note table that the balance marker in the limit rows
 * points to.
 */
#include "demo/CompositionWriter.h"

#include "demo/CodeTableWriter.h"
#include "demo/CompositionTexts.h"
#include "demo/Texts.h"

namespace demo
{
namespace
{

// The column order must match the order in which add appends values: for each element its minimum,
// maximum, sign, decimals and note number, then the others sign, each, decimals and total, then
// the note and the alloy class.
QStringList limitColumns(data::DatabaseKind kind)
{
    QStringList columns = {QStringLiteral("cislo_int")};
    for (const QString& e : data::elementList(kind))
        columns << e + QStringLiteral("_min") << e + QStringLiteral("_max")
                << e + QStringLiteral("_zn") << e + QStringLiteral("_st")
                << e + QStringLiteral("_po");
    columns << QStringLiteral("dopr_zn") << QStringLiteral("dopr_jed") << QStringLiteral("dopr_st")
            << QStringLiteral("dopr_cel") << QStringLiteral("ostatni") << QStringLiteral("StupLeg");
    return columns;
}

QStringList textColumns()
{
    QStringList columns = {QStringLiteral("cislo_int")};
    for (const QString& prefix : languagePrefixes())
        columns << prefix + QStringLiteral("poznamka");
    return columns;
}

QVariant textOrNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

} // namespace

CompositionWriter::CompositionWriter(db::Connection& connection, data::DatabaseKind kind)
    : m_kind(kind), m_limits(connection, QStringLiteral("ocvse_ch"), limitColumns(kind)),
      m_display(connection, QStringLiteral("chemsloz"), textColumns()),
      m_print(connection, QStringLiteral("chstisk"), textColumns())
{
}

void CompositionWriter::add(int number, const Composition& c)
{
    QVariantList limits = {number};
    for (const ElementLimit& e : c.elements)
        limits << e.minimum << e.maximum << limitSign(e) << e.decimals
               << (e.balance ? BalanceNote : 0);
    const bool others = c.othersEach != 0 || c.othersTotal != 0;
    // The others sign is "max" when either others limit is set, and null otherwise.
    limits << (others ? QVariant(QStringLiteral("max")) : QVariant()) << c.othersEach
           << c.othersDecimals << c.othersTotal << textOrNull(c.note) << alloyClass(c);
    m_limits.add(limits);

    const CompositionTexts texts = compositionTexts(c);
    QVariantList display = {number};
    QVariantList print = {number};
    for (size_t l = 0; l < 4; ++l) {
        display << texts.display[l];
        print << texts.print[l];
    }
    m_display.add(display);
    m_print.add(print);
}

void CompositionWriter::finish()
{
    m_limits.finish();
    m_display.finish();
    m_print.finish();
}

void writeCompositionNotes(db::Connection& connection)
{
    // The single note row is keyed by BalanceNote, turned into text here and back into an integer
    // by writeCodeTable.
    writeCodeTable(
        connection, QStringLiteral("ocvse_p"), QStringLiteral("cislo"), KeyType::Integer,
        QStringLiteral("pozn"),
        {{QString::number(CompositionWriter::BalanceNote),
          {QStringLiteral("zbytek (základní kov)"), QStringLiteral("zvyšok (základný kov)"),
           QStringLiteral("balance (base metal)"), QStringLiteral("Rest (Grundmetall)")}}});
}

} // namespace demo
