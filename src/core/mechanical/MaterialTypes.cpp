/*
 * Reads the material-type hierarchy of `druh` and turns a grade's |code|code| list into text.
 * Codes are dot-separated paths: parentCode and codePath walk them upward, and namesOf fetches the
 * language's names for a set of codes in one IN query. The public functions build from these the
 * type tree, a LIKE condition on practm, the query path and the grade's multi-line type text.
 */
#include "mechanical/MaterialTypes.h"

#include "db/Connection.h"
#include "db/SqlText.h"

#include <QHash>

namespace mechanical
{
namespace
{

// Names of the codes that have a row, by code.
QHash<QString, QString> namesOf(db::Connection& connection, const QString& jazykData,
                                const QStringList& codes)
{
    QHash<QString, QString> names;
    // Returns before a statement with an IN list of no members is built.
    if (codes.isEmpty())
        return names;
    QStringList marks;
    QVariantList params;
    // One placeholder per code keeps the codes as bound parameters; only the column prefix
    // jazykData is pasted into the text.
    for (const QString& code : codes) {
        marks << QStringLiteral("?");
        params << code;
    }
    for (const db::Connection::Row& row :
         connection.rows(QStringLiteral("SELECT skupina,%1nazev FROM druh WHERE skupina IN (%2)")
                             .arg(jazykData, marks.join(QLatin1Char(','))),
                         params))
        names.insert(row[0].toString().trimmed(), row[1].toString().trimmed());
    return names;
}

QString parentCode(const QString& code)
{
    const qsizetype dot = code.lastIndexOf(QLatin1Char('.'));
    // For example "1.2.3" gives "1.2", and "1" gives an empty string, which ends the upward walks.
    return dot < 0 ? QString() : code.left(dot);
}

} // namespace

std::vector<MaterialType> readMaterialTypes(db::Connection& connection, const QString& jazykData)
{
    std::vector<MaterialType> types;
    QHash<QString, int> indexOf;
    connection.forEachRow(
        QStringLiteral("SELECT skupina,%1nazev FROM druh ORDER BY skupina").arg(jazykData),
        [&](const db::Connection::Row& row) {
            MaterialType type{row[0].toString().trimmed(), row[1].toString().trimmed(), -1};
            // Ancestors without a row are skipped until one already indexed is found; with the
            // rows ordered by code, a shorter prefix comes before the codes that extend it.
            for (QString up = parentCode(type.code); !up.isEmpty(); up = parentCode(up)) {
                if (indexOf.contains(up)) {
                    type.parent = indexOf.value(up);
                    break;
                }
            }
            // The index is recorded before push_back, so it equals the new element's position.
            indexOf.insert(type.code, static_cast<int>(types.size()));
            types.push_back(type);
        });
    return types;
}

QStringList codePath(const QString& code)
{
    QStringList path;
    // Prepending while walking upward puts the top-level code first; a blank code gives an empty
    // path.
    for (QString up = code.trimmed(); !up.isEmpty(); up = parentCode(up))
        path.prepend(up);
    return path;
}

QStringList typeCodesOf(const QString& druh)
{
    QStringList codes;
    // SkipEmptyParts drops the gaps between bars; pieces of blanks only are dropped by the trimmed
    // test.
    for (const QString& piece : druh.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        if (!piece.trimmed().isEmpty())
            codes << piece.trimmed();
    return codes;
}

QString typeCondition(const QString& code)
{
    const QString c = code.trimmed();
    // The root selects every grade, signalled by an empty condition.
    if (c.isEmpty() || c == QLatin1String("*"))
        return {};
    const QString escaped = sql::escapeLike(c, false);
    // The two patterns match the code closed by a bar, or followed by a dot for sub-types: for 1.2
    // they are %|1.2|% and %|1.2.%, so 1.21 matches neither.
    return QStringLiteral("druh LIKE %1 OR druh LIKE %2")
        .arg(sql::quoteLiteral(QStringLiteral("%|") + escaped + QStringLiteral("|%")),
             sql::quoteLiteral(QStringLiteral("%|") + escaped + QStringLiteral(".%")));
}

QString typePath(db::Connection& connection, const QString& jazykData, const QString& code)
{
    const QStringList path = codePath(code);
    const QHash<QString, QString> names = namesOf(connection, jazykData, path);
    QStringList parts;
    for (const QString& c : path)
        if (names.contains(c))
            parts << names.value(c);
    return parts.join(QStringLiteral(" - "));
}

QString materialTypesText(db::Connection& connection, const QString& jazykData, const QString& druh)
{
    // The names of every code and its ancestors come in one statement.
    const QStringList codes = typeCodesOf(druh);
    // wanted collects each code and its ancestors once, so a single query covers all the lines.
    QStringList wanted;
    for (const QString& code : codes)
        for (const QString& c : codePath(code))
            if (!wanted.contains(c))
                wanted << c;
    const QHash<QString, QString> names = namesOf(connection, jazykData, wanted);
    QString text;
    QString topName;
    bool first = true;
    for (const QString& code : codes) {
        // A code without a name row produces no line at all.
        if (!names.contains(code))
            continue;
        const QStringList path = codePath(code);
        const QString top = names.value(path.first());
        // The heading is written only when the top-level name differs from the previous code's:
        // types under one top in a row share one heading, while a top that recurs after another is
        // written again.
        if (first || top != topName) {
            text += top + QLatin1Char('\n');
            topName = top;
            first = false;
        }
        QStringList below;
        // Starts at 1 to skip the top level; for path 1, 1.2, 1.2.5 with all named, the line is "
        // - " followed by the names of 1.2 and 1.2.5 joined by " - ".
        for (qsizetype i = 1; i < path.size(); ++i)
            if (names.contains(path[i]))
                below << names.value(path[i]);
        if (!below.isEmpty())
            text += QStringLiteral(" - ") + below.join(QStringLiteral(" - ")) + QLatin1Char('\n');
    }
    return text;
}

} // namespace mechanical
