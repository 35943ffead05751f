#pragma once

#include "core/base/Error.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace quon {

// The error of every engine that changes files: local, archive and remote.
class FileOperationError : public Error {
public:
    enum class Kind {
        sourceMissing,
        destinationExists,
        sameLocation,
        intoItself,
        invalidName,
        failed,
        notVerified,
        changed
    };

    static FileOperationError sourceMissing(const QString& path);
    static FileOperationError destinationExists(const QString& path);
    static FileOperationError sameLocation(const QString& path);
    static FileOperationError intoItself(const QString& path);
    // The name as typed, or all new names joined by ", ".
    static FileOperationError invalidName(const QString& name);
    // A system call on `path` failed with the POSIX error `code`.
    static FileOperationError failed(const QString& path, int32_t code);
    // A copy made for a move differs from its original.
    static FileOperationError notVerified(const QString& path, int64_t expected, std::optional<int64_t> found);
    // An original was written while it was copied for a move, so it was kept.
    static FileOperationError changed(const QString& path);

    Kind kind() const { return m_kind; }
    // The path of the case; for `invalidName` the name.
    const QString& path() const { return m_path; }
    int32_t code() const { return m_code; }
    int64_t expected() const { return m_expected; }
    std::optional<int64_t> found() const { return m_found; }

    friend bool operator==(const FileOperationError& a, const FileOperationError& b)
    {
        return a.m_kind == b.m_kind && a.m_path == b.m_path && a.m_code == b.m_code && a.m_expected == b.m_expected
            && a.m_found == b.m_found;
    }

private:
    FileOperationError(
        Kind kind, QString path, int32_t code = 0, int64_t expected = 0, std::optional<int64_t> found = std::nullopt);

    Kind m_kind;
    QString m_path;
    int32_t m_code;
    int64_t m_expected;
    std::optional<int64_t> m_found;
};

} // namespace quon
