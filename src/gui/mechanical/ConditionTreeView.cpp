/*
 * Fills a tree widget from a flat list of condition nodes. Each item stores its node index for
 * conditionNodeOf, and expanding an item with a single child opens that child too.
 */
#include "mechanical/ConditionTreeView.h"

#include <QTreeWidget>

void showConditionTree(QTreeWidget& view, const mechanical::ConditionTree& tree)
{
    view.clear();
    std::vector<QTreeWidgetItem*> items;
    items.reserve(tree.nodes.size());
    for (int n = 0; n < static_cast<int>(tree.nodes.size()); ++n) {
        const mechanical::ConditionNode& node = tree.nodes[n];
        auto* item =
            node.parent < 0 ? new QTreeWidgetItem(&view) : new QTreeWidgetItem(items[node.parent]);
        item->setText(0, node.text);
        item->setData(0, Qt::UserRole, n);
        items.push_back(item);
    }
    // A property on the view marks that the expand handler is already connected, so repeated calls
    // do not connect it again.
    if (view.property("expandsSingleChild").toBool())
        return;
    view.setProperty("expandsSingleChild", true);
    QObject::connect(&view, &QTreeWidget::itemExpanded, &view, [](QTreeWidgetItem* item) {
        if (item->childCount() == 1)
            item->child(0)->setExpanded(true);
    });
}

int conditionNodeOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, Qt::UserRole).toInt() : -1;
}
