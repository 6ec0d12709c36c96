#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace db
{
class Connection;
}

namespace mechanical
{

// One level of a tree of test conditions: the code column, the code table that names its
// codes and the label put before a name.
struct TreeLevel {
    QString column;    // x289
    QString codeTable; // cskvyro
    QString codeKey;   // cislo
    QString nameBase;  // vyrobek, read with the language prefix
    int label = 0;     // text 364 "Výrobek :"
};

// The levels of the tree of property conditions (product, execution, condition, size, surface)
// and of the heat-treatment tree (product, condition).
const std::vector<TreeLevel>& propertyTreeLevels();
const std::vector<TreeLevel>& heatTreatmentTreeLevels();

struct ConditionNode {
    int parent = -1; // index of the parent node; -1 for a top node
    QString text;    // label and name (the code where the code table has no name for it)
    // The WHERE condition of the combination this node ends: every level of the row, a level
    // without a code as IS NULL, so that a leaf selects exactly its own rows.
    QString condition;
    bool leaf = true;
    // A leaf's codes level by level, empty where the row has none.
    QStringList codes;
};

// The combinations of test conditions of one grade as a tree. A level whose code is empty
// gets no node: the levels below it hang on the nearest level above that has one. Equal
// combinations share their nodes.
struct ConditionTree {
    std::vector<ConditionNode> nodes; // parents before their children, in row order
    int combinations = 0;             // rows the tree was made of

    // A single combination without any level to choose: its values are shown at once.
    bool showsAtOnce() const { return combinations == 1 && nodes.empty(); }
    std::vector<int> childrenOf(int parent) const;
    // The texts of the nodes from the top down to that one.
    QStringList pathOf(int node) const;
};

// A row of codes and names (code, name, code, name …) in the order of the levels.
ConditionTree buildConditionTree(const std::vector<TreeLevel>& levels,
                                 const std::vector<std::vector<QVariant>>& rows);

// The tree of the grade's combinations in table (mechstrom or tepvlas) with the names of
// the language (jazykData: "", "sk_", "aj_", "nj_").
ConditionTree readConditionTree(db::Connection& connection, const QString& table,
                                const std::vector<TreeLevel>& levels, const QString& jazykData,
                                qint64 key);

} // namespace mechanical
