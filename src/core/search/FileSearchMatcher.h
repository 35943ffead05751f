#pragma once

#include "core/match/BoundedRegex.h"
#include "core/match/StarPattern.h"
#include "core/search/ContentScanner.h"
#include "core/search/FileSearchQuery.h"

#include <QByteArray>
#include <QList>
#include <atomic>
#include <optional>
#include <vector>

namespace quon {

// One query compiled for a search: answers whether a name matches and whether
// content holds the needle. Read-only once made, so one matcher serves every
// thread of a search.
class FileSearchMatcher {
public:
    // Throws FileSearchError for a regular expression or hex bytes that do not compile.
    explicit FileSearchMatcher(FileSearchQuery query);

    const FileSearchQuery& query() const { return m_query; }
    const QByteArray& needle() const { return m_needle; }
    bool foldsCase() const { return m_foldsCase; }

    // `name` is one path component.
    bool matchesName(const QString& name) const;

    // Whether the local file at `path` holds the needle, read in 1 MiB blocks.
    // Only a regular file on a real file system is read: a FIFO, a device or
    // a kernel file (through a link into /proc, say) answers false at once.
    // Every failure is false, and so is a raised `stop`.
    bool fileContains(const QString& path, const std::atomic_bool* stop = nullptr) const;
    // The same for the file `name` in the open folder `folder`.
    bool fileContainsAt(int folder, const QByteArray& name, const std::atomic_bool* stop = nullptr) const;

    ContentScanner scanner() const { return ContentScanner(m_needle, m_foldsCase); }

    static constexpr qsizetype blockSize = 1 << 20;

private:
    FileSearchQuery m_query;
    QString m_name; // the stripped name pattern
    std::optional<BoundedRegex> m_regex;
    QList<QByteArray> m_patterns; // wildcard patterns, encoded
    std::vector<std::optional<StarPattern>> m_stars; // the same, where fnmatch is not needed
    QByteArray m_needle;
    bool m_foldsCase = false;
};

} // namespace quon
