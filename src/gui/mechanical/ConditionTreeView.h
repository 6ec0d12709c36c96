#pragma once

#include "mechanical/ConditionTree.h"

class QTreeWidget;
class QTreeWidgetItem;

// Puts a tree of test conditions on a tree view: each item keeps the index of its node, and
// expanding an item with a single child expands that child too.
void showConditionTree(QTreeWidget& view, const mechanical::ConditionTree& tree);
// The node of an item; -1 for none.
int conditionNodeOf(const QTreeWidgetItem* item);
