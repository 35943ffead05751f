/*
 * Orders file rows by a chosen key and compares names by locale. For a whole list, sorted first
 * turns the names into integer ranks and every other key into an unsigned number, then sorts small
 * records and moves the entries into place. For a single pair, precedes applies the same rules
 * directly, so a change to the order must be made in both. Collators are cached per thread; the
 * numeric-names setting is shared by the process under a mutex.
 */
#include "core/fs/EntrySort.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <mutex>
#include <numeric>
#include <vector>

namespace quon {

namespace {

// Guards the flag below. The comparing and sorting functions take the mode as an argument and do
// not read this flag, so a change halfway through a sort cannot mix two orders.
std::mutex numericNamesLock;
bool numericNamesValue = true;

QLocale collationLocale()
{
    const QLocale locale = QLocale().collation();
    // The C locale collates by code unit and has no numeric mode; a user who
    // chose no language gets the common English order instead.
    if (locale.language() == QLocale::C)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// Collators are costly to make and keep mutable state, so each thread has
// its own, one per mode, made on first use.
const QCollator& collator(bool numeric)
{
    thread_local std::optional<QCollator> collators[2];
    std::optional<QCollator>& slot = collators[numeric ? 1 : 0];
    // The locale is read once per slot and thread; a later change of the default locale does not
    // reach a collator already made.
    if (!slot) {
        slot.emplace(collationLocale());
        slot->setCaseSensitivity(Qt::CaseInsensitive);
        slot->setNumericMode(numeric);
    }
    return *slot;
}

// Each row's place in the name order: equal ranks only for identical names.
// Sorting precomputed collation keys is far cheaper than collating per comparison.
std::vector<quint32> nameRanks(const QList<FileEntry>& entries, bool numeric)
{
    const QCollator& order = collator(numeric);
    const qsizetype count = entries.size();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(count);
    for (const FileEntry& entry : entries)
        keys.push_back(order.sortKey(entry.name));

    // Holds row numbers in name order; the loop further down inverts it into a rank for each row.
    std::vector<quint32> byName(count);
    std::iota(byName.begin(), byName.end(), 0u);
    std::sort(byName.begin(), byName.end(), [&](quint32 a, quint32 b) {
        const int collated = keys[a].compare(keys[b]);
        // Names the collation calls equal, such as "A" and "a", fall back to code-unit order and
        // so get different ranks.
        return collated != 0 ? collated < 0 : entries[a].name < entries[b].name;
    });

    // For the rows "b", "A", "a", "b" the name order is A, a, b, b and the ranks come out as 2, 0,
    // 1, 2. The rank grows only when the name differs from the one before.
    std::vector<quint32> ranks(count);
    quint32 rank = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const quint32 row = byName[i];
        if (i > 0) {
            const quint32 previous = byName[i - 1];
            if (keys[previous].compare(keys[row]) != 0 || entries[previous].name != entries[row].name)
                ++rank;
        }
        ranks[row] = rank;
    }
    return ranks;
}

// Signed keys mapped onto unsigned ones of the same order.
quint64 unsignedOrder(qint64 value)
{
    // Flipping the top bit moves negative values below the others: -1 becomes 0x7FFF…FF and 0
    // becomes 0x8000…00. A plain cast would put times before 1970 after all later ones.
    return quint64(value) ^ (quint64(1) << 63);
}

} // namespace

bool EntrySort::numericNames()
{
    std::lock_guard lock(numericNamesLock);
    return numericNamesValue;
}

void EntrySort::setNumericNames(bool numeric)
{
    std::lock_guard lock(numericNamesLock);
    numericNamesValue = numeric;
}

std::strong_ordering EntrySort::compareNames(QStringView a, QStringView b, bool numeric)
{
    const int collated = collator(numeric).compare(a, b);
    if (collated != 0)
        return collated < 0 ? std::strong_ordering::less : std::strong_ordering::greater;
    return a.compare(b) <=> 0;
}

quint64 EntrySort::keyValue(const FileEntry& entry, const DirectorySize& directorySize) const
{
    switch (key) {
    case name:
        // The same value for every row, so precedes is left with the name comparison.
        return 0;
    case size: {
        qint64 bytes = entry.size;
        // A folder's own `size` is ignored; without a callback or a known total it sorts as 0
        // bytes.
        if (entry.isDirectory())
            bytes = directorySize ? directorySize(entry).value_or(0) : 0;
        return unsignedOrder(bytes);
    }
    case modified:
        return unsignedOrder(entry.modified);
    case mode:
        return entry.mode;
    case owner:
        // The owner fills the high 32 bits and the group the low ones, so rows sort by owner first
        // and by group within one owner.
        return (quint64(entry.ownerID) << 32) | entry.groupID;
    }
    return 0;
}

bool EntrySort::precedes(
    const FileEntry& a, const FileEntry& b, bool ascending, bool numeric, const DirectorySize& directorySize) const
{
    const bool aDotDot = a.name == u"..";
    const bool bDotDot = b.name == u"..";
    if (aDotDot != bDotDot)
        return aDotDot;
    if (a.isDirectory() != b.isDirectory())
        return a.isDirectory();
    const std::strong_ordering names = compareNames(a.name, b.name, numeric);
    if (key == name && names != 0)
        return ascending == (names < 0);
    const quint64 left = keyValue(a, directorySize);
    const quint64 right = keyValue(b, directorySize);
    // Correct only because equal keys are excluded first: when descending, equal keys would make
    // each row precede the other.
    if (left != right)
        return ascending == (left < right);
    // Ignores `ascending`, so ties run in rising name order in both directions. Identical names
    // give false whichever row comes first.
    return names < 0;
}

QList<FileEntry> EntrySort::sorted(
    QList<FileEntry> entries, bool ascending, bool numeric, const DirectorySize& directorySize) const
{
    // What the comparison needs from a row, so sorting swaps these small records rather than whole
    // entries.
    struct Row {
        quint64 key;
        quint32 rank;
        quint32 index;
        bool dotDot;
        bool folder;
    };

    // Needed under every key, as the ranks also break ties in size, time, mode and owner.
    const std::vector<quint32> ranks = nameRanks(entries, numeric);
    std::vector<Row> rows;
    rows.reserve(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const FileEntry& entry = entries.at(i);
        const quint64 value = key == name ? ranks[i] : keyValue(entry, directorySize);
        rows.push_back({value, ranks[i], quint32(i), entry.name == u"..", entry.isDirectory()});
    }

    // The incoming index breaks the last ties, which keeps the sort stable.
    std::sort(rows.begin(), rows.end(), [ascending](const Row& l, const Row& r) {
        if (l.dotDot != r.dotDot)
            return l.dotDot;
        if (l.folder != r.folder)
            return l.folder;
        if (l.key != r.key)
            return ascending == (l.key < r.key);
        if (l.rank != r.rank)
            return l.rank < r.rank;
        return l.index < r.index;
    });

    QList<FileEntry> result;
    result.reserve(entries.size());
    // Each index occurs once, so no entry is moved from twice. `entries` is this function's own
    // copy, and the caller's list stays intact.
    for (const Row& row : rows)
        result.push_back(std::move(entries[row.index]));
    return result;
}

} // namespace quon
