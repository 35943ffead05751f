#pragma once

#include "core/fs/FileEntry.h"

#include <QHashFunctions>
#include <QList>
#include <QStringView>
#include <compare>
#include <functional>
#include <optional>

namespace quon {

// The sort key of a list of rows, and the one row order every list uses: ".."
// first, folders before everything else, then the key in the chosen
// direction, ties broken by the name order, always ascending.
struct EntrySort {
    enum Key : quint8 { name, size, modified, mode, owner };

    // The known total size of a folder row, if any.
    using DirectorySize = std::function<std::optional<qint64>(const FileEntry&)>;

    constexpr EntrySort(Key key = name) : key(key) { }

    // Whether the name order counts digit runs by value; true at start.
    // Process-wide and safe to read and write from any thread.
    static bool numericNames();
    static void setNumericNames(bool numeric);

    // The name order: the locale's case-insensitive collation (digit runs by
    // value when `numeric`), then the exact code-unit order for what it calls
    // the same, so only identical names compare equal.
    static std::strong_ordering compareNames(QStringView a, QStringView b, bool numeric);

    // `entries` in row order under this key; rows that compare equal keep
    // their order. `directorySize` gives folder rows their size key (else 0).
    QList<FileEntry> sorted(
        QList<FileEntry> entries, bool ascending, bool numeric, const DirectorySize& directorySize = {}) const;

    // Whether `a` goes before `b` in the order `sorted` gives: of two rows it
    // calls the same, neither goes first.
    bool precedes(const FileEntry& a, const FileEntry& b, bool ascending, bool numeric,
        const DirectorySize& directorySize = {}) const;

    bool operator==(const EntrySort&) const = default;

    Key key;

private:
    // The sort value of a row under a key other than the name.
    quint64 keyValue(const FileEntry& entry, const DirectorySize& directorySize) const;
};

inline size_t qHash(EntrySort sort, size_t seed = 0)
{
    return ::qHash(quint8(sort.key), seed);
}

} // namespace quon
