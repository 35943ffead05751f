#pragma once

#include "core/fs/FileEntry.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace quon {

// The attributes of one remote item as SFTP version 3 carries them; a field
// the host did not send is absent.
struct SFTPAttributes {
    std::optional<uint64_t> size;
    std::optional<uint32_t> uid;
    std::optional<uint32_t> gid;
    std::optional<uint32_t> permissions; // file-type bits and mode bits as sent
    std::optional<uint32_t> accessTime; // seconds since 1970 UTC
    std::optional<uint32_t> modifyTime;

    // `other` when the host sent no permissions.
    FileEntry::Kind kind() const;

    friend bool operator==(const SFTPAttributes&, const SFTPAttributes&) = default;
};

// One entry of a NAME reply.
struct SFTPName {
    QString name; // the host's bytes through the lossless file-name codec
    QString longName; // the host's `ls -l` line, display text
    SFTPAttributes attributes;

    friend bool operator==(const SFTPName&, const SFTPName&) = default;
};

} // namespace quon
