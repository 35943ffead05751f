/*
 * Builds a read-only list without a parent, so the caller has to give it an owner.
 */
#include "widgets/EntryList.h"

#include "widgets/ViewStyle.h"

#include <QListWidget>

namespace quon {

QListWidget* entryList(const QList<FileEntry>& entries, int maxHeight)
{
    auto* list = new QListWidget;
    list->setFont(ViewStyle::monospace(13));
    list->setTextElideMode(Qt::ElideMiddle);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    list->setSpacing(1);
    for (const FileEntry& entry : entries)
        list->addItem((entry.isDirectory() ? QStringLiteral("[dir]  ") : QString(7, u' ')) + entry.name);
    // With rows of 18, a frame of 1 and 5 entries this is 90 + 2 + 10 = 102, so the list becomes
    // 114 high unless maxHeight is less.
    const int rows = list->sizeHintForRow(0) * int(entries.size()) + 2 * list->frameWidth() + 2 * int(entries.size());
    list->setFixedHeight(std::min(rows + 12, maxHeight));
    return list;
}

} // namespace quon
