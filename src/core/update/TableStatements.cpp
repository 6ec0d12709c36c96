/*
 * Parses the two package statement shapes, one line each, into PackageTable and PackageIndex, then
 * writes them out again: as backend SQL through a db::Dialect or as package lines. Tokens splits a
 * line once into words and signs. The parse walks them with accept and expect and throws
 * UpdateRefused(Statement) on any difference. parseCreateIndex needs the tables already parsed.
 */
#include "update/TableStatements.h"

#include "update/ReservedWords.h"
#include "update/UpdateRefused.h"

#include "data/SystemSchema.h"
#include "db/Dialect.h"

#include <QSet>

#include <algorithm>

namespace update
{
namespace
{

bool isWordCharacter(QChar c)
{
    // Only ASCII letters, digits and underscore, so a letter outside ASCII anywhere refuses the
    // line.
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
           c == u'_';
}

// The longest name the backends keep whole.
constexpr qsizetype MostIdentifierCharacters = 63;

// Identifiers of tables, columns and indexes: a letter or underscore, then letters, digits
// and underscores, as the backends take them unquoted.
bool isIdentifier(QStringView word)
{
    // A leading digit is refused, so "1abc" is no name while "_1" is; 64 characters or more is
    // refused too.
    if (word.isEmpty() || word.size() > MostIdentifierCharacters ||
        (word.front() >= u'0' && word.front() <= u'9'))
        return false;
    return std::all_of(word.begin(), word.end(), isWordCharacter);
}

bool isSign(QChar c)
{
    return c == u'(' || c == u')' || c == u',' || c == u';' || c == u'.';
}

// Between the words only the plain spaces of a text file; a line is trimmed of every kind.
bool isPlainSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

// The words and signs of one line; anything else in it refuses the line. Scanned in one pass
// and kept as pieces of the line: a statement file of a few megabytes may be one line of
// hundreds of thousands of words.
class Tokens
{
public:
    explicit Tokens(const QString& line) : m_line(line)
    {
        const QStringView text = QStringView(m_line).trimmed();
        qsizetype at = 0;
        while (at < text.size()) {
            while (at < text.size() && isPlainSpace(text[at]))
                ++at;
            // Any character that is neither a word character nor a sign refuses the whole line.
            // This includes quotes, a minus sign and a non-breaking space inside the line.
            if (at == text.size() || !(isWordCharacter(text[at]) || isSign(text[at])))
                refuse();
            // A sign is always one character; a word runs to the last word character, so
            // "dbo.zeme" gives "dbo", "." and "zeme".
            const qsizetype start = at++;
            if (isWordCharacter(text[start])) {
                while (at < text.size() && isWordCharacter(text[at]))
                    ++at;
            }
            m_words.push_back(text.sliced(start, at - start));
        }
    }

    // Only the first 200 characters go into the refusal, since one line may be megabytes long.
    [[noreturn]] void refuse() const { throw UpdateRefused(Refusal::Statement, m_line.left(200)); }
    bool atEnd() const { return m_next >= m_words.size(); }
    // Past the end, peek is an empty view. It matches no expected word and fails isIdentifier, so
    // a line cut short is refused instead of read past its end.
    QStringView peek() const { return atEnd() ? QStringView() : m_words[m_next]; }
    bool peekIs(const char* word) const
    {
        return peek().compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    bool accept(const char* word)
    {
        if (!peekIs(word))
            return false;
        ++m_next;
        return true;
    }
    void expect(const char* word)
    {
        if (!accept(word))
            refuse();
    }
    // A reserved word is refused even when well formed, so every table, column, key and index name
    // passes the same check.
    QString identifier()
    {
        const QStringView w = peek();
        if (!isIdentifier(w) || isReservedWord(w))
            refuse();
        ++m_next;
        return w.toString();
    }
    int number()
    {
        bool ok = false;
        // toInt takes the whole word, so a run of digits too large for an int, or one with
        // letters, fails and refuses.
        const int n = peek().toInt(&ok);
        if (!ok)
            refuse();
        ++m_next;
        return n;
    }
    // An optional ";" and nothing after it.
    void finish()
    {
        accept(";");
        if (!atEnd())
            refuse();
    }

private:
    QString m_line;
    std::vector<QStringView> m_words; // pieces of m_line
    size_t m_next = 0;
};

struct TypeName {
    const char* word;
    PackageType type;
    bool hasLength;
};

// Parsing and packageType read this one table, so the spellings written out are exactly the
// spellings accepted; hasLength marks the types that need "(n)".
constexpr TypeName TypeNames[] = {
    {"NTEXT", PackageType::NText, false},       {"NVARCHAR", PackageType::NVarChar, true},
    {"NCHAR", PackageType::NChar, true},        {"INT", PackageType::Int, false},
    {"SMALLINT", PackageType::SmallInt, false}, {"FLOAT", PackageType::Float, false},
    {"REAL", PackageType::Real, false},         {"IMAGE", PackageType::Image, false},
};

// The most characters a code column holds: its length prefix counts bytes in 16 bits.
constexpr int MostCodeCharacters = 4000;

QString backendType(const PackageColumn& c, const db::Dialect& dialect)
{
    switch (c.type) {
    case PackageType::NText:
        return dialect.textType();
    case PackageType::NVarChar:
    case PackageType::NChar:
        return dialect.codeType();
    case PackageType::Int:
    case PackageType::SmallInt:
        return dialect.integerType();
    case PackageType::Float:
    case PackageType::Real:
        return dialect.realType();
    case PackageType::Image:
        return dialect.blobType();
    }
    return dialect.textType();
}

QString packageType(const PackageColumn& c)
{
    for (const TypeName& t : TypeNames) {
        if (t.type == c.type)
            return t.hasLength ? QStringLiteral("%1(%2)").arg(QLatin1String(t.word)).arg(c.length)
                               : QLatin1String(t.word);
    }
    return {};
}

void parseType(Tokens& tokens, PackageColumn& column)
{
    for (const TypeName& t : TypeNames) {
        if (!tokens.accept(t.word))
            continue;
        column.type = t.type;
        if (t.hasLength) {
            tokens.expect("(");
            column.length = tokens.number();
            tokens.expect(")");
            // Checked after the closing parenthesis, so "NVARCHAR(0)" and "NVARCHAR(4001)" are
            // refused. A negative length never gets here, since Tokens refuses the minus sign.
            if (column.length < 1 || column.length > MostCodeCharacters)
                tokens.refuse();
        }
        return;
    }
    tokens.refuse();
}

QStringList parseNameList(Tokens& tokens)
{
    QStringList names;
    tokens.expect("(");
    do
        names << tokens.identifier();
    while (tokens.accept(","));
    tokens.expect(")");
    return names;
}

void expectOwnerPrefix(Tokens& tokens)
{
    // Every table reference needs the dbo owner, matched without regard to case like every
    // keyword.
    tokens.expect("dbo");
    tokens.expect(".");
}

bool containsName(const QStringList& names, const QString& name)
{
    return names.contains(name, Qt::CaseInsensitive);
}

// Column names as the backends compare them, without regard to case: looked up in one step,
// since a table or an index may list thousands of them.
QString comparedName(const QString& name)
{
    // toLower is enough because isIdentifier has already limited names to ASCII.
    return name.toLower();
}

QSet<QString> comparedColumnNames(const PackageTable& table)
{
    QSet<QString> names;
    for (const PackageColumn& c : table.columns)
        names.insert(comparedName(c.name));
    return names;
}

} // namespace

QStringList PackageTable::columnNames() const
{
    QStringList names;
    for (const PackageColumn& c : columns)
        names << c.name;
    return names;
}

bool isSystemTable(const QString& name)
{
    static const QStringList kept = {
        QStringLiteral("ver"),          QStringLiteral("Prihlaseni"), QStringLiteral("Oznacen"),
        QStringLiteral("AktualHotovo"), QStringLiteral("A13_Start"),  QStringLiteral("brex_relace"),
        QStringLiteral("vsewithchs"),
    };
    return containsName(kept, name) ||
           name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive) ||
           name.startsWith(QLatin1String("pg_"), Qt::CaseInsensitive);
}

PackageTable parseCreateTable(const QString& line)
{
    Tokens tokens(line);
    tokens.expect("CREATE");
    tokens.expect("TABLE");
    expectOwnerPrefix(tokens);
    PackageTable table;
    table.name = tokens.identifier();
    // A kept table or a program object name refuses the line, so a package cannot create one of
    // them.
    if (isSystemTable(table.name) || data::schema::isProgramObjectName(table.name))
        tokens.refuse();
    tokens.expect("(");
    QSet<QString> columnNames;
    do {
        // A CONSTRAINT item ends the list, so the key must come last; a comma after it is left for
        // expect(")") to refuse.
        if (tokens.accept("CONSTRAINT")) {
            table.keyName = tokens.identifier();
            tokens.expect("PRIMARY");
            tokens.expect("KEY");
            table.keyColumns = parseNameList(tokens);
            break; // the key closes the list
        }
        PackageColumn column;
        column.name = tokens.identifier();
        // Duplicates are refused without regard to case, so "Zeme" and "ZEME" in one table fail.
        if (columnNames.contains(comparedName(column.name)))
            tokens.refuse();
        columnNames.insert(comparedName(column.name));
        parseType(tokens, column);
        // Only NOT NULL sets the flag; a bare NULL or no word at all leaves the column nullable.
        if (tokens.accept("NOT")) {
            tokens.expect("NULL");
            column.notNull = true;
        } else {
            tokens.accept("NULL");
        }
        table.columns.push_back(column);
    } while (tokens.accept(","));
    tokens.expect(")");
    tokens.finish();
    if (table.columns.empty())
        tokens.refuse();
    for (const QString& key : table.keyColumns) {
        if (!columnNames.contains(comparedName(key)))
            tokens.refuse();
    }
    return table;
}

PackageIndex parseCreateIndex(const QString& line, const std::vector<PackageTable>& tables)
{
    Tokens tokens(line);
    tokens.expect("CREATE");
    PackageIndex index;
    index.unique = tokens.accept("UNIQUE");
    tokens.expect("INDEX");
    index.name = tokens.identifier();
    if (isSystemTable(index.name) || data::schema::isProgramObjectName(index.name))
        tokens.refuse();
    tokens.expect("ON");
    expectOwnerPrefix(tokens);
    index.table = tokens.identifier();
    const PackageTable* table = nullptr;
    for (const PackageTable& t : tables) {
        if (t.name.compare(index.table, Qt::CaseInsensitive) == 0)
            table = &t;
    }
    if (!table)
        tokens.refuse();
    tokens.expect("(");
    const QSet<QString> columnNames = comparedColumnNames(*table);
    do {
        QString column = tokens.identifier();
        if (!columnNames.contains(comparedName(column)))
            tokens.refuse();
        // DESC is kept as a suffix of the column text and ASC is dropped, since ascending is the
        // default. Both writers pass the text through unchanged.
        if (tokens.accept("DESC"))
            column += QStringLiteral(" DESC");
        else
            tokens.accept("ASC");
        index.columns << column;
    } while (tokens.accept(","));
    tokens.expect(")");
    tokens.finish();
    return index;
}

QString createTableSql(const PackageTable& table, const db::Dialect& dialect)
{
    QStringList parts;
    for (const PackageColumn& c : table.columns) {
        // The backend statement has no dbo prefix and no NULL word for nullable columns. A NOT
        // NULL NVARCHAR(10) column zeme becomes "zeme", the dialect's code type, then " NOT NULL".
        parts << c.name + QLatin1Char(' ') + backendType(c, dialect) +
                     (c.notNull ? QStringLiteral(" NOT NULL") : QString());
    }
    if (!table.keyColumns.isEmpty()) {
        parts << QStringLiteral("CONSTRAINT %1 PRIMARY KEY (%2)")
                     .arg(table.keyName, table.keyColumns.join(QStringLiteral(", ")));
    }
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(table.name, parts.join(QStringLiteral(", ")));
}

QString createIndexSql(const PackageIndex& index)
{
    return QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
        .arg(index.unique ? QStringLiteral("UNIQUE ") : QString(), index.name, index.table,
             index.columns.join(QStringLiteral(", ")));
}

QString columnLayout(const PackageTable& table)
{
    QStringList parts;
    for (const PackageColumn& c : table.columns)
        parts << c.name + QLatin1Char(' ') + packageType(c) +
                     (c.notNull ? QStringLiteral(" NOT NULL") : QStringLiteral(" NULL"));
    return parts.join(QStringLiteral(", "));
}

QString packageTableLine(const PackageTable& table)
{
    // The package line is the column layout plus the optional key, which parseCreateTable reads
    // back as the same table.
    QStringList parts{columnLayout(table)};
    if (!table.keyColumns.isEmpty()) {
        parts << QStringLiteral("CONSTRAINT %1 PRIMARY KEY (%2)")
                     .arg(table.keyName, table.keyColumns.join(QStringLiteral(", ")));
    }
    return QStringLiteral("CREATE TABLE dbo.%1 (%2);")
        .arg(table.name, parts.join(QStringLiteral(", ")));
}

QString packageIndexLine(const PackageIndex& index)
{
    return QStringLiteral("CREATE %1INDEX %2 ON dbo.%3 (%4);")
        .arg(index.unique ? QStringLiteral("UNIQUE ") : QString(), index.name, index.table,
             index.columns.join(QStringLiteral(", ")));
}

} // namespace update
