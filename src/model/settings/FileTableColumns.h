#pragma once

#include "core/fs/EntrySort.h"

#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

namespace quon {

// The column specs of the file table: one table for file panels, one for the SQL
// navigator, which reuses the table. Each ties a column id to its titles, default
// width and the sort key a click on its header chooses.
class FileTableColumns {
    Q_DECLARE_TR_FUNCTIONS(FileTable)

public:
    struct ColumnSpec {
        QString id;
        QString title;
        QString menuTitle;
        double width = 0;
        EntrySort sort;
        bool inMenu = true;
    };

    static const QList<ColumnSpec>& columns();
    static const QList<ColumnSpec>& sqlColumns();
    // The default of the hidden-columns setting: the short size (the exact size shows).
    static QSet<QString> defaultHiddenColumns();

    // The sort of the first spec with this id; none when no spec has it.
    static std::optional<EntrySort> sortEntryKey(const QString& id, const QList<ColumnSpec>& specs);
    // The hidden set actually applied: "modified" shows date and time together, so
    // it stands in for both while the user wants both, and hides otherwise.
    static QSet<QString> shownHidden(const QSet<QString>& hidden, const QList<ColumnSpec>& specs);
    // The column that shows a sort key: the first shown one with that key, else the
    // first with it, else "name".
    static QString columnID(EntrySort sort, const QList<ColumnSpec>& specs, const QSet<QString>& hidden);
};

} // namespace quon
