// FreeTDS's tsql against the scripted TDS peer, with TLS and without: the
// peer must look like a SQL Server to a client that is not ours before the
// driver's tests against it count (ctest runs those suites after this one).
#include "support/BuiltProgram.h"
#include "support/PrintQString.h"
#include "support/Shell.h"
#include "support/TDSFixtures.h"
#include "support/TDSPeerProcess.h"
#include "support/TempDir.h"
#include "support/TestCertificates.h"

#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>
#include <optional>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

struct TsqlEncryption {
    const char* name;
    const char* setting; // freetds.conf's `encryption`
    const char* answer; // the peer's ENCRYPTION answer
};

class TDSPeerTsql : public ::testing::TestWithParam<TsqlEncryption> {
protected:
    // The peer answering its one batch with `reply`, and tsql sending it `batch`;
    // tsql's output, both streams.
    QString runTsql(const QString& reply, const QString& batch, const QStringList& peerOptions = {})
    {
        const TestCertificates& certificates = TestCertificates::shared();
        m_peer.emplace(builtProgram(u"tds-peer"_s),
            QStringList {m_dir.file(u"log"_s), u"--reply"_s, reply, u"--encryption"_s,
                QString::fromLatin1(GetParam().answer), u"--certificate"_s, certificates.localhost.certificate,
                u"--key"_s, certificates.localhost.key}
                + peerOptions);
        const QString conf = m_dir.write(u"freetds.conf"_s,
            QStringLiteral("[peer]\n\thost = localhost\n\tport = %1\n\ttds version = 7.4\n"
                           "\tencryption = %2\n\tca file = %3\n")
                .arg(m_peer->port())
                .arg(QString::fromLatin1(GetParam().setting), certificates.caFile)
                .toUtf8());
        const QString input = m_dir.write(u"batch.sql"_s, (batch + u"\ngo\n"_s).toUtf8());
        const ShellResult result = shell(u"FREETDSCONF="_s + shellQuote(conf)
            + u" timeout 60 tsql -S peer -U quon -P 'pa55 w0rd' -o q < "_s + shellQuote(input));
        EXPECT_EQ(result.status, 0) << result.output.toStdString();
        return result.output;
    }

    // What tsql sent, once the peer has ended.
    QByteArray log()
    {
        m_peer->stop();
        QFile log(m_dir.file(u"log"_s));
        EXPECT_TRUE(log.open(QIODevice::ReadOnly));
        return log.readAll();
    }
    QList<tds::Message> received() { return tds::messages(log()); }

    TempDir m_dir;
    std::optional<TDSPeerProcess> m_peer;
};

const TsqlEncryption tsqlEncryptions[] = {{"require", "require", "01"}, {"off", "off", "02"}};
INSTANTIATE_TEST_SUITE_P(Encryptions, TDSPeerTsql, ::testing::ValuesIn(tsqlEncryptions),
    [](const auto& info) { return std::string(info.param.name); });

// A LOGIN7 field: its offset and length (in UTF-16 units) stand at `at`.
QString loginField(const QByteArray& login, int at)
{
    const quint16 offset = qFromLittleEndian<quint16>(login.constData() + at);
    const quint16 length = qFromLittleEndian<quint16>(login.constData() + at + 2);
    return QString(reinterpret_cast<const QChar*>(login.constData() + offset), length);
}

// The password as it travels: each byte's nibbles swapped, then XOR 0xA5.
QString unscrambled(QByteArray bytes)
{
    for (char& byte : bytes) {
        const auto b = quint8(byte ^ 0xA5);
        byte = char(quint8(b << 4 | b >> 4));
    }
    return QString(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2);
}

// The one message of `type` that tsql sent.
QByteArray payloadOf(const QList<tds::Message>& messages, quint8 type)
{
    QByteArray out;
    int found = 0;
    for (const tds::Message& message : messages)
        if (message.type == type) {
            out = message.payload;
            ++found;
        }
    EXPECT_EQ(found, 1) << "messages of type " << int(type);
    return out;
}

TEST_P(TDSPeerTsql, LogsInWithEveryFieldWhereThePeerReadsIt)
{
    runTsql(u"types"_s, u"SELECT 1"_s);
    const QByteArray login = payloadOf(received(), 0x10);
    ASSERT_GE(login.size(), 94);
    EXPECT_EQ(qFromLittleEndian<quint32>(login.constData()), quint32(login.size()));
    EXPECT_EQ(qFromLittleEndian<quint32>(login.constData() + 4), 0x74000004u);
    EXPECT_EQ(loginField(login, 40), u"quon"_s);
    const quint16 passwordAt = qFromLittleEndian<quint16>(login.constData() + 44);
    const quint16 passwordLength = qFromLittleEndian<quint16>(login.constData() + 46);
    EXPECT_EQ(unscrambled(login.mid(passwordAt, passwordLength * 2)), u"pa55 w0rd"_s);
    EXPECT_EQ(loginField(login, 48), u"TSQL"_s);
    EXPECT_EQ(loginField(login, 52), u"peer"_s);
}

// Every type the peer serves, as tsql prints it (its own date format), then a row of NULLs.
TEST_P(TDSPeerTsql, PrintsEveryTypeThePeerServes)
{
    const QString output = runTsql(u"types"_s, u"SELECT * FROM every_type"_s);
    QStringList names;
    for (const tds::TypedValue& typed : tds::everyType())
        names << typed.typeName;
    const QString expected = names.join(u'\t') + u'\n'
        + QStringList {u"1"_s, u"7"_s, u"0"_s, u"1"_s, u"0.05"_s, u"1.0000"_s, u"Mar  1 2024 01:00AM"_s,
            u"Mar  1 2024 12:00AM"_s, u"Mar  1 2024 12:00AM"_s, u"Jan  1 1900 12:00AM"_s,
            u"03020100-0504-0706-0809-0A0B0C0D0E0F"_s, u"hi"_s, u"long text"_s, u"caf\u00e9"_s,
            QString::fromLatin1(QByteArray(100, 'b').toHex()), u"\u0410\u0430"_s, u"hi"_s, u"7"_s, u"NULL"_s}
              .join(u'\t')
        + u'\n' + QStringList(names.size(), u"NULL"_s).join(u'\t') + u'\n';
    EXPECT_EQ(output.mid(output.indexOf(names.first())), expected);
    EXPECT_EQ(payloadOf(received(), 0x01).mid(22), tds::ucs2(u"SELECT * FROM every_type\n"_s));
}

TEST_P(TDSPeerTsql, ShowsTheServersError)
{
    const QString output = runTsql(u"error"_s, u"SELECT * FROM nosuch"_s);
    EXPECT_TRUE(
        output.contains(u"Msg 208 (severity 16, state 1) from peer Line 1:\n\t\"Invalid object name 'nosuch'.\""_s))
        << output.toStdString();
}

// The peer announces 8000 bytes; tsql cuts its batch and the peer its reply at that size.
TEST_P(TDSPeerTsql, TakesThePacketSizeThePeerAnnounces)
{
    const QString batch = u"SELECT * FROM every_type -- "_s + QString(9000, u'x');
    const QString output = runTsql(u"types"_s, batch, {u"--packet-size"_s, u"8000"_s});
    EXPECT_TRUE(output.contains(u"\u0410\u0430\thi\t7\tNULL\n"_s)) << output.toStdString();
    const QByteArray bytes = log();
    QList<int> lengths; // of the batch's packets
    for (qsizetype at = 0; bytes.size() - at >= tds::headerSize;) {
        const int length = qFromBigEndian<quint16>(bytes.constData() + at + 2);
        if (bytes[at] == 0x01)
            lengths << length;
        at += std::max(length, int(tds::headerSize));
    }
    EXPECT_EQ(lengths, (QList<int> {8000, 8000, 2104}));
    EXPECT_EQ(payloadOf(tds::messages(bytes), 0x01).mid(22), tds::ucs2(batch + u'\n'));
}

} // namespace
