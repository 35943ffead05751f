// Feeds the SFTP reply decoders random and mutated payloads until the given
// number of seconds has passed. AddressSanitizer turns a read past a payload
// into a crash; a decoder may only answer or throw SFTPError.
#include "core/sftp/SFTPError.h"
#include "core/sftp/SFTPPacket.h"
#include "core/sftp/SFTPReader.h"
#include "support/FuzzLoop.h"

#include <QtEndian>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

using namespace quon;
using namespace quon::sftp;

namespace {

QByteArray u32(uint32_t value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    return QByteArray(bytes, 4);
}

QByteArray string(const QByteArray& bytes)
{
    return u32(uint32_t(bytes.size())) + bytes;
}

// Well-formed payloads (after the type byte and id) of each reply the client reads.
std::vector<QByteArray> seeds()
{
    const QByteArray attributes = u32(0x8000000f) + QByteArray(8, '\1') + u32(1) + u32(2) + u32(0100644) + u32(3)
        + u32(4) + u32(2) + string("t") + string("d") + string("") + string("\xff");
    QByteArray names = u32(3);
    for (const char* name : {"a", "\xff\xfe", "long name with spaces"})
        names += string(name) + string("-rw-r--r-- x") + attributes;
    return {
        names,
        attributes,
        u32(2) + string("No such file") + string("en"),
        string(QByteArray(300, 'd')),
        string("handle"),
    };
}

void decodeAll(QByteArrayView payload)
{
    using Decode = void (*)(Reader&);
    const Decode decoders[] = {
        [](Reader& r) { r.names(); },
        [](Reader& r) { r.attributes(); },
        [](Reader& r) { r.status(); },
        [](Reader& r) { r.data(); },
        [](Reader& r) { r.string(); },
        [](Reader& r) { r.name(); },
        [](Reader& r) { r.uint64(); },
    };
    for (const Decode decode : decoders) {
        Reader reader(payload);
        try {
            decode(reader);
        } catch (const SFTPError& error) {
            if (error.kind() != SFTPError::Kind::protocolError)
                std::abort();
        }
        if (reader.position() > payload.size())
            std::abort();
    }
    if (payload.size() >= 4) {
        try {
            frameLength(payload.data());
        } catch (const SFTPError&) {
        }
    }
}

QByteArray mutate(QByteArray bytes, std::mt19937& random)
{
    const int edits = 1 + int(random() % 4);
    for (int i = 0; i < edits; ++i) {
        const qsizetype at = bytes.isEmpty() ? 0 : qsizetype(random() % uint32_t(bytes.size()));
        switch (random() % 5) {
        case 0:
            if (!bytes.isEmpty())
                bytes[at] = char(random());
            break;
        case 1:
            bytes.truncate(at);
            break;
        case 2: // a count or length from the edges of its range
            bytes.insert(at, u32(std::array<uint32_t, 5> {0, 1, 0x7fffffff, 0xffffffff, 1000000}[random() % 5]));
            break;
        case 3:
            bytes.remove(at, qsizetype(random() % 8));
            break;
        default:
            bytes.insert(at, QByteArray(qsizetype(random() % 16), char(random())));
            break;
        }
    }
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    const long long runs = test::fuzzFor(test::fuzzSeconds(argc, argv), 20261216, seeds(), 64, mutate,
        [](const QByteArray& input, std::mt19937&) {
            // A buffer of exactly the payload's size: one byte read past it is caught.
            const auto exact = std::make_unique<char[]>(size_t(input.size()) + (input.isEmpty() ? 1 : 0));
            std::memcpy(exact.get(), input.constData(), size_t(input.size()));
            decodeAll(QByteArrayView(exact.get(), input.size()));
        });
    std::printf("fuzz-sftp-replies: %lld payloads decoded without a fault\n", runs);
    return 0;
}
