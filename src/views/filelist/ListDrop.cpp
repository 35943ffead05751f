/*
 * Connects Qt's drag events to DropTarget's rule and the list's actions. move() answers while a
 * drag hovers, drop() carries it out, and both ask choose(), which differs between them only in
 * `validating`. start() is the opposite direction, dragging rows out.
 */
#include "views/filelist/ListDrop.h"

#include "model/filelist/FileTableModel.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace quon {

std::optional<DropTarget::Choice> ListDrop::choose(
    const QDropEvent& event, int row, const FileTableModel& model, bool validating)
{
    const QStringList paths = DropTarget::droppedPaths(event.mimeData());
    const FileTableActions& actions = model.value().actions;
    return DropTarget::choose(paths, row, model.entry(row), actions.pathForRow, event.modifiers(), validating);
}

int ListDrop::move(QDragMoveEvent& event, int row, const FileTableModel& model)
{
    const std::optional<DropTarget::Choice> choice = choose(event, row, model, true);
    if (!choice) {
        event.ignore();
        return -1;
    }
    // The action is set by the rule, not by what Qt proposes, so accept() is used:
    // acceptProposedAction() would overwrite it.
    event.setDropAction(choice->copy ? Qt::CopyAction : Qt::MoveAction);
    event.accept();
    return choice->row;
}

bool ListDrop::drop(QDropEvent& event, int row, const FileTableModel& model)
{
    const std::optional<DropTarget::Choice> choice = choose(event, row, model, false);
    if (!choice) {
        event.ignore();
        return false;
    }
    const QStringList paths = DropTarget::droppedPaths(event.mimeData());
    const FileTableActions& actions = model.value().actions;
    // Uses the row the rule chose, which need not be the row under the pointer; a negative one
    // means the list's own folder action, drop().
    if (choice->row >= 0)
        actions.dropIntoRow(paths, choice->row, choice->copy);
    else
        actions.drop(paths, choice->copy);
    event.setDropAction(choice->copy ? Qt::CopyAction : Qt::MoveAction);
    event.accept();
    return true;
}

void ListDrop::start(QWidget* source, const FileTableModel& model, const QModelIndexList& indexes)
{
    QMimeData* data = model.mimeData(indexes);
    if (!data)
        return;
    // The drag takes ownership of the data, and Qt deletes the drag itself afterwards. exec()
    // returns only when the drag has ended; copy is the default action, move is allowed.
    auto* drag = new QDrag(source);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

} // namespace quon
