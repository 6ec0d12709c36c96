/*
 * Finds the diagrams listed for a grade designation and loads their images and usage texts.
 * readDiagramList matches the designation inside the pipe-separated znacka of cskdiagr and reads
 * the first matching row. Each non-empty column from the fifth on becomes an entry, captioned
 * through diagramCaptions. readDiagramImage and readUsageText then fetch by the names that row
 * holds. diagramFileName derives a file name for saving an image.
 */
#include "mechanical/Diagrams.h"

#include "app/TextTable.h"
#include "db/Connection.h"
#include "db/SqlText.h"

#include <QHash>

namespace mechanical
{
namespace
{

// The diagram columns of `cskdiagr` and the texts that caption them.
const QHash<QString, int>& diagramCaptions()
{
    // Keys are lower case, matching the lower-cased column names they are looked up with. A column
    // missing here gets caption 0 and an empty text.
    static const QHash<QString, int> captions = {
        {QStringLiteral("narazprace"), 302}, {QStringLiteral("popousteci"), 303},
        {QStringLiteral("prokalitel"), 304}, {QStringLiteral("popteploty"), 305},
        {QStringLiteral("popvrstev"), 306},  {QStringLiteral("izotermroz"), 307},
        {QStringLiteral("anizoteroz"), 308}, {QStringLiteral("mezteceni"), 309},
        {QStringLiteral("zaruvzdor"), 310},  {QStringLiteral("ekvivalent"), 311},
        {QStringLiteral("ztrataopal"), 312}};
    return captions;
}

// The columns before the diagrams: standard kind, number, designations, usage name.
constexpr int FirstDiagramColumn = 4;

} // namespace

DiagramList readDiagramList(db::Connection& connection, const QString& designation)
{
    DiagramList list;
    // A blank designation would match every row, so no query is made.
    if (designation.trimmed().isEmpty())
        return list;
    // The bars make the LIKE match a whole entry of the pipe-separated list, never part of a
    // longer designation.
    const QString pattern =
        QStringLiteral("%|") + sql::escapeLike(designation.trimmed(), false) + QStringLiteral("|%");
    QStringList columns;
    db::Connection::Row row;
    connection.forEachRow(
        QStringLiteral("SELECT * FROM cskdiagr WHERE znacka LIKE ") + sql::quoteLiteral(pattern),
        [&columns](const QStringList& names) { columns = names; },
        [&row](const db::Connection::Row& r) {
            if (row.empty())
                row = r;
        });
    if (row.empty())
        return list;
    // The usage name is the column just before the first diagram.
    list.usage = row[FirstDiagramColumn - 1].toString().trimmed();
    for (int i = FirstDiagramColumn; i < columns.size(); ++i) {
        const QString name = row[i].toString().trimmed();
        // Columns without a diagram name are skipped.
        if (row[i].isNull() || name.isEmpty())
            continue;
        const int caption = diagramCaptions().value(columns[i].toLower());
        list.entries.push_back(
            {columns[i].toLower(), caption > 0 ? app::txt(caption) : QString(), name});
    }
    return list;
}

QByteArray readDiagramImage(db::Connection& connection, const QString& name)
{
    return connection.scalar(QStringLiteral("SELECT obraz FROM diagramy WHERE nazev=?"), {name})
        .toByteArray();
}

// For example, "12 050/A" gives "12050_A.jpg": the space is dropped and the slash replaced.
QString diagramFileName(const QString& designation)
{
    QString base;
    for (const QChar c : designation) {
        if (c.isSpace())
            continue;
        // Path separators, a drive colon and the characters no file system takes.
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.unicode() < 32)
            base += QLatin1Char('_');
        else
            base += c;
    }
    // Leading dots are stripped, so the name cannot be hidden or relative.
    while (base.startsWith(QLatin1Char('.')))
        base.remove(0, 1);
    // A designation with nothing usable left falls back to "image.jpg".
    return base.isEmpty() ? QStringLiteral("image.jpg") : base + QStringLiteral(".jpg");
}

QString readUsageText(db::Connection& connection, const QString& jazykData, const QString& name)
{
    // A blank name returns empty without a query. Both the name and the text are trimmed.
    if (name.trimmed().isEmpty())
        return {};
    return connection
        .scalar(QStringLiteral("SELECT %1popis FROM pouziti WHERE nazev=?").arg(jazykData),
                {name.trimmed()})
        .toString()
        .trimmed();
}

} // namespace mechanical
