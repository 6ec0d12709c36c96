/*
 * Builds the trees of test conditions shown for a grade: each level is a code column with a code
 * table that names its codes. readConditionTree selects the grade's distinct combinations of codes
 * and names in level order. buildConditionTree turns each row into a chain of nodes, one per named
 * level, and shares the nodes whose conditions so far are equal. Each node stores its parent
 * index, and childrenOf and pathOf walk those indexes.
 */
#include "mechanical/ConditionTree.h"

#include "app/TextTable.h"
#include "db/Connection.h"
#include "db/SqlText.h"

#include <QHash>

namespace mechanical
{

// Built once on first call; the level order is the order of the tree and of the selected columns.
const std::vector<TreeLevel>& propertyTreeLevels()
{
    static const std::vector<TreeLevel> levels = {
        {QStringLiteral("x289"), QStringLiteral("cskvyro"), QStringLiteral("cislo"),
         QStringLiteral("vyrobek"), 364},
        {QStringLiteral("x290"), QStringLiteral("cskprov"), QStringLiteral("cislo"),
         QStringLiteral("provedeni"), 365},
        {QStringLiteral("x288"), QStringLiteral("cskstav"), QStringLiteral("ozn"),
         QStringLiteral("stav"), 363},
        {QStringLiteral("x292"), QStringLiteral("rozmer"), QStringLiteral("x292"),
         QStringLiteral("rozmer"), 367},
        {QStringLiteral("x291"), QStringLiteral("cskpovr"), QStringLiteral("cislo"),
         QStringLiteral("povrch"), 366}};
    return levels;
}

const std::vector<TreeLevel>& heatTreatmentTreeLevels()
{
    // The heat-treatment tree uses the product and condition levels, the first and third property
    // levels.
    static const std::vector<TreeLevel> levels = {propertyTreeLevels()[0], propertyTreeLevels()[2]};
    return levels;
}

std::vector<int> ConditionTree::childrenOf(int parent) const
{
    std::vector<int> out;
    // A linear scan; a parent of -1 gives the top nodes.
    for (int i = 0; i < static_cast<int>(nodes.size()); ++i)
        if (nodes[i].parent == parent)
            out.push_back(i);
    return out;
}

QStringList ConditionTree::pathOf(int node) const
{
    QStringList texts;
    // Follows the parent links up to -1 and prepends each text, so the top node comes first.
    for (int n = node; n >= 0; n = nodes[n].parent)
        texts.prepend(nodes[n].text);
    return texts;
}

ConditionTree buildConditionTree(const std::vector<TreeLevel>& levels,
                                 const std::vector<std::vector<QVariant>>& rows)
{
    ConditionTree tree;
    // Keys are the accumulated path text, so a level under different parents makes different
    // nodes.
    tree.combinations = static_cast<int>(rows.size());
    // Nodes by the condition of the levels down to them, for merging equal combinations.
    QHash<QString, int> byPath;
    for (const std::vector<QVariant>& row : rows) {
        QString path;
        QStringList codes;
        int parent = -1;
        int last = -1;
        for (std::size_t level = 0; level < levels.size(); ++level) {
            // Each level uses two cells of the row: the code at 2·level and its name right after
            // it.
            const QVariant& code = row[2 * level];
            const QString codeText = code.toString().trimmed();
            codes << codeText;
            // A level the combination does not name is no condition: its value row may hold a
            // code there all the same (several surfaces, "1,2").
            if (code.isNull() || codeText.isEmpty())
                continue;
            // The path grows as "column='code' AND " per named level.
            path += levels[level].column + QLatin1Char('=') + sql::quoteLiteral(codeText) +
                    QStringLiteral(" AND ");
            const auto known = byPath.constFind(path);
            // The path already has a node, so the combination reuses it and continues below it.
            if (known != byPath.constEnd()) {
                parent = last = *known;
                continue;
            }
            const QString name = row[2 * level + 1].toString().trimmed();
            // Until a later row adds children, the new node is a leaf with the condition so far.
            // chopped(5) drops the trailing " AND ".
            tree.nodes.push_back({parent,
                                  app::txt(levels[level].label) + QLatin1Char(' ') +
                                      (name.isEmpty() ? codeText : name),
                                  path.chopped(5),
                                  true,
                                  {}});
            // Giving the parent a child makes it an inner node, so its codes are never set.
            if (parent >= 0)
                tree.nodes[parent].leaf = false;
            parent = last = static_cast<int>(tree.nodes.size()) - 1;
            byPath.insert(path, last);
        }
        // The row's named levels are the leaf's condition.
        if (last >= 0 && tree.nodes[last].leaf) {
            tree.nodes[last].condition = path.chopped(5);
            tree.nodes[last].codes = codes;
        }
    }
    return tree;
}

ConditionTree readConditionTree(db::Connection& connection, const QString& table,
                                const std::vector<TreeLevel>& levels, const QString& jazykData,
                                qint64 key)
{
    QStringList columns;
    QStringList joins;
    QStringList order;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const TreeLevel& level = levels[i];
        // Each level joins its code table under its own alias, n0, n1 and so on.
        const QString alias = QStringLiteral("n%1").arg(i);
        columns << QStringLiteral("t.") + level.column
                << QStringLiteral("%1.%2%3").arg(alias, jazykData, level.nameBase);
        // The outer join keeps codes that have no name row, and buildConditionTree then shows the
        // code itself.
        joins << QStringLiteral(" LEFT OUTER JOIN %1 %2 ON t.%3=%2.%4")
                     .arg(level.codeTable, alias, level.column, level.codeKey);
        order << QStringLiteral("t.") + level.column;
    }
    // DISTINCT merges repeated combinations. Ordering by the codes keeps equal prefixes together
    // and fixes the node order.
    const QString select = QStringLiteral("SELECT DISTINCT ") + columns.join(QLatin1Char(',')) +
                           QStringLiteral(" FROM ") + table + QStringLiteral(" t") +
                           joins.join(QString()) + QStringLiteral(" WHERE t.key_int=? ORDER BY ") +
                           order.join(QLatin1Char(','));
    std::vector<std::vector<QVariant>> rows;
    for (db::Connection::Row& row : connection.rows(select, {key}))
        rows.push_back(std::move(row));
    return buildConditionTree(levels, rows);
}

} // namespace mechanical
