/*
 * Writes the Czech grade facts into the program's tables through one TableWriter per table, all
 * opened in the constructor on one connection. writeCodeTables writes the code tables straight
 * from the facts. add then takes one grade at a time: it writes the grade's usage text once per
 * fact designation, its mechanical rows with their distinct condition combinations, its numbered
 * heat rows, its diagrams, and finally its practm row, which points to the usage and diagram rows.
 * finish is called after the last add to finish every writer.
 */
#include "demo/CzechPropertiesWriter.h"

#include "data/DataSchema.h"
#include "demo/CodeTableWriter.h"

#include <stdexcept>

namespace demo
{
namespace
{

// How the fact files name the condition columns.
const QHash<QString, QString> ConditionColumns = {
    {QStringLiteral("condition"), QStringLiteral("x288")},
    {QStringLiteral("product"), QStringLiteral("x289")},
    {QStringLiteral("execution"), QStringLiteral("x290")},
    {QStringLiteral("surface"), QStringLiteral("x291")},
    {QStringLiteral("size"), QStringLiteral("x292")}};

// Gives the column name once per language prefix, in languagePrefixes order.
QStringList withLanguages(const QString& column)
{
    QStringList out;
    for (const QString& prefix : languagePrefixes())
        out << prefix + column;
    return out;
}

QStringList practmColumns()
{
    return {QStringLiteral("zeme"),   QStringLiteral("norma"), QStringLiteral("norma_hl"),
            QStringLiteral("znacka"), QStringLiteral("znac"),  QStringLiteral("key_int"),
            QStringLiteral("popis"),  QStringLiteral("diag"),  QStringLiteral("tepvl"),
            QStringLiteral("druh")};
}

QStringList mechanicalColumns()
{
    // The columns are positional: addMechanical fills the first three with "CZE", the standard and
    // the designation, then the five condition columns, the property columns and the key.
    QStringList columns = {QStringLiteral("x232"), QStringLiteral("x293"), QStringLiteral("x235"),
                           QStringLiteral("x288"), QStringLiteral("x289"), QStringLiteral("x290"),
                           QStringLiteral("x291"), QStringLiteral("x292")};
    return columns + data::mechanicalPropertyColumns() + QStringList{QStringLiteral("key_int")};
}

QStringList heatColumns()
{
    // addHeat appends its values in exactly this order, ending with znac and the row's position.
    QStringList columns = {QStringLiteral("x232"),    QStringLiteral("x235"),
                           QStringLiteral("key_int"), QStringLiteral("x293"),
                           QStringLiteral("x289"),    QStringLiteral("x288")};
    return columns + data::heatTreatmentColumns() +
           QStringList{QStringLiteral("znac"), QStringLiteral("poradi")};
}

bool isIntegerColumn(const QString& column)
{
    // These columns are stored as integers; every other column, x288 among them, keeps its text.
    return column.contains(QLatin1String("_pz")) || column == QLatin1String("x289") ||
           column == QLatin1String("x290") || column == QLatin1String("x292") ||
           column == QLatin1String("x1097");
}

QVariant cell(const QString& column, const QString& text)
{
    // An empty field becomes null, and a non-number in an integer column becomes 0 through toInt.
    if (text.isEmpty())
        return {};
    return isIntegerColumn(column) ? QVariant(text.toInt()) : QVariant(text);
}

// The values of a fact row by table column: condition columns renamed, and a value's note
// ("x1011_note") put into the note column that follows the value in the table.
QHash<QString, QString> byTableColumn(const PropertyRow& row, const QStringList& valueColumns)
{
    QHash<QString, QString> out;
    for (auto it = row.constBegin(); it != row.constEnd(); ++it) {
        const QString& name = it.key();
        // Condition names are mapped to their x columns; for example, "product" goes to x289.
        if (ConditionColumns.contains(name)) {
            out.insert(ConditionColumns.value(name), it.value());
        } else if (name.endsWith(QLatin1String("_note"))) {
            // "x1011_note" loses its "_note" and is placed in the column after x1011. That column
            // must contain "_pz", otherwise the row is rejected with an error.
            const qsizetype at = valueColumns.indexOf(name.chopped(5));
            if (at < 0 || at + 1 >= valueColumns.size() ||
                !valueColumns[at + 1].contains(QLatin1String("_pz")))
                throw std::runtime_error(
                    QStringLiteral("No note column for %1.").arg(name).toStdString());
            out.insert(valueColumns[at + 1], it.value());
        } else if (name.startsWith(QLatin1Char('x'))) {
            if (!valueColumns.contains(name))
                throw std::runtime_error(
                    QStringLiteral("Unknown property column %1.").arg(name).toStdString());
            out.insert(name, it.value());
        }
    }
    return out;
}

QString diagramName(const CzechGradeRecord& grade, const QString& kind)
{
    // The znac "ABC" with kind "k" gives "ABC_k", which is both the key of the picture row and the
    // value in the diagram index.
    return grade.znac + QLatin1Char('_') + kind;
}

} // namespace

CzechPropertiesWriter::CzechPropertiesWriter(db::Connection& connection, DiagramRenderer* renderer)
    : m_connection(connection), m_renderer(renderer),
      m_grades(connection, QStringLiteral("practm"), practmColumns()),
      m_mechanical(connection, QStringLiteral("mechvlas"), mechanicalColumns()),
      m_combinations(connection, QStringLiteral("mechstrom"),
                     {QStringLiteral("key_int"), QStringLiteral("x288"), QStringLiteral("x289"),
                      QStringLiteral("x290"), QStringLiteral("x291"), QStringLiteral("x292")}),
      m_heat(connection, QStringLiteral("tepvlas"), heatColumns()),
      m_usage(connection, QStringLiteral("pouziti"),
              QStringList{QStringLiteral("nazev")} + withLanguages(QStringLiteral("popis"))),
      m_diagramIndex(connection, QStringLiteral("cskdiagr"),
                     QStringList{QStringLiteral("norm_druh"), QStringLiteral("norm_cislo"),
                                 QStringLiteral("znacka"), QStringLiteral("pouziti")} +
                         diagramKinds()),
      m_pictures(connection, QStringLiteral("diagramy"),
                 {QStringLiteral("nazev"), QStringLiteral("obraz")})
{
}

void CzechPropertiesWriter::writeCodeTables(const CzechFacts& facts)
{
    // Conditions (cskstav), welding methods and types are keyed by text, the rest by integer.
    // rozmer uses x292 as its key column, the same name the size column has in the property
    // tables.
    writeCodeTable(m_connection, QStringLiteral("cskvyro"), QStringLiteral("cislo"),
                   KeyType::Integer, QStringLiteral("vyrobek"), facts.products);
    writeCodeTable(m_connection, QStringLiteral("cskprov"), QStringLiteral("cislo"),
                   KeyType::Integer, QStringLiteral("provedeni"), facts.executions);
    writeCodeTable(m_connection, QStringLiteral("cskstav"), QStringLiteral("ozn"), KeyType::Text,
                   QStringLiteral("stav"), facts.conditions);
    writeCodeTable(m_connection, QStringLiteral("cskpovr"), QStringLiteral("cislo"),
                   KeyType::Integer, QStringLiteral("povrch"), facts.surfaces);
    writeCodeTable(m_connection, QStringLiteral("rozmer"), QStringLiteral("x292"), KeyType::Integer,
                   QStringLiteral("rozmer"), facts.sizes);
    writeCodeTable(m_connection, QStringLiteral("svardruh"), QStringLiteral("ozn"),
                   KeyType::Integer, QStringLiteral("svaritel"), facts.weldability);
    writeCodeTable(m_connection, QStringLiteral("svarzpus"), QStringLiteral("ozn"), KeyType::Text,
                   QStringLiteral("zpusob"), facts.weldingMethods);
    writeCodeTable(m_connection, QStringLiteral("cskmepo"), QStringLiteral("cislo"),
                   KeyType::Integer, QStringLiteral("poznamka"), facts.mechanicalNotes);
    writeCodeTable(m_connection, QStringLiteral("cskteppo"), QStringLiteral("cislo"),
                   KeyType::Integer, QStringLiteral("postup"), facts.heatNotes);
    writeCodeTable(m_connection, QStringLiteral("druh"), QStringLiteral("skupina"), KeyType::Text,
                   QStringLiteral("nazev"), facts.types);
}

void CzechPropertiesWriter::add(const CzechGradeRecord& grade)
{
    const CzechGradeFact& fact = *grade.fact;
    // Usage texts are named after the grade whose facts they are: grades sharing those facts
    // share the text.
    const QString usageName = fact.designation;
    // Only the first language's text decides whether the grade has a usage text.
    const bool hasUsage = !fact.usage[0].isEmpty();
    // m_usageWritten keeps each name unique in pouziti when several grades share one fact.
    if (hasUsage && !m_usageWritten.contains(usageName)) {
        m_usage.add({usageName, fact.usage[0], fact.usage[1], fact.usage[2], fact.usage[3]});
        m_usageWritten.insert(usageName);
    }
    for (const PropertyRow* row : grade.mechanical)
        addMechanical(grade, *row);
    // Heat rows are numbered from 1 in the order the grade lists them, and the number goes into
    // poradi.
    int position = 0;
    for (const PropertyRow* row : grade.heat)
        addHeat(grade, *row, ++position);
    const bool hasDiagrams = addDiagrams(grade);

    // The types ["A", "B"] become "|A|B|"; no types give a null druh.
    const QString types =
        fact.types.isEmpty()
            ? QString()
            : QLatin1Char('|') + fact.types.join(QLatin1Char('|')) + QLatin1Char('|');
    // The values follow practmColumns: popis names the usage row, diag is 1 when diagram rows were
    // written, and tepvl is 1 when the grade has heat rows.
    m_grades.add({QStringLiteral("CZE"), grade.norma, grade.normaHl, grade.designation, grade.znac,
                  grade.key, hasUsage ? QVariant(usageName) : QVariant(),
                  hasDiagrams ? QVariant(1) : QVariant(),
                  grade.heat.empty() ? QVariant() : QVariant(1),
                  types.isEmpty() ? QVariant() : QVariant(types)});
}

void CzechPropertiesWriter::addMechanical(const CzechGradeRecord& grade, const PropertyRow& row)
{
    const QHash<QString, QString> values = byTableColumn(row, data::mechanicalPropertyColumns());
    QVariantList cells = {QStringLiteral("CZE"), grade.norma, grade.designation};
    for (const QString& c : {QStringLiteral("x288"), QStringLiteral("x289"), QStringLiteral("x290"),
                             QStringLiteral("x291"), QStringLiteral("x292")})
        cells << cell(c, values.value(c));
    for (const QString& c : data::mechanicalPropertyColumns())
        cells << cell(c, values.value(c));
    cells << grade.key;
    m_mechanical.add(cells);

    // The combination of key and five conditions is written to mechstrom only the first time it
    // appears, however many property rows share it.
    const QStringList combination = {
        QString::number(grade.key),           values.value(QStringLiteral("x288")),
        values.value(QStringLiteral("x289")), values.value(QStringLiteral("x290")),
        values.value(QStringLiteral("x291")), values.value(QStringLiteral("x292"))};
    const QString id = combination.join(QLatin1Char('/'));
    if (m_combinationsWritten.contains(id))
        return;
    m_combinationsWritten.insert(id);
    // Here x288 stays text or null while the other four are converted with toInt, so an empty
    // condition becomes 0 rather than null.
    m_combinations.add({grade.key, cell(QStringLiteral("x288"), combination[1]),
                        combination[2].toInt(), combination[3].toInt(), combination[4].toInt(),
                        combination[5].toInt()});
}

void CzechPropertiesWriter::addHeat(const CzechGradeRecord& grade, const PropertyRow& row,
                                    int position)
{
    const QHash<QString, QString> values = byTableColumn(row, data::heatTreatmentColumns());
    QVariantList cells = {QStringLiteral("CZE"),
                          grade.designation,
                          grade.key,
                          grade.norma,
                          cell(QStringLiteral("x289"), values.value(QStringLiteral("x289"))),
                          cell(QStringLiteral("x288"), values.value(QStringLiteral("x288")))};
    for (const QString& c : data::heatTreatmentColumns())
        cells << cell(c, values.value(c));
    cells << grade.znac << position;
    m_heat.add(cells);
}

bool CzechPropertiesWriter::addDiagrams(const CzechGradeRecord& grade)
{
    // Every listed kind is checked against diagramKinds() before anything else, so an unknown kind
    // throws even when no renderer is set.
    for (const QString& kind : grade.fact->diagramKinds)
        if (!diagramKinds().contains(kind))
            throw std::runtime_error(
                QStringLiteral("Unknown diagram kind %1.").arg(kind).toStdString());
    // Without a renderer, or without kinds, nothing is written and the grade counts as having no
    // diagrams.
    if (!m_renderer || grade.fact->diagramKinds.isEmpty())
        return false;
    // The index row has one value per kind in diagramKinds() order, matching the constructor's
    // columns: the picture name where the grade has that kind, and null where it does not. Its
    // pouziti holds the same usage name as practm's popis.
    QVariantList index = {QStringLiteral("ČSN"), grade.standardNumber,
                          QLatin1Char('|') + grade.designation + QLatin1Char('|'),
                          grade.fact->usage[0].isEmpty() ? QVariant()
                                                         : QVariant(grade.fact->designation)};
    for (const QString& kind : diagramKinds()) {
        if (!grade.fact->diagramKinds.contains(kind)) {
            index << QVariant();
            continue;
        }
        const QString name = diagramName(grade, kind);
        // Each picture is rendered here as one JPEG per kind, from the kind, the designation and
        // the standard.
        m_pictures.add({name, m_renderer->renderJpeg({kind, grade.designation, grade.norma})});
        index << name;
    }
    m_diagramIndex.add(index);
    return true;
}

void CzechPropertiesWriter::finish()
{
    // Each of the seven writers is finished in turn.
    for (TableWriter* w : {&m_grades, &m_mechanical, &m_combinations, &m_heat, &m_usage,
                           &m_diagramIndex, &m_pictures})
        w->finish();
}

} // namespace demo
