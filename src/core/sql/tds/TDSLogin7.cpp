#include "core/sql/tds/TDSLogin7.h"

#include "core/sql/SQLError.h"
#include "core/sql/tds/TDSPacket.h"

#include <QDateTime>
#include <QtEndian>
#include <unistd.h>

namespace quon {

namespace {

// 36 bytes of numbers and flags, nine table entries of 4, the 6-byte client id, three empty
// entries of 4 and a final 4-byte length: 36 + 36 + 6 + 12 + 4 = 94. A change to the fixed part
// must change this too, as every offset starts from it.
constexpr int recordFixedSize = 94;
const QString clientLibrary = QStringLiteral("Quondeck");

void appendU16(QByteArray& out, qint64 value)
{
    char bytes[2];
    qToLittleEndian<quint16>(quint16(std::clamp<qint64>(value, 0, 65535)), bytes);
    out.append(bytes, 2);
}

void appendU32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian<quint32>(value, bytes);
    out.append(bytes, 4);
}

} // namespace

QByteArray TDSLogin7::encode() const
{
    const std::pair<const QString*, const char*> limited[] = {{&hostName, "host name"}, {&userName, "user name"},
        {&password, "password"}, {&serverName, "server name"}, {&database, "database name"}};
    for (const auto& [field, name] : limited) {
        if (field->size() > fieldLimit)
            throw SQLError::unsupported(
                QLatin1StringView(name) + u" longer than " + QString::number(fieldLimit) + u" characters");
    }
    // `count` is in UTF-16 units while offsets advance in bytes: "abc" has a count of 3 and 6
    // bytes.
    struct Entry {
        QByteArray bytes;
        qsizetype count;
    };
    const auto text = [](const QString& s) { return Entry {TDSText::ucs2Bytes(s), s.size()}; };
    // The order is that of the table on the wire; the empty sixth entry holds its slot so that the
    // later fields keep their positions.
    const Entry entries[] = {text(hostName), text(userName), Entry {obfuscate(password), password.size()},
        text(appName), text(serverName), Entry {{}, 0}, text(clientLibrary), text(language), text(database)};
    qint64 variable = 0;
    for (const Entry& entry : entries)
        variable += entry.bytes.size();

    QByteArray out;
    out.reserve(recordFixedSize + variable);
    appendU32(out, quint32(recordFixedSize + variable));
    out.append("\x04\x00\x00\x74", 4); // TDS 7.4
    appendU32(out, packetSize);
    out.append("\x00\x00\x00\x01", 4); // client program version
    appendU32(out, clientPID);
    appendU32(out, 0); // connection id
    out.append("\xE0\x02\x00\x00", 4); // option flags 1, 2, type flags, option flags 3
    appendU32(out, quint32(timeZoneMinutes));
    appendU32(out, clientLCID);
    // With the host name "pc", the first entry is offset 94, count 2, and the user name starts at
    // 98.
    qint64 offset = recordFixedSize;
    for (const Entry& entry : entries) {
        appendU16(out, offset);
        appendU16(out, entry.count);
        offset += entry.bytes.size();
    }
    out.append(6, 0); // client id
    for (int i = 0; i < 3; ++i) { // SSPI, attach file, change password
        appendU16(out, offset);
        appendU16(out, 0);
    }
    appendU32(out, 0); // long SSPI length
    for (const Entry& entry : entries)
        out += entry.bytes;
    return out;
}

QByteArray TDSLogin7::obfuscate(QStringView password)
{
    QByteArray out = TDSText::ucs2Bytes(password);
    // Swaps the two halves of each byte, then XORs with 0xA5: 'a' is 0x61, becomes 0x16, then
    // 0xB3; its zero high byte becomes 0xA5.
    for (char& c : out) {
        const auto b = uchar(c);
        c = char(uchar((b << 4) | (b >> 4)) ^ 0xA5);
    }
    return out;
}

QString TDSLogin7::localHostName()
{
    // One byte is held back from gethostname, so the zeroed array stays terminated even when the
    // name is cut.
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return {};
    const QString text = QString::fromUtf8(name, qsizetype(::strnlen(name, sizeof name)));
    const QStringList pieces = text.split(u'.', Qt::SkipEmptyParts);
    return pieces.isEmpty() ? text : pieces.first();
}

qint32 TDSLogin7::localTimeZoneMinutes()
{
    // Seconds to minutes, daylight saving included: 19800 gives 330, and zones west of GMT are
    // negative.
    return QDateTime::currentDateTime().offsetFromUtc() / 60;
}

} // namespace quon
