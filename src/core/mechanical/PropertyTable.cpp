/*
 * Reads one row of a grade's mechanical or heat-treatment values and turns it into captioned
 * lines. tablesOf picks the value and note tables of the page, and decodingsOf picks the columns
 * whose codes are looked up in code tables. readPropertyTable fetches the row together with its
 * column names and checks that it holds a property. It then walks the columns, decoding each
 * present value and attaching the note from the note column that follows it.
 */
#include "mechanical/PropertyTable.h"

#include "db/Connection.h"
#include "mechanical/PropertyCatalogue.h"

namespace mechanical
{
namespace
{

// How the codes of a column are named: each code (several separated by `separator`) is looked
// up in a code table; the names found are joined by `joiner`.
struct CodeDecoding {
    const char* column;
    const char* table;
    const char* key;
    const char* name;
    bool integerKey;
    QChar separator; // null: the value is one code
    const char* joiner;
};

const std::vector<CodeDecoding>& decodingsOf(PropertyPage page)
{
    // Each entry maps a value column to its code table, key column and name column; the name
    // column is read with the language prefix.
    static const std::vector<CodeDecoding> mechanical = {
        {"x289", "cskvyro", "cislo", "vyrobek", true, {}, ""},
        {"x290", "cskprov", "cislo", "provedeni", true, {}, ""},
        {"x288", "cskstav", "ozn", "stav", false, {}, ""},
        {"x292", "rozmer", "x292", "rozmer", true, {}, ""},
        {"x291", "cskpovr", "cislo", "povrch", true, QLatin1Char(','), ", "},
        {"x1097", "svardruh", "ozn", "svaritel", true, {}, ""},
        {"x1099", "svarzpus", "ozn", "zpusob", false, QLatin1Char(';'), "; "}};
    // The heat page decodes only x289 and x288. Both lists are static and are built once.
    static const std::vector<CodeDecoding> heat = {mechanical[0], mechanical[2]};
    return page == PropertyPage::Mechanical ? mechanical : heat;
}

struct PageTables {
    const char* values;
    const char* notes;
    const char* noteName;
    const char* order; // which row is the grade's first when no condition is given
};

PageTables tablesOf(PropertyPage page)
{
    if (page == PropertyPage::Mechanical)
        return {"mechvlas", "cskmepo", "poznamka", ""};
    // The order suffix is appended between the key test and LIMIT 1, so it must begin with a
    // space.
    return {"tepvlas", "cskteppo", "postup", " ORDER BY x288,poradi"};
}

// Columns that identify the row rather than describe the grade.
bool isHidden(const QString& column)
{
    return column == QLatin1String("key_int") || column == QLatin1String("znac") ||
           column == QLatin1String("poradi");
}

QString nameOfCode(db::Connection& connection, const CodeDecoding& d, const QString& jazykData,
                   const QString& code)
{
    QVariant key = code;
    // A code that is not a number cannot match an integer key, so no query is made and an empty
    // name is returned.
    if (d.integerKey) {
        bool number = false;
        key = code.toInt(&number);
        if (!number)
            return {};
    }
    // An empty result counts as not found in decodedValue.
    return connection
        .scalar(QStringLiteral("SELECT %1%2 FROM %3 WHERE %4=?")
                    .arg(jazykData, QLatin1String(d.name), QLatin1String(d.table),
                         QLatin1String(d.key)),
                {key})
        .toString()
        .trimmed();
}

QString decodedValue(db::Connection& connection, PropertyPage page, const QString& jazykData,
                     const QString& column, const QString& raw)
{
    for (const CodeDecoding& d : decodingsOf(page)) {
        if (column != QLatin1String(d.column))
            continue;
        // For x291 the text "3,5" gives codes 3 and 5, and their names are joined with ", ".
        const QStringList codes =
            d.separator.isNull() ? QStringList{raw} : raw.split(d.separator, Qt::SkipEmptyParts);
        QStringList names;
        for (const QString& code : codes) {
            const QString name = nameOfCode(connection, d, jazykData, code.trimmed());
            if (!name.isEmpty())
                names << name;
        }
        // When no code is found the raw text is kept, so undecodable values still show. Once any
        // code is found, the found names replace the whole value and unknown codes are dropped.
        return names.isEmpty() ? raw : names.join(QLatin1String(d.joiner));
    }
    return raw;
}

QString noteText(db::Connection& connection, PropertyPage page, const QString& jazykData,
                 const QVariant& note)
{
    const PageTables t = tablesOf(page);
    // The note code is read as an integer; cislo is the key column in both note tables.
    return connection
        .scalar(QStringLiteral("SELECT %1%2 FROM %3 WHERE cislo=?")
                    .arg(jazykData, QLatin1String(t.noteName), QLatin1String(t.notes)),
                {note.toInt()})
        .toString()
        .trimmed();
}

} // namespace

std::vector<PropertyLine> readPropertyTable(db::Connection& connection, PropertyPage page,
                                            const QString& jazykData, qint64 key,
                                            const QString& condition)
{
    const PageTables t = tablesOf(page);
    // Only the table name, a fixed literal, is pasted in; the condition arrives as SQL text from
    // the caller.
    QString select = QStringLiteral("SELECT * FROM %1 WHERE ").arg(QLatin1String(t.values));
    // The condition is bracketed so an OR inside it cannot escape the AND with the key.
    if (!condition.isEmpty())
        select += QLatin1Char('(') + condition + QStringLiteral(") AND ");
    // The key is a number: it needs no quoting, and the statement reads the columns' names.
    select += QStringLiteral("key_int=") + QString::number(key) + QLatin1String(t.order) +
              QStringLiteral(" LIMIT 1");
    QStringList columns;
    db::Connection::Row row;
    // The first callback keeps the column names and the second keeps only the first row.
    connection.forEachRow(
        select, [&columns](const QStringList& names) { columns = names; },
        [&row](const db::Connection::Row& r) {
            if (row.empty())
                row = r;
        });
    if (row.empty())
        return {};
    bool hasProperty = false;
    // A row whose only present values lie below FirstPropertyText or in note columns gives no
    // table.
    for (int i = 0; i < columns.size() && !hasProperty; ++i)
        hasProperty = textNumberOf(columns[i]) >= FirstPropertyText && !isNoteColumn(columns[i]) &&
                      isPresentValue(row[i]);
    if (!hasProperty)
        return {};

    std::vector<PropertyLine> lines;
    for (int i = 0; i < columns.size(); ++i) {
        // Lower-cased so that the fixed comparisons with key_int, x235 and the decoding columns
        // match whatever case the server returns.
        const QString column = columns[i].toLower();
        if (isHidden(column) || isNoteColumn(column) || !isPresentValue(row[i]))
            continue;
        PropertyLine line{
            captionOf(column),
            decodedValue(connection, page, jazykData, column, row[i].toString().trimmed()),
            {}};
        // Only the immediately following column is taken as the note, and only when it is a note
        // column holding a present code.
        if (i + 1 < columns.size() && isNoteColumn(columns[i + 1]) && isPresentNote(row[i + 1]))
            line.note = noteText(connection, page, jazykData, row[i + 1]);
        lines.push_back(line);
        // A default PropertyLine, with all three texts empty, is inserted after column x235.
        if (column == QLatin1String("x235"))
            lines.push_back({});
    }
    return lines;
}

} // namespace mechanical
