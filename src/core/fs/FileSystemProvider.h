#pragma once

#include "core/base/Background.h"
#include "core/fs/FileEntry.h"
#include "core/fs/VirtualPath.h"
#include "core/ops/OperationControl.h"

#include <QFuture>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace quon {

// The reading side of a place a panel can show: the local disk, the inside of an
// archive, a remote tree. A provider is an immutable value made with
// std::make_shared and shared through that handle (an asynchronous call keeps
// its provider alive until it ends); any number of threads may use one at once. Every asynchronous call
// leaves the caller's thread first (the main thread may call them) and carries
// the running operation's control along; its future rethrows the provider's own
// errors or quon::Cancelled.
class FileSystemProvider : public std::enable_shared_from_this<FileSystemProvider> {
public:
    virtual ~FileSystemProvider() = default;

    // Names the tree worked on: equal identities act on the same tree.
    virtual QString identity() const = 0;

    // The rows of a folder, without "." and "..".
    virtual QFuture<QList<FileEntry>> list(const VirtualPath& folder) const = 0;

    // Copies items into a plain local folder, each under its entry of `naming`
    // (one per item) or its own leaf; the local paths of the copies in item order.
    virtual QFuture<QStringList> copyOut(
        const QList<VirtualPath>& items, const QString& into, const std::optional<QStringList>& naming) const = 0;
    QFuture<QStringList> copyOut(const QList<VirtualPath>& items, const QString& into) const
    {
        return copyOut(items, into, std::nullopt);
    }

    // The rows of the given paths that exist, in their order; a missing path is
    // left out, a failing listing fails the call. Lists each folder once per call.
    virtual QFuture<QList<FileEntry>> entries(const QList<VirtualPath>& paths) const;

protected:
    // Runs `job` on the background pool with the caller's operation control bound.
    template<typename F> static auto offCaller(F job) -> QFuture<std::invoke_result_t<F>>
    {
        return inBackground(OperationControl::carried(std::move(job)));
    }
};

} // namespace quon
