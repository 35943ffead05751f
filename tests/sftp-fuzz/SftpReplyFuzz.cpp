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

// Inserts a count or length from the edges of its range, or a run of bytes.
QByteArray mutate(QByteArray bytes, std::mt19937& random)
{
    return test::mutateWith(std::move(bytes), random, [](std::mt19937& r) {
        return r() % 2 ? u32(std::array<uint32_t, 5> {0, 1, 0x7fffffff, 0xffffffff, 1000000}[r() % 5])
                       : test::randomRun(r);
    });
}

} // namespace

int main(int argc, char** argv)
{
    const long long runs = test::fuzzFor(test::fuzzArguments(argc, argv, 20261216), seeds(), 64, mutate,
        [](const QByteArray& input, std::mt19937&) { decodeAll(test::ExactBytes(input).view()); });
    std::printf("fuzz-sftp-replies: %lld payloads decoded without a fault\n", runs);
    return 0;
}
