#pragma once

#include "model/filelist/DropTarget.h"

#include <QModelIndexList>
#include <optional>

class QDragMoveEvent;
class QDropEvent;
class QWidget;

namespace quon {

class FileTableModel;

// Drags into and out of a file list, the table's and the grid's alike: the drop
// rule over the list's rows and actions, and file URLs of the dragged rows.
class ListDrop {
public:
    // Accepts a drag over `row` (-1: off the rows or between them) with copy or
    // move, or refuses it; the folder row it would land in, -1 for none.
    static int move(QDragMoveEvent& event, int row, const FileTableModel& model);
    // Drops on `row`; whether the owner took the items.
    static bool drop(QDropEvent& event, int row, const FileTableModel& model);
    // Drags the rows of `indexes` out as file URLs; rows without a local path stay.
    static void start(QWidget* source, const FileTableModel& model, const QModelIndexList& indexes);

private:
    static std::optional<DropTarget::Choice> choose(
        const QDropEvent& event, int row, const FileTableModel& model, bool validating);
};

} // namespace quon
