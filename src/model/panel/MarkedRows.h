#pragma once

#include "core/fs/FileEntry.h"

#include <QList>
#include <vector>

namespace quon {

// The rows the marks cover, as found by an operation that marked by walking
// every row: a menu or command on 100,000 marked rows then looks no name up.
// It answers only for the rows and the marks it was found for.
class MarkedRows {
public:
    void remember(const QList<FileEntry>& entries, quint64 marks, std::vector<int> rows)
    {
        m_entries = entries;
        m_marks = marks;
        m_rows = std::move(rows);
        m_known = true;
    }

    void forget() { *this = MarkedRows(); }

    // The marked rows in order, when `entries` and `marks` are still the ones remembered.
    const std::vector<int>* rowsFor(const QList<FileEntry>& entries, quint64 marks) const
    {
        return m_known && marks == m_marks && entries.isSharedWith(m_entries) ? &m_rows : nullptr;
    }

private:
    // Held, not copied: a change of the rows detaches the panel's list from it.
    QList<FileEntry> m_entries;
    quint64 m_marks = 0;
    std::vector<int> m_rows;
    bool m_known = false;
};

} // namespace quon
