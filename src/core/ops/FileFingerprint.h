#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace quon {

// The version of a file on disk. An editor compares the fingerprint taken when
// it read a file with a fresh one to notice changes made by someone else; any
// difference counts, with no tolerance on the time. The time is kept as whole
// seconds and nanoseconds, so two writes a few milliseconds apart differ even
// when a double could no longer tell them apart.
struct FileFingerprint {
    int64_t size = 0;
    int64_t modifiedSeconds = 0; // since 1970-01-01 UTC
    int32_t modifiedNanoseconds = 0; // 0 where the source only knows seconds
    std::optional<uint64_t> inode; // present for every local file

    bool operator==(const FileFingerprint&) const = default;

    // The file at `path`, following symbolic links; nothing when it cannot be
    // examined.
    static std::optional<FileFingerprint> local(const QString& path);
};

} // namespace quon
