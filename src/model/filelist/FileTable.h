#pragma once

#include "core/fs/DirectorySizeState.h"
#include "core/fs/FileEntry.h"
#include "core/git/GitStatus.h"
#include "model/filelist/FileTableActions.h"
#include "model/panel/CursorRequest.h"
#include "model/panel/RowInsertion.h"
#include "model/settings/FileTableColumns.h"

#include <QFont>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <functional>
#include <optional>

namespace quon {

// What a file table shows, rebuilt by its owner at every change of the model
// behind it. The table turns each new value into the least change of its
// long-lived widgets: rows reload only on a new revision.
struct FileTable {
    using ColumnSpec = FileTableColumns::ColumnSpec;
    using Rows = std::set<int>;

    QList<FileEntry> entries; // in display order
    int revision = 0; // a new value: the rows may have changed
    RowInsertion insertion; // how the rows of an earlier revision became these, when known
    bool isActive = false; // the tab's active panel: selection colour, focus
    bool previewFocused = false; // the preview holds the keyboard: the table must not take it
    bool hidden = false; // the list is covered
    QString sortColumn = QStringLiteral("name"); // the column showing the sort indicator
    bool sortAscending = true;
    QFont font;
    bool shortSizes = false; // the "size" column shows short sizes
    QMap<QString, double> columnWidths; // remembered, read when the table is made
    CursorRequest cursor;
    FileTableActions actions;
    std::function<std::optional<DirectorySizeState>(const QString& name)> directorySize;
    std::function<std::optional<GitMark>(const QString& name)> gitMark;
    std::function<bool(const QString& name)> isMarked = [](const QString&) { return false; };
    QHash<QString, QString> columnTitles; // replacing the specs' titles
    QStringList columnOrder; // ids in the wanted order; may name only some
    QSet<QString> hiddenColumns; // the user's switches
    QList<ColumnSpec> columns = FileTableColumns::columns();
    // When set, the header has a column menu.
    std::function<void(const QString& id)> toggleColumn;
    // Texts and icons that replace the standard ones (the SQL navigator's).
    std::function<std::optional<QString>(int row, const QString& column)> cellText;
    std::function<std::optional<QIcon>(int row)> rowIcon;

    // The widest a remembered width may be; wider ones fall back to the default.
    static constexpr double widestRemembered = 600;
};

} // namespace quon
