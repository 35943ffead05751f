#pragma once

#include "core/sql/SQLLogEntry.h"

#include <QAbstractListModel>
#include <QUuid>
#include <optional>

namespace quon {

class FoldedSearch;
class QueryHistory;

// What the history popup lists: the entries that pass its search and its
// catalog switch, newest first, following the history as entries arrive or it
// is emptied. Made anew with each popup, so its search starts empty.
class QueryHistoryList final : public QAbstractListModel {
    Q_OBJECT
public:
    explicit QueryHistoryList(QueryHistory& history, QObject* parent = nullptr);

    const QueryHistory& history() const { return m_history; }
    const QString& search() const { return m_search; }
    bool showsCatalog() const { return m_showCatalog; }
    // The entry whose statement the row's copy button copied last.
    const std::optional<QUuid>& copied() const { return m_copied; }

    // Lists what contains the text in its statement or connection name, in any
    // case; an empty text lists all.
    void setSearch(const QString& search);
    // Whether the navigator's reads of databases, tables and columns are listed.
    void setShowsCatalog(bool shows);

    const SQLLogEntry& entry(int row) const;
    int shownLines(int row) const;

    // The row's copy button: its statement on the clipboard, and the mark on it.
    void copyMarked(int row);
    // The row's menu: its statement on the clipboard, the mark left alone.
    void copy(int row) const;
    // Every listed statement as one script on the clipboard.
    void copyAll() const;
    // The text Copy All puts there.
    QString script() const;
    // Empties the history, listed entries or not.
    void clearHistory();

    int rowCount(const QModelIndex& parent = {}) const override;
    // The statement as the display text; rows are painted from entry().
    QVariant data(const QModelIndex& index, int role) const override;

signals:
    // The search, the switch, the copied mark or the history's emptiness.
    void stateChanged();

private:
    bool passes(const SQLLogEntry& entry, const FoldedSearch& search) const;
    void refilter();
    void historyAppended();
    qsizetype historyIndex(int row) const;

    QueryHistory& m_history;
    QString m_search;
    bool m_showCatalog = false;
    std::optional<QUuid> m_copied;
    QList<quint64> m_rows; // the history's serial numbers of the listed entries
};

} // namespace quon
