#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>

namespace quon {
struct SFTPAttributes;
}

namespace quon::sftp {

// The SFTP version 3 message types the client sends or accepts, by their wire numbers.
enum class PacketType : uint8_t {
    init = 1,
    version = 2,
    open = 3,
    close = 4,
    read = 5,
    write = 6,
    lstat = 7,
    setstat = 9,
    opendir = 11,
    readdir = 12,
    remove = 13,
    mkdir = 14,
    rmdir = 15,
    realpath = 16,
    stat = 17,
    rename = 18,
    readlink = 19,
    symlink = 20,
    status = 101,
    handle = 102,
    data = 103,
    name = 104,
    attrs = 105,
    extended = 200,
    extendedReply = 201,
};

namespace OpenFlags {
constexpr uint32_t read = 0x01;
constexpr uint32_t write = 0x02;
constexpr uint32_t create = 0x08;
constexpr uint32_t truncate = 0x10;
constexpr uint32_t exclusive = 0x20;
constexpr uint32_t replace = write | create | truncate;
constexpr uint32_t createNew = replace | exclusive;
} // namespace OpenFlags

namespace AttributeFlags {
constexpr uint32_t size = 0x1;
constexpr uint32_t uidGid = 0x2;
constexpr uint32_t permissions = 0x4;
constexpr uint32_t times = 0x8;
constexpr uint32_t extended = 0x80000000;
} // namespace AttributeFlags

namespace StatusCode {
constexpr uint32_t ok = 0;
constexpr uint32_t endOfFile = 1;
} // namespace StatusCode

// Frames longer than this are refused: no host reply needs more.
constexpr uint32_t maxFrameLength = 0xFFFFFF;

// The frame length in a 4-byte header; throws protocolError when it is 0 or
// above `maxFrameLength`.
uint32_t frameLength(const char header[4]);

// One outgoing message. The buffer starts with room for the frame length, so
// `frame()` hands over the bytes to write without another copy.
class Packet {
public:
    // `capacity`: the payload bytes expected, so a data block is not copied twice.
    Packet(PacketType type, uint32_t id, qsizetype capacity = 64);
    // INIT for version 3: no id, no extensions.
    static Packet init();

    Packet& uint32(uint32_t value);
    Packet& uint64(uint64_t value);
    // A path or name: its bytes through the lossless file-name codec.
    Packet& string(const QString& text);
    // Opaque bytes: a handle or a data block.
    Packet& data(QByteArrayView bytes);
    Packet& attributes(const SFTPAttributes& attributes);

    // The payload: type byte onwards.
    QByteArrayView payload() const;
    // The whole frame: length, then payload. `trailing`: bytes that follow
    // the frame on the wire without being copied into it.
    const QByteArray& frame(qsizetype trailing = 0);

private:
    Packet() = default;
    QByteArray m_bytes;
};

} // namespace quon::sftp
