#pragma once

#include "core/fs/FileSystems.h"
#include "core/ops/TransferLog.h"

#include <QFuture>
#include <QList>
#include <QSet>
#include <QStringList>
#include <memory>
#include <optional>

namespace quon {

// Copies and moves items between any two places (the local disk, archives as
// a source, remote hosts), only through their providers. Between two places
// that are neither plain local, items pass through a scratch folder. A move
// between different places copies, verifies and then removes each original.
// Every call leaves the caller's thread at once and takes the caller's
// operation control along; futures fail with FileOperationError, a
// provider's own error, or quon::Cancelled.
class Transfer {
public:
    Transfer() = delete;

    using Log = TransferLog;

    // Each scratch folder: this prefix and a UUID, in Scratch::temporary().
    static constexpr QStringView scratchPrefix = u"quondeck-transfer-";

    // Copies `items` of `from` into the folder `into` of `of`, under `naming`
    // (one new name per item) or their own names; where they landed. Without
    // a log all items go at once; with one, item by item, each recorded.
    static QFuture<QList<VirtualPath>> copy(const QList<VirtualPath>& items, ProviderHandle from,
        const VirtualPath& into, WritableHandle of, const std::optional<QStringList>& naming = std::nullopt,
        std::shared_ptr<Log> log = nullptr);

    // Moves `items`: inside one place by its own move (the log untouched),
    // else item by item as copy, verification and removal. An item that fails
    // its check keeps its original and its copy; the first such failure is
    // thrown once the other items have moved.
    static QFuture<QList<VirtualPath>> move(const QList<VirtualPath>& items, WritableHandle from,
        const VirtualPath& into, WritableHandle of, const std::optional<QStringList>& naming = std::nullopt,
        std::shared_ptr<Log> log = nullptr);

    // Deletes a moved original for good, except what `keeping` names (display
    // texts) and the folders above it. True when nothing of it was kept.
    static QFuture<bool> removeMoved(const VirtualPath& item, WritableHandle from, const QSet<QString>& keeping);
};

} // namespace quon
