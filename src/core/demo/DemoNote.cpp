/*
 * Holds two fixed four-language notes, one for demonstration data and one for synthetic data. It
 * writes a note into a database as a one-row table named DemoNoteTable and reads it back.
 * writeDemoNote makes one text column per language prefix. readDemoNote returns the column for a
 * requested language, or an empty string when the table is absent.
 */
#include "demo/DemoNote.h"

#include "db/Catalog.h"
#include "db/Connection.h"
#include "db/Dialect.h"
#include "demo/TableWriter.h"

#include <QStringList>
#include <algorithm>

namespace demo
{

const Texts& demonstrationNote()
{
    // A function-local static, built once on first use. The texts are in the order cs, sk, en, de.
    static const Texts note = {
        QStringLiteral("Demonstrační data sestavená z veřejně dostupných znalostí norem. Před "
                       "technickým použitím ověřte každý údaj v příslušné normě."),
        QStringLiteral(
            "Demonštračné údaje zostavené z verejne dostupných poznatkov o normách. Pred "
            "technickým použitím overte každý údaj v príslušnej norme."),
        QStringLiteral("Demonstration data compiled from public knowledge of the standards. Check "
                       "every value against the standard before engineering use."),
        QStringLiteral(
            "Demonstrationsdaten, zusammengestellt aus öffentlich zugänglichem Wissen über "
            "die Normen. Vor technischer Verwendung jeden Wert anhand der Norm prüfen.")};
    return note;
}

const Texts& syntheticNote()
{
    static const Texts note = {
        QStringLiteral(
            "Syntetická data pro zkoušky výkonu: značky, normy i hodnoty jsou vygenerované "
            "a neodpovídají žádnému skutečnému materiálu."),
        QStringLiteral(
            "Syntetické údaje na skúšky výkonu: značky, normy aj hodnoty sú vygenerované a "
            "nezodpovedajú žiadnemu skutočnému materiálu."),
        QStringLiteral(
            "Synthetic data for performance tests: designations, standards and values are "
            "generated and describe no real material."),
        QStringLiteral(
            "Synthetische Daten für Leistungstests: Bezeichnungen, Normen und Werte sind "
            "erzeugt und beschreiben keinen wirklichen Werkstoff.")};
    return note;
}

void writeDemoNote(db::Connection& connection, const Texts& note)
{
    QStringList columns;
    QStringList declarations;
    // writer.add below passes note[0] to note[3] in order, so languagePrefixes must list four
    // prefixes in that same language order.
    for (const QString& prefix : languagePrefixes()) {
        columns << prefix + QStringLiteral("poznamka");
        declarations << prefix + QStringLiteral("poznamka ") + connection.dialect().textType();
    }
    // The table and column names come only from fixed strings and the prefixes, so they are
    // formatted into the statement.
    connection.execute(QStringLiteral("CREATE TABLE %1 (%2)")
                           .arg(DemoNoteTable, declarations.join(QStringLiteral(", "))));
    TableWriter writer(connection, DemoNoteTable, columns);
    writer.add({note[0], note[1], note[2], note[3]});
    writer.finish();
}

QString readDemoNote(db::Connection& connection, const QString& jazykData)
{
    // Databases without the note table yield an empty string.
    if (!db::Catalog(connection).tableExists(DemoNoteTable))
        return {};
    const auto& prefixes = languagePrefixes();
    const bool known = std::find(prefixes.begin(), prefixes.end(), jazykData) != prefixes.end();
    // A jazykData that is not a known prefix is replaced by an empty one, so it never reaches the
    // SQL text. The query then reads the unprefixed poznamka column.
    const QString prefix = known ? jazykData : QString();
    return connection.scalar(QStringLiteral("SELECT %1poznamka FROM %2").arg(prefix, DemoNoteTable))
        .toString();
}

} // namespace demo
