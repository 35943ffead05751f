#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>

namespace quon {

// The mark that items brought in from outside carry: the freedesktop.org
// origin attribute "user.xdg.origin.url", which names where a file came from
// (browsers set it on downloads, file managers show it). Extracted items take
// their archive's mark, a rewritten archive keeps its own, and a fetched file
// gets its remote address. Nothing here ever fails visibly: links, special
// files and file systems without user attributes simply carry no mark.
class Quarantine {
public:
    static constexpr const char* attribute = "user.xdg.origin.url";

    // The mark of the item itself (a link is not followed); nothing when it
    // has none, an empty one, or it cannot be read.
    static std::optional<QByteArray> mark(const QString& path);

    // Puts `mark` on the item (a link is not followed), briefly adding owner
    // write permission to a read-only file of ours; whether the mark is in
    // place. No mark, or an empty one, answers true and touches nothing.
    static bool apply(const std::optional<QByteArray>& mark, const QString& path);
    // The same on an item already open as `fd`, such as one just written.
    static bool apply(const std::optional<QByteArray>& mark, int fd);

    // Marks a file fetched from `origin` (such as its "sftp://" address),
    // unless it is marked already: an existing mark is never replaced.
    static void markFetched(const QString& path, const QUrl& origin);
};

} // namespace quon
