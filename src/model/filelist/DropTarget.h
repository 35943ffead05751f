#pragma once

#include "core/fs/FileEntry.h"

#include <QStringList>
#include <Qt>
#include <functional>
#include <optional>

class QMimeData;

namespace quon {

// The one rule every file drop in the lists follows: which folder receives the
// dropped items, when a drop is refused, and whether it copies or moves.
class DropTarget {
public:
    // A list's path of a row; row -1 asks for the panel's own folder. None where
    // the place is not the local disk.
    using PathForRow = std::function<std::optional<QString>(int row)>;

    struct Choice {
        int row = -1; // the folder row receiving the items; -1: the panel's folder
        QString target;
        bool copy = true;

        bool operator==(const Choice&) const = default;
    };

    // The local paths of the file URLs of a drag, in order; empty for anything else.
    static QStringList droppedPaths(const QMimeData* data);
    // Whether every path lies on the device of `destination`; a path that cannot
    // be read counts as lying elsewhere.
    static bool sameVolume(const QStringList& paths, const QString& destination);

    // The drop of `paths` on `row` (-1 or `entry` empty: off the rows). Validation
    // also refuses a drop on the folder that directly holds every dragged item.
    static std::optional<Choice> choose(const QStringList& paths, int row, const FileEntry* entry,
        const PathForRow& pathForRow, Qt::KeyboardModifiers modifiers, bool validating);

    // Ctrl copies (also with Shift), Shift moves, otherwise the devices decide.
    static bool copies(const QStringList& paths, const QString& target, Qt::KeyboardModifiers modifiers);
};

} // namespace quon
