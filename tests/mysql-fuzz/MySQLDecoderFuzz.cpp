// Feeds a server's packets, random and mutated, to every decoder of the MySQL
// driver, whole and cut at a random point. AddressSanitizer turns a read past
// a payload into a crash; a decoder may only return or throw SQLError.
#include "core/sql/SQLError.h"
#include "core/sql/mysql/MySQLColumn.h"
#include "core/sql/mysql/MySQLGreeting.h"
#include "core/sql/mysql/MySQLPacket.h"
#include "core/sql/mysql/MySQLPreamble.h"
#include "core/sql/mysql/MySQLPublicKey.h"
#include "support/FuzzLoop.h"
#include "support/MySQLPayloads.h"

#include <cstdio>
#include <random>
#include <vector>

using namespace quon;

namespace {

// Nearly valid starting points let mutations get past a decoder's first checks. The greeting
// appears both framed as a packet and bare, since splitPacket reads frames and the parsers read
// payloads.
std::vector<QByteArray> seeds()
{
    // Literals with a zero byte inside are given their length, because without it QByteArray would
    // stop at the first zero.
    const QByteArray greeting = QByteArray(1, '\x0a') + "10.11.5-MariaDB" + '\0' + QByteArray("\x07\0\0\0", 4)
        + "abcdefgh" + '\0' + QByteArray("\xff\xf7\x2d\x02\x00\xff\x81\x15", 8) + QByteArray(10, '\0') + "ijklmnopqrst"
        + '\0' + "mysql_native_password" + '\0';
    const QByteArray column = test::columnPayload(test::lenencString("name"), 45, 11, 3, 0x20);
    // The row holds a short value, a NULL marker, a value of 300 bytes, which needs a longer
    // length prefix than one byte, and last a prefix claiming 2^63 bytes, which no payload holds
    // and which turns negative as a signed number.
    const QByteArray row = test::lenencString("12") + QByteArray(1, '\xfb') + test::lenencString(QByteArray(300, 'v'))
        + QByteArray("\xfe\x00\x00\x00\x00\x00\x00\x00\x80", 9);
    const QByteArray key = "-----BEGIN PUBLIC KEY-----\nMA0GCSqGSIb3DQEBAQUAAwIAAA==\r\n-----END PUBLIC KEY-----\n";
    quint8 sequence = 0;
    return {
        MySQLFraming::packets(greeting, sequence),
        greeting,
        QByteArray("\x00\x01\x02\x08\x00\x01\x00Rows matched", 19),
        QByteArray("\xff\x15\x04#28000Access denied", 22),
        column,
        row,
        key,
        QByteArray::fromHex("30820122300d06092a864886f70d01010105000382010f00"),
    };
}

QByteArray mutate(QByteArray bytes, std::mt19937& random)
{
    // These are markers and length prefixes the decoders branch on, which random bytes would
    // seldom form. The list is static so that it is built once, not on every mutation.
    static const std::vector<QByteArray> pieces = {QByteArray(1, '\xfb'), QByteArray(1, '\xfc'),
        QByteArray("\xfd\xff\xff", 3), QByteArray("\xfe\xff\xff\xff\xff\xff\xff\xff\x7f", 9), QByteArray(1, '\xff'),
        QByteArray(1, '\0'), QByteArray("\xff\xff\xff", 3), "#", "-----", "\r\n", QByteArray::fromHex("3084")};
    return test::mutateWithPieces(std::move(bytes), random, pieces);
}

// Only SQLError is swallowed; another exception goes on to the caller. Each decoder gets its own
// call, so a refusal by one does not keep the next from seeing the bytes.
template<typename F> void tolerating(F decode)
{
    try {
        decode();
    } catch (const SQLError&) {
    }
}

void decodeAll(QByteArrayView bytes)
{
    tolerating([&] { MySQLFraming::splitPacket(bytes); });
    tolerating([&] { MySQLGreeting::parse(bytes); });
    tolerating([&] { MySQLOK::parse(bytes); });
    // The parsed error is converted as well, so its fields are used and not just read.
    tolerating([&] { MySQLServerError::parse(bytes).asSQLError(); });
    tolerating([&] {
        const MySQLColumnDefinition column = MySQLColumnDefinition::parse(bytes);
        column.typeName();
    });
    tolerating([&] {
        // A row of values of every kind of column, each from the same payload.
        MySQLReader reader(bytes);
        SQLRows rows(1);
        // One reader serves all the columns, so each takes the next value until the payload gives
        // out and a throw ends the loop. The numbers vary with the type: 253 gets 63 and 1, 252
        // gets 45 and 0.
        for (int type : {1, 4, 8, 16, 246, 252, 253, 254, 255}) {
            const MySQLColumnDefinition column {{}, quint16(type % 2 ? 63 : 45), quint32(type % 3), quint8(type), 0x20};
            column.addValue(rows, reader.lenencBytesOrNull());
            // Reads back the value just added, so its stored form is exercised too.
            rows.at(rows.size() - 1, 0);
        }
    });
    tolerating([&] { MySQLPublicKey::fromPEM(bytes); });
    tolerating([&] { MySQLPublicKey::unwrapSPKI(bytes); });
    // This call stands outside tolerating, so an SQLError thrown by received is not swallowed
    // here.
    for (const TLSMode tls : {TLSMode::disable, TLSMode::prefer}) {
        MySQLPreamble preamble(QStringLiteral("db"));
        preamble.received(bytes.toByteArray(), tls);
    }
}

void feed(const QByteArray& input, std::mt19937& random)
{
    decodeAll(test::ExactBytes(input).view());
    // The cut may fall at either end: 10 bytes give 0 to 10. The head is a payload that breaks
    // off, the tail one that begins in the middle.
    const qsizetype cut = input.isEmpty() ? 0 : qsizetype(random() % uint32_t(input.size() + 1));
    decodeAll(test::ExactBytes(input.left(cut)).view());
    decodeAll(test::ExactBytes(input.mid(cut)).view());
}

} // namespace

int main(int argc, char** argv)
{
    const long long runs = test::fuzzFor(test::fuzzArguments(argc, argv, 20261218), seeds(), 512, mutate, feed);
    std::printf("fuzz-mysql-decoders: %lld payloads met without a fault\n", runs);
    return 0;
}
