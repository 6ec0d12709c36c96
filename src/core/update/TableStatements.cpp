#include "update/TableStatements.h"

#include "update/UpdateRefused.h"

#include "db/Dialect.h"

#include <QRegularExpression>
#include <QSet>

namespace update
{
namespace
{

// Identifiers of tables, columns and indexes: a letter or underscore, then letters, digits
// and underscores, as the backends take them unquoted.
bool isIdentifier(const QString& word)
{
    static const QRegularExpression form(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,62}$"));
    return form.match(word).hasMatch();
}

// The words and signs of one line; anything else in it refuses the line.
class Tokens
{
public:
    explicit Tokens(const QString& line) : m_line(line)
    {
        static const QRegularExpression token(QStringLiteral("\\s*([A-Za-z0-9_]+|[(),;.])"));
        qsizetype at = 0;
        QString text = line.trimmed();
        while (at < text.size()) {
            const auto m = token.match(text, at, QRegularExpression::NormalMatch,
                                       QRegularExpression::AnchorAtOffsetMatchOption);
            if (!m.hasMatch())
                refuse();
            m_words << m.captured(1);
            at = m.capturedEnd(0);
        }
    }

    [[noreturn]] void refuse() const { throw UpdateRefused(Refusal::Statement, m_line.left(200)); }
    bool atEnd() const { return m_next >= m_words.size(); }
    QString peek() const { return atEnd() ? QString() : m_words[m_next]; }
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
    QString identifier()
    {
        const QString w = peek();
        if (!isIdentifier(w))
            refuse();
        ++m_next;
        return w;
    }
    int number()
    {
        bool ok = false;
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
    QStringList m_words;
    qsizetype m_next = 0;
};

struct TypeName {
    const char* word;
    PackageType type;
    bool hasLength;
};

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
    tokens.expect("dbo");
    tokens.expect(".");
}

bool containsName(const QStringList& names, const QString& name)
{
    return names.contains(name, Qt::CaseInsensitive);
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
    if (isSystemTable(table.name))
        tokens.refuse();
    tokens.expect("(");
    do {
        if (tokens.accept("CONSTRAINT")) {
            table.keyName = tokens.identifier();
            tokens.expect("PRIMARY");
            tokens.expect("KEY");
            table.keyColumns = parseNameList(tokens);
            break; // the key closes the list
        }
        PackageColumn column;
        column.name = tokens.identifier();
        if (containsName(table.columnNames(), column.name))
            tokens.refuse();
        parseType(tokens, column);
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
        if (!containsName(table.columnNames(), key))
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
    do {
        QString column = tokens.identifier();
        if (!containsName(table->columnNames(), column))
            tokens.refuse();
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

QString packageTableLine(const PackageTable& table)
{
    QStringList parts;
    for (const PackageColumn& c : table.columns)
        parts << c.name + QLatin1Char(' ') + packageType(c) +
                     (c.notNull ? QStringLiteral(" NOT NULL") : QStringLiteral(" NULL"));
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
