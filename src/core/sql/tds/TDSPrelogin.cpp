/*
 * Settles encryption with the server ahead of the login, then carries TLS records in and out of
 * TDS packets. start() sends the option table built by request(); received() gathers the answer's
 * packets and passes the payload through answer() and parse() to decide(), which picks plain text,
 * TLS or failure. wrapOutgoing() and unwrapIncoming() then add and strip packet headers, each with
 * its own one-way switch to raw bytes, since the two directions change over independently. Only
 * the stored answer is guarded by the lock.
 */
#include "core/sql/tds/TDSPrelogin.h"

#include "core/sql/tds/TDSPacket.h"

#include <QtEndian>

namespace quon {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr quint8 terminator = 0xFF;
constexpr quint8 versionOption = 0x00;
constexpr quint8 encryptionOption = 0x01;
// A TLS record header is a type byte, two version bytes and a big-endian 16-bit length of what
// follows.
constexpr qsizetype tlsHeaderSize = 5;
constexpr char tlsApplicationData = 23;

quint16 bigEndian16(QByteArrayView bytes, qsizetype at)
{
    return qFromBigEndian<quint16>(bytes.data() + at);
}

} // namespace

QByteArray TDSPrelogin::request(TLSMode tls, QByteArrayView clientVersion)
{
    // Every mode but `disable` asks for encryption, `prefer` too; whether plain text is acceptable
    // is left to decide().
    const char encryption = char(tls == TLSMode::disable ? Encryption::notSupported : Encryption::on);
    const QByteArray options[][2] = {
        {QByteArray(1, char(versionOption)), clientVersion.toByteArray()},
        {QByteArray(1, char(encryptionOption)), QByteArray(1, encryption)},
        {QByteArray(1, 0x02), QByteArray(1, 0)}, // no instance name
        {QByteArray(1, 0x03), QByteArray(4, 0)}, // thread id
        {QByteArray(1, 0x04), QByteArray(1, 0)}, // MARS off
    };
    QByteArray table;
    QByteArray data;
    // Offsets count from the start of the payload, so the first data follows five 5-byte entries
    // and the terminator, at 26. With a 6-byte version, the encryption byte is then at 32.
    quint16 offset = std::size(options) * 5 + 1;
    for (const auto& [token, value] : options) {
        char entry[5] = {token[0]};
        qToBigEndian<quint16>(offset, entry + 1);
        qToBigEndian<quint16>(quint16(value.size()), entry + 3);
        table.append(entry, 5);
        data += value;
        offset += quint16(value.size());
    }
    table.append(char(terminator));
    return TDSPacket::split(TDSPacketType::prelogin, QByteArray(table + data), 4096);
}

QMap<quint8, QByteArrayView> TDSPrelogin::parse(QByteArrayView payload)
{
    const auto noTerminator = [] { return SQLError::protocolViolation(u"PRELOGIN answer without a terminator"_s); };
    if (payload.isEmpty())
        throw noTerminator();
    QMap<quint8, QByteArrayView> options;
    // `i` is inside the payload at the top of each round: the empty case is refused above, and the
    // end is checked after every step.
    for (qsizetype i = 0;;) {
        const quint8 token = quint8(payload[i]);
        if (token == terminator)
            return options;
        // A token other than the terminator heads a 5-byte entry: token, offset, length.
        if (payload.size() - i < 5)
            throw SQLError::protocolViolation(u"PRELOGIN option table cut short"_s);
        const qsizetype offset = bigEndian16(payload, i + 1);
        const qsizetype length = bigEndian16(payload, i + 3);
        // Both values are 16-bit and added in a wider type, so the sum cannot wrap. An empty
        // option that points exactly at the end is accepted.
        if (offset + length > payload.size())
            throw SQLError::protocolViolation(u"PRELOGIN option " + QString::number(token) + u" points past the end");
        // The views refer to `payload`, which must outlive the map. A repeated token replaces the
        // earlier one.
        options.insert(token, payload.sliced(offset, length));
        i += 5;
        if (i >= payload.size())
            throw noTerminator();
    }
}

TDSPrelogin::Answer TDSPrelogin::answer(QByteArrayView payload)
{
    const auto options = parse(payload);
    const QByteArrayView encryption = options.value(encryptionOption);
    // A missing option reads as an empty view. The valid values run from 0 to 3 without a gap, so
    // the conversion below gives a named enumerator.
    if (encryption.isEmpty() || quint8(encryption[0]) > quint8(Encryption::required))
        throw SQLError::protocolViolation(u"PRELOGIN answer without a valid ENCRYPTION option"_s);
    Answer out {Encryption(encryption[0]), std::nullopt};
    // A short version leaves the field empty without failing the exchange. The bytes 16, 0, 0x10,
    // 0x00 read as "16.0.4096".
    if (const QByteArrayView version = options.value(versionOption); version.size() >= 4)
        out.version = QString::number(quint8(version[0])) + u'.' + QString::number(quint8(version[1])) + u'.'
            + QString::number(bigEndian16(version, 2));
    return out;
}

PreambleStep TDSPrelogin::decide(Encryption server, TLSMode tls)
{
    if (tls == TLSMode::disable) {
        if (server == Encryption::required)
            return PreambleStep::fail(
                SQLError::connection(u"the server requires encryption; set TLS to \"When offered\" or stricter"_s));
        return PreambleStep::plain();
    }
    switch (server) {
    // The request asked for encryption of the whole session, so this answer is refused in every
    // mode that gets here, `prefer` included.
    case Encryption::off:
        return PreambleStep::fail(SQLError::protocolViolation(u"the server offered encryption for the login only"_s));
    case Encryption::notSupported:
        // Only `prefer` may go on in plain text; the stricter modes fail here, before any login is
        // sent.
        if (tls == TLSMode::prefer)
            return PreambleStep::plain();
        return PreambleStep::fail(
            SQLError::connection(u"the server does not support encryption, and this connection requires it"_s));
    case Encryption::on:
    case Encryption::required:
        break;
    }
    return PreambleStep::tls();
}

QByteArray TDSPreamble::start(TLSMode tls)
{
    static const char clientVersion[] = {1, 0, 0, 0, 0, 0};
    return TDSPrelogin::request(tls, QByteArrayView(clientVersion, sizeof clientVersion));
}

PreambleStep TDSPreamble::received(const QByteArray& bytes, TLSMode tls)
{
    if (bytes.size() > answerLimit)
        return PreambleStep::fail(SQLError::protocolViolation(u"PRELOGIN answer longer than 64 KiB"_s));
    QByteArray payload;
    for (qsizetype at = 0;;) {
        // The type is tested as soon as its byte is there, before the header is complete, so that
        // a different kind of server gives an error at once and not a wait for more bytes.
        if (at < bytes.size() && quint8(bytes[at]) != quint8(TDSPacketType::tabularResult))
            return PreambleStep::fail(SQLError::protocolViolation(
                QString::asprintf("expected a PRELOGIN answer, got packet type 0x%02X", quint8(bytes[at]))
                + u" \u2014 is this SQL Server?"));
        const QByteArrayView rest = QByteArrayView(bytes).sliced(at);
        const auto length = TDSPacket::length(rest);
        if (!length)
            return PreambleStep::needMore();
        // A length under 8 would make the slice below negative.
        if (*length < TDSPacket::headerSize)
            return PreambleStep::fail(
                SQLError::protocolViolation(u"PRELOGIN answer with a packet length of " + QString::number(*length)));
        if (rest.size() < *length)
            return PreambleStep::needMore();
        payload += rest.sliced(TDSPacket::headerSize, *length - TDSPacket::headerSize);
        // The answer may span several packets. The payload is collected anew on each call, so
        // returning for more bytes part way loses nothing.
        if (!(quint8(rest[1]) & TDSPacket::endOfMessage)) {
            at += *length;
            continue;
        }
        // Parsing reports errors by throwing, while the caller of this method expects them as a
        // failed step.
        try {
            const TDSPrelogin::Answer answer = TDSPrelogin::answer(payload);
            {
                const std::lock_guard lock(m_lock);
                m_answer = answer;
            }
            return TDSPrelogin::decide(answer.encryption, tls);
        } catch (const SQLError& error) {
            return PreambleStep::fail(error);
        }
    }
}

QByteArray TDSPreamble::wrapOutgoing(const QByteArray& records)
{
    if (m_outgoingRaw)
        return records;
    if (records.isEmpty())
        return {};
    qsizetype split = records.size();
    // Follows record boundaries across calls, as a call's bytes may end inside a record or its
    // header; the header bytes and the count still due are kept in members.
    for (qsizetype i = 0; i < records.size();) {
        if (m_outgoingRecordLeft > 0) {
            const qint64 step = std::min<qint64>(records.size() - i, m_outgoingRecordLeft);
            i += step;
            m_outgoingRecordLeft -= step;
            continue;
        }
        // Tested only where a record starts, since the same byte value can occur inside a header
        // or body. From this record on, everything goes out without packets.
        if (m_outgoingHeader.isEmpty() && records[i] == tlsApplicationData) {
            m_outgoingRaw = true;
            split = i;
            break;
        }
        m_outgoingHeader.append(records[i++]);
        if (m_outgoingHeader.size() == tlsHeaderSize) {
            // A header of 22, 3, 3, 0, 70 means that the next 70 bytes are body and are passed
            // over.
            m_outgoingRecordLeft = bigEndian16(m_outgoingHeader, 3);
            m_outgoingHeader.clear();
        }
    }
    QByteArray out;
    // When the first record is already application data there is nothing to wrap, and split()
    // would turn the empty piece into a bare header.
    if (split > 0)
        out = TDSPacket::split(TDSPacketType::prelogin, QByteArrayView(records).first(split), 4096);
    out += QByteArrayView(records).sliced(split);
    return out;
}

QByteArray TDSPreamble::unwrapIncoming(QByteArray& received)
{
    if (m_incomingRaw)
        return std::exchange(received, {});
    QByteArray out;
    qsizetype at = 0;
    while (at < received.size()) {
        const quint8 type = quint8(received[at]);
        const auto length = TDSPacket::length(QByteArrayView(received).sliced(at));
        const bool packet = type == quint8(TDSPacketType::tabularResult) || type == quint8(TDSPacketType::prelogin);
        // TLS record types are 20 to 23 and the two packet types 0x04 and 0x12, so the first byte
        // tells them apart. A length too small for a packet header also counts as raw data.
        if (!packet || (length && *length < TDSPacket::headerSize)) {
            // The server has gone over to plain TLS records.
            m_incomingRaw = true;
            out += QByteArrayView(received).sliced(at);
            received.clear();
            return out;
        }
        // An incomplete packet stays in `received`, where the caller must append the following
        // bytes before the next call.
        if (!length || received.size() - at < *length)
            break;
        out += QByteArrayView(received).sliced(at + TDSPacket::headerSize, *length - TDSPacket::headerSize);
        at += *length;
    }
    received.remove(0, at);
    return out;
}

std::optional<TDSPrelogin::Answer> TDSPreamble::answer() const
{
    const std::lock_guard lock(m_lock);
    return m_answer;
}

} // namespace quon
