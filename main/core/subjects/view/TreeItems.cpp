#include "main/core/subjects/view/TreeItems.h"

#include <QSet>
#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace subjects {

namespace {
constexpr int kNodeRole = Qt::UserRole;
}

TreeItems::TreeItems(QTreeWidget& widget, IconProvider icons) : widget_(widget), icons_(std::move(icons)) {}

NodeId TreeItems::nodeOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, kNodeRole).toInt() : kNoNode;
}

void TreeItems::sync(const TreeNodes& nodes, NodeId selected)
{
    // Items whose node is gone; a gone item's children go with it.
    QList<QTreeWidgetItem*> gone;
    for (auto it = items_.begin(); it != items_.end();) {
        if (nodes.find(it.key())) {
            ++it;
            continue;
        }
        gone.append(it.value());
        it = items_.erase(it);
    }
    const QSet<QTreeWidgetItem*> goneSet(gone.begin(), gone.end());
    QList<QTreeWidgetItem*> outermost;
    for (QTreeWidgetItem* item : gone)
        if (!goneSet.contains(item->parent())) outermost.append(item);
    qDeleteAll(outermost);

    syncChildren(nodes, nullptr, nodes.roots(), selected);
    QTreeWidgetItem* current = itemFor(selected);
    widget_.setCurrentItem(current);
    if (!current) widget_.clearSelection();
    for (auto it = items_.cbegin(); it != items_.cend(); ++it)
        showNode(it.value(), *nodes.find(it.key()), it.key() == selected);
}

void TreeItems::syncChildren(const TreeNodes& nodes, QTreeWidgetItem* parentItem, const std::vector<NodeId>& children,
                             NodeId selected)
{
    std::vector<const TreeNode*> childNodes;
    childNodes.reserve(children.size());
    QList<QTreeWidgetItem*> wanted;
    wanted.reserve(static_cast<qsizetype>(children.size()));
    for (NodeId id : children) {
        childNodes.push_back(nodes.find(id));
        wanted.append(itemForNode(*childNodes.back(), selected));
    }
    placeChildren(parentItem, wanted);
    // Children are synced once their item is in the widget, where expanding takes effect.
    for (qsizetype position = 0; position < wanted.size(); ++position) {
        const TreeNode& node = *childNodes[static_cast<std::size_t>(position)];
        QTreeWidgetItem* item = wanted[position];
        syncChildren(nodes, item, node.children, selected);
        // Asking an item whether it is expanded searches its siblings for it: a
        // collapsed leaf, such as each of a subject's phrases, is not asked.
        const bool mayDiffer = node.expanded || item->childCount() > 0;
        if (mayDiffer && item->isExpanded() != node.expanded) item->setExpanded(node.expanded);
    }
}

// Puts the items at positions 0, 1, ... under parentItem (nullptr: top level).
// New items go in by runs, each run in one insertion, and an item already in its
// place is left alone, so listing many phrases costs one pass, not one per item.
void TreeItems::placeChildren(QTreeWidgetItem* parentItem, const QList<QTreeWidgetItem*>& wanted)
{
    QList<QTreeWidgetItem*> fresh;
    qsizetype freshAt = 0;
    const auto insertAt = [this, parentItem](qsizetype position, const QList<QTreeWidgetItem*>& items) {
        if (parentItem)
            parentItem->insertChildren(static_cast<int>(position), items);
        else
            widget_.insertTopLevelItems(static_cast<int>(position), items);
    };
    const auto insertFresh = [&] {
        if (fresh.isEmpty()) return;
        insertAt(freshAt, fresh);
        fresh.clear();
    };
    for (qsizetype position = 0; position < wanted.size(); ++position) {
        QTreeWidgetItem* item = wanted[position];
        if (!item->parent() && !item->treeWidget()) {
            if (fresh.isEmpty()) freshAt = position;
            fresh.append(item);
            continue;
        }
        insertFresh();
        QTreeWidgetItem* there =
            parentItem ? parentItem->child(static_cast<int>(position)) : widget_.topLevelItem(static_cast<int>(position));
        if (there == item) continue;
        if (QTreeWidgetItem* oldParent = item->parent())
            oldParent->removeChild(item);
        else
            widget_.takeTopLevelItem(widget_.indexOfTopLevelItem(item));
        insertAt(position, {item});
    }
    insertFresh();
}

QTreeWidgetItem* TreeItems::itemForNode(const TreeNode& node, NodeId selected)
{
    if (QTreeWidgetItem* item = items_.value(node.id, nullptr)) return item;
    auto* item = new QTreeWidgetItem;
    item->setData(0, kNodeRole, node.id);
    // Shown before it joins the widget: a change to an item in the widget makes the
    // view look for the item's place among all the rows.
    showNode(item, node, node.id == selected);
    items_.insert(node.id, item);
    return item;
}

void TreeItems::showNode(QTreeWidgetItem* item, const TreeNode& node, bool selected)
{
    if (item->text(0) != node.text) item->setText(0, node.text);
    QFont font = item->font(0);
    if (font.bold() != node.bold) {
        font.setBold(node.bold);
        item->setFont(0, font);
    }
    if (!icons_) return;
    const int image = selected && node.selectedImage ? node.selectedImage : node.image;
    if (image && !iconCache_.contains(image)) iconCache_.insert(image, icons_(image));
    const QIcon icon = image ? iconCache_.value(image) : QIcon();
    // Setting an icon tells the view the item changed; most syncs change none.
    if (item->icon(0).cacheKey() != icon.cacheKey()) item->setIcon(0, icon);
}

}  // namespace subjects
