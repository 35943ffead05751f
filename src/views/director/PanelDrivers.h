#pragma once

#include "core/fs/VirtualPath.h"

#include <QSet>
#include <QWidget>
#include <optional>
#include <qcoro/qcorotask.h>

namespace quon {

class FileListTableView;
class PanelModel;
struct DirectorStage;

// How scenes move panels and find and feed the views that show them.
namespace PanelDrivers {

// Sends `panel` to `place` and waits (15 s at most) until it shows it, with the
// cursor on `selecting` when given. In strict mode a panel that does not arrive
// fails the scene; otherwise the scene pictures whatever the panel shows.
QCoro::Task<void> go(DirectorStage& stage, PanelModel& panel, VirtualPath place,
    std::optional<QString> selecting = std::nullopt, QSet<QString> highlighting = {});
// Waits (8 s at most) for the panel's git status, trusting its repository for
// this run first; strict mode fails when it does not come.
QCoro::Task<void> gitSettled(DirectorStage& stage, PanelModel& panel);

// The widgets of type T below `root` (itself included), parents before children.
template<typename T> QList<T*> views(QWidget* root)
{
    QList<T*> found;
    if (!root)
        return found;
    if (auto* view = qobject_cast<T*>(root))
        found.append(view);
    for (QWidget* child : root->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        found += views<T>(child);
    return found;
}

// The file table showing `panel` in the main window: of the visible tables
// from left to right, the first for the selected tab's left panel, else the last.
FileListTableView* table(const DirectorStage& stage, const PanelModel& panel);

// Inserts `text` into the focused text field; without one, says so and goes on.
void type(const QString& text);

} // namespace PanelDrivers

} // namespace quon
