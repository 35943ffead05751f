/*
 * Puts an item that copies the previewed file into a context menu, creating the menu when none is
 * given. Once triggered, the item climbs the parent widgets to the first host that takes the copy,
 * and starts it directly when there is none. The item's object name marks it, so a menu passed in
 * twice gains it once.
 */
#include "views/preview/PreviewCopyMenu.h"

#include "model/preview/ClipboardCopy.h"
#include "model/preview/ClipboardCopyHost.h"
#include "model/preview/PreviewCopy.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace quon {

namespace {

constexpr QLatin1StringView copyItemName {"preview-copy-file"};

// As ClipboardCopy::start, shown by the nearest host around `origin` when there is one.
void copyFrom(QWidget* origin, const QStringList& paths)
{
    for (QWidget* widget = origin; widget; widget = widget->parentWidget()) {
        if (auto* host = dynamic_cast<ClipboardCopyHost*>(widget)) {
            host->copyToClipboard(paths);
            return;
        }
    }
    ClipboardCopy::start(paths);
}

QAction* copyItem(const QString& path, QWidget* origin, QObject* parent)
{
    auto* item = new QAction(PreviewCopy::title(path), parent);
    item->setObjectName(copyItemName);
    // The widget may be destroyed before the trigger; the pointer is then null and the copy starts
    // without a host.
    QObject::connect(
        item, &QAction::triggered, item, [path, origin = QPointer<QWidget>(origin)] { copyFrom(origin, {path}); });
    return item;
}

} // namespace

QMenu* previewCopyMenu(QMenu* menu, const std::optional<QString>& path, QWidget* parent)
{
    // Without a path the menu comes back as given, possibly null.
    if (!path)
        return menu;
    if (!menu)
        menu = new QMenu(parent);
    const QList<QAction*> items = menu->actions();
    if (std::any_of(items.begin(), items.end(), [](const QAction* item) { return item->objectName() == copyItemName; }))
        return menu;
    static const QStringList editing {QStringLiteral("edit-cut"), QStringLiteral("edit-copy"),
        QStringLiteral("edit-paste"), QStringLiteral("select-all")};
    QAction* item = copyItem(*path, parent, menu);
    // Searching backwards finds the last editing action: Copy, Select All, Other becomes Copy,
    // Select All, separator, item, separator, Other.
    for (qsizetype i = items.size() - 1; i >= 0; --i) {
        if (!editing.contains(items[i]->objectName()))
            continue;
        // A null `next` makes the insertions append.
        QAction* next = i + 1 < items.size() ? items[i + 1] : nullptr;
        menu->insertSeparator(next);
        menu->insertAction(next, item);
        if (next && !next->isSeparator())
            menu->insertSeparator(next);
        return menu;
    }
    QAction* first = items.isEmpty() ? nullptr : items.front();
    menu->insertAction(first, item);
    if (first)
        menu->insertSeparator(first);
    return menu;
}

} // namespace quon
