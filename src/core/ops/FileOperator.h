#pragma once

#include "core/ops/OperationProgress.h"

#include <QFuture>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace quon {

class HardLinks;
class OperationControl;
class OverwritePolicy;
class SerialExecutor;

// Every change to the local disk the user asks for: copy, move, trash, delete,
// new folder, rename. An actor: the operations of one instance run one at a
// time on its own thread. Pause, stop, progress and the overwrite policy come
// from the operation control bound to the calling thread, which each call
// takes along to the engine's thread.
class FileOperator final {
public:
    using Progress = std::function<void(const OperationProgress&)>;
    // Does the real work for one item: puts `source` at `target`. With
    // `replacing`, an item of the same kind is there and is to be replaced so
    // that a failure leaves it intact.
    using ItemAction = std::function<void(const QString& source, const QString& target, bool replacing)>;

    FileOperator();
    ~FileOperator();
    FileOperator(const FileOperator&) = delete;
    FileOperator& operator=(const FileOperator&) = delete;

    QFuture<void> copy(const QStringList& sources, const QString& into,
        const std::optional<QStringList>& naming = std::nullopt, Progress progress = {});
    QFuture<void> move(const QStringList& sources, const QString& into,
        const std::optional<QStringList>& naming = std::nullopt, Progress progress = {});
    // The paths the items got in the Trash, in order.
    QFuture<QStringList> trash(const QStringList& paths);
    QFuture<void> remove(const QStringList& paths);
    QFuture<QString> createDirectory(const QString& name, const QString& in);
    QFuture<QString> renameItem(const QString& path, const QString& newName);

    // Places one item: hands it to `each` when nothing is in the way, merges a
    // folder into a folder child by child, and asks `policy` about anything else.
    static void place(const QString& source, const QString& target, const std::shared_ptr<OverwritePolicy>& policy,
        const std::shared_ptr<OperationControl>& control, bool emptyingSource, const ItemAction& each);
    // Whether `path`, with every link resolved, is `item` or lies below it.
    static bool isInside(const QString& path, const QString& item);

    // The entry names of a local folder in the plain text order, hidden ones
    // included; FileOperationError::failed when it cannot be read.
    static QStringList namesIn(const QString& folder);
    // A fresh hidden path beside `path` (".quondeck-" and a UUID); creates nothing.
    static QString stagingName(const QString& path);
    // Puts a complete staged item in the target's place by one rename; on
    // failure removes the staged item and leaves the target untouched.
    static void renameOver(const QString& staged, const QString& target);
    // The trimmed name, or FileOperationError::invalidName with the name as typed.
    static QString validLeaf(const QString& name);
    // The POSIX error number behind an error; EIO when it has none.
    static int32_t posixCode(const std::exception& error);
    // Byte copy of one item to a path where nothing is, reporting to `control`;
    // `links` keeps hard links between the copies of one operation.
    static void copyfileReporting(
        const QString& source, const QString& destination, OperationControl* control, HardLinks* links = nullptr);

private:
    template<typename F> auto submit(F work) -> QFuture<std::invoke_result_t<F>>;

    static void run(const QStringList& sources, const QString& into, const std::optional<QStringList>& naming,
        const Progress& progress, bool emptyingSource, const ItemAction& each);
    static void countedAtOnce(const QString& path, OperationControl* control);

    std::unique_ptr<SerialExecutor> m_executor;
};

} // namespace quon
