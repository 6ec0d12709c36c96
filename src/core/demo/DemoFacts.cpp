/*
 * Reads the CSV fact files into the structs of DemoFacts.h. One folder per database kind holds the
 * countries, materials, semi-products and grades with compositions. The czech folder holds grade
 * pages, code tables and property rows. Loaders read fixed file and column names through CsvTable.
 * Helpers turn rows into code texts, lists, compositions and property maps. propertyRowsOf later
 * picks one grade's rows out of a loaded property table by pointer.
 */
#include "demo/DemoFacts.h"

#include "demo/CsvTable.h"

#include <QDir>

namespace demo
{
namespace
{

QString subfolder(data::DatabaseKind kind)
{
    return kind == data::DatabaseKind::Ferrous ? QStringLiteral("ferrous")
                                               : QStringLiteral("nonferrous");
}

CsvTable readFact(const QString& folder, const QString& sub, const QString& file)
{
    // For example, folder "facts", sub "ferrous" and file "grades.csv" give
    // facts/ferrous/grades.csv.
    return CsvTable::read(QDir(folder).filePath(sub + QLatin1Char('/') + file));
}

std::vector<CodeText> codeTexts(const CsvTable& table, const QString& keyColumn)
{
    // Texts are filled in the order cs, sk, en, de, the same order the usage columns and the fixed
    // notes use.
    static const QStringList languages = {QStringLiteral("cs"), QStringLiteral("sk"),
                                          QStringLiteral("en"), QStringLiteral("de")};
    std::vector<CodeText> out;
    for (int r = 0; r < table.rowCount(); ++r) {
        CodeText row;
        row.code = table.value(r, keyColumn);
        // The bound 4 matches the four language columns above.
        for (int l = 0; l < 4; ++l)
            row.texts[static_cast<size_t>(l)] = table.value(r, languages[l]);
        out.push_back(row);
    }
    return out;
}

// For example, "a; b;;c" gives a, b and c, and an empty text gives an empty list.
QStringList listField(const QString& text)
{
    QStringList out;
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        out << part.trimmed();
    return out;
}

Composition compositionOf(const CsvTable& table, int row, data::DatabaseKind kind)
{
    Composition c(kind);
    const QStringList& symbols = data::elementList(kind);
    // Element i of the kind's element list reads the columns "<symbol>_min" and "<symbol>_max", so
    // the CSV header must hold both for every symbol.
    for (int i = 0; i < symbols.size(); ++i)
        c.elements[static_cast<size_t>(i)] =
            parseLimits(table.value(row, symbols[i] + QStringLiteral("_min")),
                        table.value(row, symbols[i] + QStringLiteral("_max")));
    // Only tables with others_each carry the limits for other elements. The min/max parser is
    // reused: the others_each value becomes the per-element limit and the others_total value
    // becomes the total.
    if (table.hasColumn(QStringLiteral("others_each"))) {
        const ElementLimit others = parseLimits(table.value(row, QStringLiteral("others_each")),
                                                table.value(row, QStringLiteral("others_total")));
        c.othersEach = others.minimum;
        c.othersTotal = others.maximum;
        c.othersDecimals = others.decimals;
    }
    c.note = table.value(row, QStringLiteral("note"));
    return c;
}

std::vector<PropertyRow> propertyRows(const CsvTable& table)
{
    std::vector<PropertyRow> out;
    for (int r = 0; r < table.rowCount(); ++r) {
        PropertyRow row;
        // Every column is kept under its trimmed name, and that trimmed name is also used to read
        // the value.
        for (const QString& column : table.columns())
            row.insert(column.trimmed(), table.value(r, column.trimmed()));
        out.push_back(row);
    }
    return out;
}

} // namespace

// Matches the designation exactly and returns pointers into rows. They stay valid only while that
// vector is neither changed nor destroyed.
std::vector<const PropertyRow*> propertyRowsOf(const std::vector<PropertyRow>& rows,
                                               const QString& designation)
{
    std::vector<const PropertyRow*> out;
    for (const PropertyRow& row : rows)
        if (row.value(QStringLiteral("designation")) == designation)
            out.push_back(&row);
    return out;
}

DatabaseFacts loadDatabaseFacts(const QString& folder, data::DatabaseKind kind)
{
    const QString sub = subfolder(kind);
    DatabaseFacts facts;
    const CsvTable countries = readFact(folder, sub, QStringLiteral("countries.csv"));
    for (int r = 0; r < countries.rowCount(); ++r)
        facts.countries.push_back({countries.value(r, QStringLiteral("code")),
                                   listField(countries.value(r, QStringLiteral("kinds")))});
    facts.materials =
        codeTexts(readFact(folder, sub, QStringLiteral("materials.csv")), QStringLiteral("mat"));
    // Ferrous facts get no semi-products file, and their grades keep an empty semi-product.
    if (kind == data::DatabaseKind::NonFerrous)
        facts.semiProducts = codeTexts(readFact(folder, sub, QStringLiteral("semiproducts.csv")),
                                       QStringLiteral("V"));

    const CsvTable grades = readFact(folder, sub, QStringLiteral("grades.csv"));
    for (int r = 0; r < grades.rowCount(); ++r) {
        // Initializers follow GradeFact's member order: group, country, standard kind, standard
        // number, designation, material, semi-product, composition.
        GradeFact g{grades.value(r, QStringLiteral("group")),
                    grades.value(r, QStringLiteral("country")),
                    grades.value(r, QStringLiteral("std_kind")),
                    grades.value(r, QStringLiteral("std_number")),
                    grades.value(r, QStringLiteral("designation")),
                    grades.value(r, QStringLiteral("mat")),
                    kind == data::DatabaseKind::NonFerrous ? grades.value(r, QStringLiteral("semi"))
                                                           : QString(),
                    compositionOf(grades, r, kind)};
        facts.grades.push_back(std::move(g));
    }
    return facts;
}

CzechFacts loadCzechFacts(const QString& folder)
{
    const QString sub = QStringLiteral("czech");
    CzechFacts facts;
    const CsvTable diagrams = readFact(folder, sub, QStringLiteral("diagrams.csv"));
    QMap<QString, QStringList> diagramKinds;
    for (int r = 0; r < diagrams.rowCount(); ++r)
        diagramKinds.insert(diagrams.value(r, QStringLiteral("designation")),
                            listField(diagrams.value(r, QStringLiteral("kinds"))));

    const CsvTable grades = readFact(folder, sub, QStringLiteral("grades.csv"));
    for (int r = 0; r < grades.rowCount(); ++r) {
        CzechGradeFact g;
        g.designation = grades.value(r, QStringLiteral("designation"));
        g.standardNumber = grades.value(r, QStringLiteral("std_number"));
        g.types = listField(grades.value(r, QStringLiteral("types")));
        g.usage = {grades.value(r, QStringLiteral("usage_cs")),
                   grades.value(r, QStringLiteral("usage_sk")),
                   grades.value(r, QStringLiteral("usage_en")),
                   grades.value(r, QStringLiteral("usage_de"))};
        // A grade with no row in diagrams.csv gets an empty list.
        g.diagramKinds = diagramKinds.value(g.designation);
        facts.grades.push_back(g);
    }
    facts.types =
        codeTexts(readFact(folder, sub, QStringLiteral("types.csv")), QStringLiteral("code"));
    facts.products =
        codeTexts(readFact(folder, sub, QStringLiteral("products.csv")), QStringLiteral("cislo"));
    facts.executions =
        codeTexts(readFact(folder, sub, QStringLiteral("executions.csv")), QStringLiteral("cislo"));
    facts.conditions =
        codeTexts(readFact(folder, sub, QStringLiteral("conditions.csv")), QStringLiteral("ozn"));
    facts.surfaces =
        codeTexts(readFact(folder, sub, QStringLiteral("surfaces.csv")), QStringLiteral("cislo"));
    // The key column name is used as it stands.
    facts.sizes =
        codeTexts(readFact(folder, sub, QStringLiteral("sizes.csv")), QStringLiteral("x292"));
    facts.weldability =
        codeTexts(readFact(folder, sub, QStringLiteral("weldability.csv")), QStringLiteral("ozn"));
    facts.weldingMethods = codeTexts(readFact(folder, sub, QStringLiteral("welding_methods.csv")),
                                     QStringLiteral("ozn"));
    facts.mechanicalNotes =
        codeTexts(readFact(folder, sub, QStringLiteral("mech_notes.csv")), QStringLiteral("cislo"));
    facts.heatNotes =
        codeTexts(readFact(folder, sub, QStringLiteral("heat_notes.csv")), QStringLiteral("cislo"));
    // Property and heat rows keep all their columns, and grades find them later by their
    // "designation" value.
    facts.mechanical = propertyRows(readFact(folder, sub, QStringLiteral("mech.csv")));
    facts.heat = propertyRows(readFact(folder, sub, QStringLiteral("heat.csv")));
    return facts;
}

} // namespace demo
