/*
 * Cuts a TDS reply into tokens: parse reads a type byte, and the matching case consumes exactly
 * that token's bytes, so that the reader then stands at the next type byte. Row tokens carry no
 * column types of their own, so row relies on the columns that parse stored from the latest column
 * metadata, which must come first. Tokens whose content isn't needed still have their length
 * worked out and come back as ignored. Running out of bytes surfaces as TDSNeedMore with the
 * reader back at the token's start, while malformed content becomes a SQLError.
 */
#include "core/sql/tds/TDSTokens.h"

#include "core/sql/SQLError.h"

#include <QtEndian>

namespace quon {

using namespace Qt::Literals::StringLiterals;

namespace {

TDSToken token(TDSToken::Kind kind)
{
    TDSToken out;
    out.kind = kind;
    return out;
}

TDSToken ignored(quint8 type)
{
    TDSToken out = token(TDSToken::Kind::ignored);
    out.tokenType = type;
    return out;
}

// Reads a body of its own after a 2-byte length; a field past its end is malformed, not short.
template<typename Read> auto readBody(TDSReader& reader, Read read)
{
    // This take stays outside the try: running short here does mean that more packets are needed,
    // so TDSNeedMore has to reach the caller of parse. Taking the whole body at once also passes
    // over the trailing fields that read leaves alone.
    const quint16 length = reader.u16();
    TDSReader body {reader.take(length), 0};
    try {
        return read(body);
    } catch (const TDSNeedMore&) {
        throw SQLError::protocolViolation(u"token shorter than its fields"_s);
    }
}

} // namespace

QString TDSMessage::code() const
{
    return u"Msg " + QString::number(number) + u", Level " + QString::number(severity) + u", State "
        + QString::number(state) + u", Line " + QString::number(line);
}

// A token is read in full or not at all: the catch at the end puts the offset back on the type
// byte, so a caller can add bytes and call again.
TDSToken TDSTokenParser::parse(TDSReader& reader, bool decodeRows)
{
    const qint64 start = reader.offset;
    try {
        const quint8 type = reader.u8();
        switch (type) {
        case 0x81: {
            TDSToken out = token(TDSToken::Kind::columnMetadata);
            out.columns = columnMetadata(reader);
            // Stored after the whole list was read, so a throw halfway leaves the previous columns
            // in force. Every later row is cut by this list.
            m_columns = out.columns;
            return out;
        }
        case 0xD1:
        case 0xD2: {
            TDSToken out = token(TDSToken::Kind::row);
            out.row = row(reader, type == 0xD2, decodeRows);
            return out;
        }
        case 0xFD:
        case 0xFE:
        case 0xFF: {
            TDSToken out = token(TDSToken::Kind::done);
            // Two bytes of status, two of command and eight of row count.
            reader.need(12);
            out.done.kind = type == 0xFD ? TDSDone::Kind::done
                : type == 0xFE           ? TDSDone::Kind::proc
                                         : TDSDone::Kind::inProc;
            out.done.status = reader.u16();
            out.done.command = reader.u16();
            out.done.rowCount = reader.u64();
            return out;
        }
        case 0xAA:
        case 0xAB: {
            TDSToken out = token(type == 0xAA ? TDSToken::Kind::error : TDSToken::Kind::info);
            out.message = readBody(reader, message);
            return out;
        }
        case 0xE3: {
            TDSToken out = token(TDSToken::Kind::envChange);
            out.envChange = readBody(reader, envChange);
            return out;
        }
        case 0xAD: {
            TDSToken out = token(TDSToken::Kind::loginAck);
            readBody(reader, [&out](TDSReader& body) {
                body.u8(); // interface
                // The version is big-endian, unlike the integers the reader takes.
                out.tdsVersion = qFromBigEndian<quint32>(body.take(4).data());
                out.program = body.bVarchar();
                return 0;
            });
            return out;
        }
        case 0x79: {
            TDSToken out = token(TDSToken::Kind::returnStatus);
            out.returnStatus = reader.i32();
            return out;
        }
        case 0xAC: {
            reader.u16();
            reader.bVarchar();
            reader.u8();
            const quint32 userType = reader.u32();
            reader.u16();
            // An output parameter is laid out like a column with one value. Both are read and
            // dropped, since only its type tells where the token ends; false because no table name
            // follows the type here.
            TDSTypeInfo::read(reader, userType, false).readValue(reader, false);
            return ignored(type);
        }
        case 0xAE:
            // A list of features, each an id byte, a 4-byte length and that much data, closed by
            // the id 0xFF, which has no length.
            while (reader.u8() != 0xFF)
                reader.skip(reader.u32());
            return ignored(type);
        case 0x78:
            reader.skip(4);
            return ignored(type);
        case 0xA4:
        case 0xA5:
        case 0xA9:
        case 0xED:
            reader.skip(reader.u16());
            return ignored(type);
        case 0xA3:
        case 0xE4:
        case 0xEE:
            reader.skip(reader.u32());
            return ignored(type);
        case 0x88:
        case 0xD3:
            throw SQLError::unsupported(u"COMPUTE BY results"_s);
        default:
            return skipUnknown(type, reader);
        }
    } catch (...) {
        reader.offset = start;
        throw;
    }
}

QList<TDSColumn> TDSTokenParser::columnMetadata(TDSReader& reader)
{
    const quint16 count = reader.u16();
    QList<TDSColumn> columns;
    // 0xFFFF means that no metadata was sent, not 65535 columns. The stored columns then become
    // empty.
    if (count == 0xFFFF)
        return columns;
    // No room is reserved from the count alone: the columns must be in the buffer first.
    for (int i = 0; i < count; ++i) {
        const quint32 userType = reader.u32();
        reader.u16(); // flags
        TDSColumn column;
        column.info = TDSTypeInfo::read(reader, userType, true);
        column.name = reader.bVarchar();
        columns.append(std::move(column));
    }
    return columns;
}

TDSMessage TDSTokenParser::message(TDSReader& body)
{
    TDSMessage out;
    out.number = body.i32();
    out.state = body.u8();
    out.severity = body.u8();
    out.text = body.usVarchar();
    out.server = body.bVarchar();
    out.procedure = body.bVarchar();
    out.line = body.i32();
    return out;
}

TDSEnvChange TDSTokenParser::envChange(TDSReader& body)
{
    TDSEnvChange out;
    out.type = body.u8();
    switch (out.type) {
    case 1:
        out.kind = TDSEnvChange::Kind::database;
        out.name = body.bVarchar();
        break;
    case 2:
        out.kind = TDSEnvChange::Kind::language;
        out.name = body.bVarchar();
        break;
    case 4: {
        // The size travels as decimal text, such as "4096". An empty text fails in toInt, though
        // it would pass the digit check.
        const QString text = body.bVarchar();
        bool ok = false;
        const int size = text.toInt(&ok);
        // toInt takes signs and spaces that a size never has.
        const bool digits = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
        if (!ok || !digits || size < 512 || size > 32767)
            throw SQLError::protocolViolation(u"packet size \"" + text + u'"');
        out.kind = TDSEnvChange::Kind::packetSize;
        out.packetSize = size;
        break;
    }
    case 7: {
        const QByteArrayView bytes = body.take(body.u8());
        out.kind = TDSEnvChange::Kind::collation;
        // A shorter or empty value leaves the collation unset; the change is still reported as one
        // of collation.
        if (bytes.size() >= 5)
            out.collation = TDSCollation(bytes);
        break;
    }
    case 8: {
        const quint8 length = body.u8();
        // The length is checked before u64, which takes eight bytes whatever was announced.
        if (length != 8)
            throw SQLError::protocolViolation(u"transaction descriptor of " + QString::number(length) + u" bytes");
        out.kind = TDSEnvChange::Kind::beginTransaction;
        out.descriptor = body.u64();
        break;
    }
    case 9:
    case 10:
    case 17:
        out.kind = TDSEnvChange::Kind::endTransaction;
        break;
    default:
        out.kind = TDSEnvChange::Kind::other;
        break;
    }
    return out;
}

// Reads the values in column order, as nothing in a row separates them: one value read at the
// wrong length would shift all that follow. Without decode the bytes are consumed just the same
// and none is returned.
std::optional<QList<SQLValue>> TDSTokenParser::row(TDSReader& reader, bool nullBitmap, bool decode) const
{
    const qsizetype count = m_columns.size();
    QByteArrayView bitmap;
    if (nullBitmap)
        bitmap = reader.take((count + 7) / 8);
    std::optional<QList<SQLValue>> values;
    if (decode) {
        values.emplace();
        values->reserve(count);
    }
    for (qsizetype i = 0; i < count; ++i) {
        // The lowest bit comes first, so column 9 is bit 1 of byte 1. A column marked here has no
        // bytes in the row at all, not even a length, so readValue must not run for it.
        if (nullBitmap && (quint8(bitmap[i / 8]) >> (i % 8) & 1)) {
            if (values)
                values->append(SQLValue());
            continue;
        }
        SQLValue value = m_columns[i].info.readValue(reader, decode, m_pages);
        if (values)
            values->append(std::move(value));
    }
    return values;
}

TDSToken TDSTokenParser::skipUnknown(quint8 type, TDSReader& reader)
{
    // Bits 4 and 5 of a type byte tell how its length is given, which lets a token of unknown
    // meaning be passed over: 1 is no data, 2 a 2-byte length, 3 a fixed size of 1, 2, 4 or 8
    // bytes from bits 2 and 3. For 0xB4 these are 3 and 1, so 1 << 1 = 2 bytes are skipped. The
    // class 0 gives no length to go by, so reading can't go on.
    switch ((type >> 4) & 0x3) {
    case 0:
        throw SQLError::protocolViolation(QString::asprintf("unknown TDS token 0x%02X", type));
    case 1:
        break;
    case 2:
        reader.skip(reader.u16());
        break;
    default:
        reader.skip(qint64(1) << ((type >> 2) & 0x3));
        break;
    }
    return ignored(type);
}

} // namespace quon
