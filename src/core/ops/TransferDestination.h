#pragma once

#include "core/base/Error.h"
#include "core/fs/FileEntry.h"
#include "core/fs/VirtualPath.h"

#include <QFuture>
#include <QString>
#include <functional>
#include <optional>

namespace quon {

// Turns the destination typed for a copy or move into a folder and an
// optional new name, or into the problem shown under the field.
class TransferDestination {
public:
    TransferDestination() = delete;

    struct Resolution {
        VirtualPath directory; // receives the items
        std::optional<QString> newName; // the single item's new name; nothing keeps the names
        friend bool operator==(const Resolution&, const Resolution&) = default;
    };

    // Why the text names no destination. An empty message (blank text) shows
    // nothing but still blocks confirming.
    class Problem : public Error {
    public:
        explicit Problem(QString message);
        const QString& message() const { return description(); }
        friend bool operator==(const Problem& a, const Problem& b) { return a.message() == b.message(); }
    };

    // What is at a place, nothing when nothing is there; fails with the
    // provider's error.
    using Probe = std::function<QFuture<std::optional<FileEntry::Kind>>(const VirtualPath&)>;

    // Resolves `text` for `sourceCount` items coming from `sourceDirectory`.
    // The future fails with a Problem, or with the probe's own error unchanged.
    // The probe is called, and the future settled, on the calling thread,
    // which must run an event loop (the main thread does).
    static QFuture<Resolution> resolve(
        const QString& text, qsizetype sourceCount, const VirtualPath& sourceDirectory, const Probe& kind);
};

} // namespace quon
