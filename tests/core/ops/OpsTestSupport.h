#pragma once

#include "core/base/Error.h"
#include "core/ops/FileOperationError.h"
#include "support/Shell.h"

#include <QDir>
#include <QFuture>
#include <QString>
#include <QTemporaryDir>
#include <optional>
#include <ostream>
#include <variant>

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace quon {
inline void PrintTo(const FileOperationError& error, std::ostream* out)
{
    *out << error.what();
}
} // namespace quon

namespace quon::test {

// How an engine call ended: done, stopped, or with a file-operation error.
struct Outcome {
    enum class Kind { done, cancelled, failed } kind = Kind::done;
    std::optional<FileOperationError> error;
    bool done() const { return kind == Kind::done; }
    bool cancelled() const { return kind == Kind::cancelled; }
};

template<typename T> Outcome outcomeOf(QFuture<T> future)
{
    try {
        future.waitForFinished();
        return {};
    } catch (const FileOperationError& e) {
        return {Outcome::Kind::failed, e};
    } catch (const Cancelled&) {
        return {Outcome::Kind::cancelled, std::nullopt};
    }
}

// A folder on another device than the temporary folder: /dev/shm is a tmpfs.
class ShmDir {
public:
    ShmDir() : m_dir(QStringLiteral("/dev/shm/quontest-XXXXXX")) { }
    QString path() const { return m_dir.path(); }
    QString file(const QString& relative) const { return path() + u'/' + relative; }

private:
    QTemporaryDir m_dir;
};

// Every item below `folder` with kind, mode, owner, size, allocated blocks,
// link count, nanosecond modification time and link target, in name order;
// then every extended attribute of each, as `find` and `getfattr` see them;
// then a digest of each file's contents.
inline QString treeListing(const QString& folder)
{
    const QString quoted = shellQuote(folder);
    // Folder sizes say how a file system stores them, not what they hold.
    return shell(QStringLiteral("cd %1 && find . \\( -type d -printf '%p|%M|%U|%G|-|%T@|\\n' \\)"
                                " -o -printf '%p|%M|%U|%G|%s|%b|%n|%T@|%l\\n' | LC_ALL=C sort"
                                " && find . | LC_ALL=C sort | xargs -d '\\n' getfattr -h -d -m - 2>&1"
                                "; find . -type f -print0 | LC_ALL=C sort -z | xargs -0 -r md5sum")
                     .arg(quoted))
        .output;
}

// Names of staging items left in `folder`.
inline QStringList stagingItems(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral(".quondeck-*")}, QDir::AllEntries | QDir::Hidden | QDir::System);
}

} // namespace quon::test
