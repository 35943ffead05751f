/*
 * Checks the bytes of the protocol without any server or connection. Packet builds requests that
 * are compared with hex text, Reader takes hand-written replies apart, and frameLength judges the
 * four-byte length in front of a packet. The hex is split so that each piece is one field, with
 * numbers in big-endian order. Input that is cut short or out of range must end in a
 * protocolError, with one exception tested here: a status whose message is cut.
 */
#include "core/base/FileName.h"
#include "core/sftp/SFTPError.h"
#include "core/sftp/SFTPPacket.h"
#include "core/sftp/SFTPReader.h"
#include "support/PrintQString.h"

#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace quon;
using namespace quon::sftp;

namespace {

// Neighbouring string literals join into one, so a frame can be written one field per line.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// The bytes a Packet appended after its type byte and id.
QByteArray fields(const Packet& packet)
{
    // Skips one type byte and four id bytes. The payload does not include the length that frame()
    // puts in front.
    return packet.payload().sliced(5).toByteArray();
}

// Returns the error's text for comparison. If nothing is thrown, the "(no error)" text makes that
// comparison fail with a readable message.
QString protocolText(const std::function<void()>& step)
{
    try {
        step();
    } catch (const SFTPError& error) {
        EXPECT_EQ(error.kind(), SFTPError::Kind::protocolError);
        return error.text();
    }
    return QStringLiteral("(no error)");
}

TEST(SFTPWire, FramesCarryLengthTypeAndId)
{
    Packet packet(PacketType::stat, 0x01020304);
    packet.string(QStringLiteral("/a"));
    // Length 11 counts the type (1), the id (4), the string's length (4) and "/a" (2), but not the
    // length field itself.
    EXPECT_EQ(packet.frame(),
        hex("0000000b"
            "11"
            "01020304"
            "00000002"
            "2f61"));
    // INIT carries the protocol version, 3, where other requests have their id, so its length is 1
    // + 4 = 5.
    EXPECT_EQ(Packet::init().frame(),
        hex("00000005"
            "01"
            "00000003"));
}

TEST(SFTPWire, PathsGoOutAsTheirOwnBytes)
{
    // \xe9 followed by a newline is not valid UTF-8, yet all seven bytes must come back out of the
    // decoded name unchanged.
    const QByteArray raw("caf\xe9\n-x", 7);
    Packet packet(PacketType::remove, 1);
    packet.string(FileName::decode(raw));
    EXPECT_EQ(fields(packet), hex("00000007") + raw);
}

TEST(SFTPWire, AttributeBlocksCarryOnlyWhatIsComplete)
{
    struct Case {
        const char* what;
        SFTPAttributes attributes;
        const char* bytes;
    };
    // The first word is a set of flags: 1 size, 2 owner and group, 4 permissions, 8 times. Owner
    // and group share a flag, as do the two times, so half a pair cannot be sent: a lone uid or
    // access time is dropped, while a lone modification time fills both places. All four flags
    // give 0xf, and 0100644 is 0x81a4.
    const Case cases[] = {
        {"nothing", {}, "00000000"},
        {"uid without gid", {.uid = 5}, "00000000"},
        {"access time alone", {.accessTime = 9}, "00000000"},
        {"modification time alone is sent twice", {.modifyTime = 0x10},
            "00000008"
            "00000010"
            "00000010"},
        {"everything", {1, 2, 3, 0100644, 4, 5},
            "0000000f"
            "0000000000000001"
            "00000002"
            "00000003"
            "000081a4"
            "00000004"
            "00000005"},
    };
    for (const Case& c : cases) {
        Packet packet(PacketType::setstat, 0);
        packet.attributes(c.attributes);
        EXPECT_EQ(fields(packet), hex(c.bytes)) << c.what;
    }
}

TEST(SFTPWire, AttributesDecodeAndSkipExtendedPairs)
{
    // 0x0d is 1 + 4 + 8: size, permissions and times, but no owner. 0x400 is 1024 and 0x41ed is
    // 040755, a directory.
    const QByteArray plain = hex("0000000d"
                                 "0000000000000400"
                                 "000041ed"
                                 "00000001"
                                 "00000002");
    // The top flag bit announces extended pairs: here two, "a" with an empty value and "bb" with
    // "ccc". The closing ff stands for whatever follows the block and must stay unread.
    const QByteArray extended = hex("8000000d"
                                    "0000000000000400"
                                    "000041ed"
                                    "00000001"
                                    "00000002"
                                    "00000002"
                                    "00000001"
                                    "61"
                                    "00000000"
                                    "00000002"
                                    "6262"
                                    "00000003"
                                    "636363"
                                    "ff");
    Reader a(plain), b(extended);
    const SFTPAttributes expected {.size = 1024, .permissions = 040755, .accessTime = 1, .modifyTime = 2};
    EXPECT_EQ(a.attributes(), expected);
    EXPECT_EQ(b.attributes(), expected);
    EXPECT_EQ(b.position(), extended.size() - 1) << "ends right after the pairs";
    EXPECT_EQ(expected.kind(), FileEntry::Kind::directory);
}

TEST(SFTPWire, KindFollowsTheFileTypeBits)
{
    EXPECT_EQ(SFTPAttributes {.permissions = 0120777}.kind(), FileEntry::Kind::symlink);
    EXPECT_EQ(SFTPAttributes {.permissions = 0100600}.kind(), FileEntry::Kind::file);
    // 010000 marks a FIFO, which is neither file, folder nor link.
    EXPECT_EQ(SFTPAttributes {.permissions = 010644}.kind(), FileEntry::Kind::other);
    EXPECT_EQ(SFTPAttributes {}.kind(), FileEntry::Kind::other);
}

TEST(SFTPWire, NamesKeepTheirBytesAndLongNamesAreRepaired)
{
    // Two entries, each with a name, a long name and attributes. The first has flags 0; the second
    // has flag 4 and 0x1a4, which is 0644.
    const QByteArray payload = hex("00000002"
                                   "00000002"
                                   "61ff"
                                   "00000002"
                                   "78ff"
                                   "00000000"
                                   "00000001"
                                   "62"
                                   "00000000"
                                   "00000004"
                                   "000001a4");
    Reader reader(payload);
    const QList<SFTPName> names = reader.names();
    ASSERT_EQ(names.size(), 2);
    // The name must keep its ff byte, because later requests need the exact bytes. The long name
    // is text for display, so there the bad byte becomes U+FFFD.
    EXPECT_EQ(FileName::encode(names[0].name), QByteArray("a\xff"));
    EXPECT_EQ(names[0].longName, QStringLiteral("x\uFFFD"));
    EXPECT_EQ(names[1].name, QStringLiteral("b"));
    EXPECT_EQ(names[1].attributes.permissions, 0644u);
}

TEST(SFTPWire, ShortPayloadsAreTruncatedPackets)
{
    // 0xf4240 announces 1,000,000 names, but two entries follow. The reader has to stop at the end
    // of the payload, whatever the count says.
    const QByteArray million = hex("000f4240"
                                   "00000001"
                                   "61"
                                   "00000000"
                                   "00000000"
                                   "00000001"
                                   "62"
                                   "00000000"
                                   "00000000");
    const struct {
        const char* what;
        QByteArray payload;
        std::function<void(Reader&)> read;
    } cases[] = {
        {"a million names announced, two sent", million, [](Reader& r) { r.names(); }},
        {"size flag without the size",
            hex("00000001"
                "00000000"),
            [](Reader& r) { r.attributes(); }},
        {"extended pair cut",
            hex("80000000"
                "00000001"
                "00000001"
                "61"),
            [](Reader& r) { r.attributes(); }},
        {"string longer than the payload",
            hex("ffffffff"
                "61"),
            [](Reader& r) { r.string(); }},
        {"status without code", hex("0000"), [](Reader& r) { r.status(); }},
        {"uint64 from four bytes", hex("00000000"), [](Reader& r) { r.uint64(); }},
    };
    for (const auto& c : cases) {
        Reader reader(c.payload);
        EXPECT_EQ(protocolText([&] { c.read(reader); }), QStringLiteral("Truncated packet.")) << c.what;
    }
    Reader reader(hex("00000005"
                      "6162"));
    // The length 5 can be read, but just two of its bytes follow. The cursor must return to 0 and
    // not stay at 4, behind the length.
    EXPECT_THROW(reader.data(), SFTPError);
    EXPECT_EQ(reader.position(), 0) << "a failed read leaves the cursor";
}

TEST(SFTPWire, StatusWithACutMessageKeepsItsCode)
{
    // The message claims 16 bytes and two are there. The code before it is complete, so it is kept
    // and the message stays empty.
    Reader cut(hex("00000003"
                   "00000010"
                   "6e6f"));
    const Status status = cut.status();
    EXPECT_EQ(status.code, 3u);
    EXPECT_EQ(status.message, QString());
    Reader whole(hex("00000002"
                     "00000002"
                     "6e6f"
                     "00000000"));
    EXPECT_EQ(whole.status().message, QStringLiteral("no"));
}

TEST(SFTPWire, FrameLengthsOutsideTheLimitAreRefused)
{
    // Zero has no room even for a type byte, 16,777,216 is the first length above the limit, and
    // 0xffffffff would be -1 if taken as signed.
    for (const uint32_t length : {0u, 16777216u, 0xffffffffu}) {
        char header[4];
        qToBigEndian(length, header);
        EXPECT_EQ(protocolText([&] { frameLength(header); }), QStringLiteral("Packet of %1 bytes.").arg(length));
    }
    char header[4];
    // 2^24 - 1 is the largest length accepted.
    qToBigEndian(16777215u, header);
    EXPECT_EQ(frameLength(header), 16777215u);
}

} // namespace
