#pragma once

#include "core/fs/EntrySort.h"
#include "model/base/AppMode.h"
#include "model/preview/PreviewZoom.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <set>

class QMenu;

namespace quon {

// The one way a file list (the table, the thumbnail grid, the SQL navigator's
// table) reaches the model behind it. Whoever shows the list fills the callbacks;
// a default-made value ignores every key, click and drop.
struct FileTableActions {
    using Rows = std::set<int>;
    // Fills a context menu for a click on `row` (-1: the empty space); `rename`
    // starts inline rename of the cursor row when run.
    using ContextMenu = std::function<void(QMenu& menu, int row, const std::function<void()>& rename)>;

    std::function<void()> activate = [] {};
    std::function<void()> goUp = [] {};
    std::function<void()> togglePreview = [] {};
    std::function<void()> toggleRawPreview = [] {};
    std::function<void()> toggleDockedPreview = [] {};
    std::function<void()> switchPanel = [] {};
    std::function<void()> copy = [] {};
    std::function<void()> move = [] {};
    std::function<void()> deleteItems = [] {};
    std::function<void()> deletePermanently = [] {};
    std::function<void()> newFolder = [] {};
    std::function<void()> openExternally = [] {};
    std::function<void()> copyPaths = [] {};
    std::function<void(int row)> toggleMark = [](int) {};
    std::function<void()> focusGained = [] {};
    // Inline rename of a row ended with a changed name.
    std::function<void(int row, const QString& name)> rename = [](int, const QString&) {};
    std::function<void(EntrySort sort, bool ascending)> sort = [](EntrySort, bool) {};
    // The width of every column by id, after the user resized one.
    std::function<void(const QMap<QString, double>& widths)> columnsResized = [](const QMap<QString, double>&) {};
    std::function<void(bool force)> computeSize = [](bool) {};
    std::function<void(int steps)> changeFontSize = [](int) {};
    std::function<void(const PreviewZoom& zoom)> zoomPreview = [](const PreviewZoom&) {};
    std::function<void()> showPalette = [] {};
    // Type-ahead: the text of a printable key press.
    std::function<void(const QString& text)> typed = [](const QString&) {};
    std::function<void(bool adding, bool includeFolders)> selectByMask = [](bool, bool) {};
    std::function<void(bool includeFolders)> invertMarks = [](bool) {};
    // Escape: true when the owner used the key.
    std::function<bool()> escape = [] { return false; };
    std::function<void(int cursor, const Rows& rows)> selectionChanged = [](int, const Rows&) {};
    // When set, called instead of `selectionChanged`, with the names as well.
    std::function<void(const QString& cursor, const QSet<QString>& names, int index, const Rows& rows)>
        selectionChangedByName;
    // Local paths dropped on the list's folder, or on a folder row; true copies.
    std::function<void(const QStringList& paths, bool copy)> drop = [](const QStringList&, bool) {};
    std::function<void(const QStringList& paths, int row, bool copy)> dropIntoRow
        = [](const QStringList&, int, bool) {};
    // The local path of a row, -1 for the list's own folder; none for "..", and
    // where the place is not the local disk.
    std::function<std::optional<QString>(int row)> pathForRow = [](int) { return std::optional<QString>(); };
    ContextMenu contextMenu = [](QMenu&, int, const std::function<void()>&) {};
    // The mode whose key bindings the list looks up.
    AppMode keyMode = AppMode::files;
    // Any other command id; whether such a command exists.
    std::function<bool(const QString& id)> runCommand = [](const QString&) { return false; };

    // Runs the command a key is bound to. True when the id is one of the list
    // commands (the key is used up, whatever the callback did); otherwise what
    // `runCommand` answers. Ids compare whole and case-sensitively.
    bool perform(const QString& key, const std::function<void()>& markAndAdvance,
        const std::function<void()>& beginRename) const;
    // Tells the owner the cursor and selection, by name when it asked for names.
    void report(int cursor, const Rows& rows, const std::function<QString(int row)>& nameOf) const;
};

} // namespace quon
