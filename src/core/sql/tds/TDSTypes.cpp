/*
 * Reads TDS type descriptions and values off the wire and turns the values into SQLValues.
 * TDSTypeInfo::read parses a description, readValue uses it to find where a value ends, and value
 * converts the bytes, mostly through TDSDecode. The bytes of a value don't name their type, so
 * readValue must run on the info read for that column; a sql_variant does carry its type, and
 * variant builds an info from it and calls value again. Dates, times, money and decimals become
 * text built with integer arithmetic, which keeps their digits exact. A value cut short puts the
 * reader back and throws TDSNeedMore; a wrong size throws a SQLError.
 */
#include "core/sql/tds/TDSTypes.h"

#include "core/base/HugePages.h"
#include "core/sql/SQLError.h"

#include <QtEndian>
#include <cstring>

namespace quon {

using namespace Qt::Literals::StringLiterals;

namespace {

// Two totals at the top of the 64-bit range are markers, not lengths: all ones for null, one less
// for a value whose length wasn't known when it was sent.
constexpr quint64 plpNull = ~quint64(0);
constexpr quint64 plpUnknownLength = ~quint64(0) - 1;
// Both day counts start at 0001-01-01 as day 0, the base that civil expects.
constexpr qint64 daysTo1900 = 693595;
constexpr qint64 daysTo1970 = 719162;

// How a value's end is found: no bytes at all, a size fixed by the type, a length in front of 1, 2
// or 4 bytes, chunks, or a text pointer followed by a 4-byte length.
enum class Framing { none, fixed, byteLength, shortLength, plp, textPointer, longLength };

// Guards the cast from a wire byte to TDSType. A type added to the enum has to be listed here too,
// or read rejects it.
bool isKnownType(quint8 byte)
{
    switch (TDSType(byte)) {
    case TDSType::null:
    case TDSType::int1:
    case TDSType::bit:
    case TDSType::int2:
    case TDSType::int4:
    case TDSType::datetime4:
    case TDSType::float4:
    case TDSType::money:
    case TDSType::datetime:
    case TDSType::float8:
    case TDSType::money4:
    case TDSType::int8:
    case TDSType::guid:
    case TDSType::intN:
    case TDSType::bitN:
    case TDSType::decimalN:
    case TDSType::numericN:
    case TDSType::floatN:
    case TDSType::moneyN:
    case TDSType::datetimeN:
    case TDSType::dateN:
    case TDSType::timeN:
    case TDSType::datetime2N:
    case TDSType::datetimeOffsetN:
    case TDSType::legacyChar:
    case TDSType::legacyVarchar:
    case TDSType::legacyBinary:
    case TDSType::legacyVarbinary:
    case TDSType::bigVarbinary:
    case TDSType::bigVarchar:
    case TDSType::bigBinary:
    case TDSType::bigChar:
    case TDSType::nvarchar:
    case TDSType::nchar:
    case TDSType::xml:
    case TDSType::udt:
    case TDSType::text:
    case TDSType::image:
    case TDSType::ntext:
    case TDSType::variant:
        return true;
    }
    return false;
}

// The size of a type whose values have no length of their own.
int sizeOfFixedType(TDSType type)
{
    switch (type) {
    case TDSType::int1:
    case TDSType::bit:
        return 1;
    case TDSType::int2:
        return 2;
    case TDSType::int4:
    case TDSType::datetime4:
    case TDSType::float4:
    case TDSType::money4:
        return 4;
    case TDSType::money:
    case TDSType::datetime:
    case TDSType::float8:
    case TDSType::int8:
        return 8;
    // Zero stands for a type whose values vary in size; framing tells fixed types from the rest by
    // it.
    default:
        return 0;
    }
}

Framing framing(const TDSTypeInfo& info)
{
    switch (info.type) {
    case TDSType::null:
        return Framing::none;
    case TDSType::bigVarbinary:
    case TDSType::bigVarchar:
    case TDSType::nvarchar:
    case TDSType::udt:
        // A declared maximum of 0xFFFF marks the "max" form of these types, sent in chunks. Any
        // other maximum means a 2-byte length in front of each value.
        return info.maxLength == 0xFFFF ? Framing::plp : Framing::shortLength;
    case TDSType::bigBinary:
    case TDSType::bigChar:
    case TDSType::nchar:
        return Framing::shortLength;
    case TDSType::xml:
        return Framing::plp;
    case TDSType::text:
    case TDSType::image:
    case TDSType::ntext:
        return Framing::textPointer;
    case TDSType::variant:
        return Framing::longLength;
    default:
        return sizeOfFixedType(info.type) > 0 ? Framing::fixed : Framing::byteLength;
    }
}

// A value's text of at most 64 units, built in place and made a QString
// once: a million values must not each make a dozen temporary strings.
class ShortText {
public:
    // No bound is checked here, so a caller must know that its longest text fits the 64 units. The
    // longest decimal, a sign, a digit, the point and 38 places, takes 41.
    void put(char16_t unit) { m_units[m_size++] = unit; }
    // `value` in decimal, zero-padded to at least `width` digits (at most 20).
    void number(quint64 value, int width = 1)
    {
        // The largest 64-bit value has 20 digits. They come out lowest first and are put in
        // reverse: 7 with a width of 3 is gathered as 7, 0, 0 and written "007".
        char16_t digits[20];
        int count = 0;
        do {
            digits[count++] = char16_t(u'0' + value % 10);
            value /= 10;
        } while (value != 0);
        while (count < width)
            digits[count++] = u'0';
        while (count > 0)
            put(digits[--count]);
    }
    void signedNumber(qint64 value, int width)
    {
        if (value < 0)
            put(u'-');
        // Negated as unsigned, since the lowest qint64 has no positive counterpart. The width
        // counts digits without the sign: -5 at width 4 is "-0005".
        number(value < 0 ? 0 - quint64(value) : quint64(value), width);
    }
    void put(const char16_t* units, int count)
    {
        for (int i = 0; i < count; ++i)
            put(units[i]);
    }
    QString text() const { return QString(reinterpret_cast<const QChar*>(m_units), m_size); }
    const char16_t* units() const { return m_units; }
    int size() const { return m_size; }

private:
    char16_t m_units[64];
    int m_size = 0;
};

// "hh:mm:ss" of a count of seconds within a day.
void putClock(ShortText& out, qint64 seconds)
{
    out.number(quint64(seconds / 3600), 2);
    out.put(u':');
    out.number(quint64(seconds / 60 % 60), 2);
    out.put(u':');
    out.number(quint64(seconds % 60), 2);
}

struct Civil {
    qint64 year;
    unsigned month;
    unsigned day;
};

// Days since 0001-01-01 to the proleptic Gregorian date (H. Hinnant's days-to-civil).
Civil civil(qint64 daysSince0001)
{
    // Moves day 0 to 1 March of year 0, so that a leap day falls at the end of a counted year. Day
    // 0 of the input becomes z = 306.
    const qint64 z = daysSince0001 - daysTo1970 + 719468;
    // An era is 400 years, 146097 days. The adjustment rounds down for negative z, which plain
    // division would round towards zero.
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const qint64 doe = z - era * 146097;
    const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months are counted from March as 0. For z = 306, yoe is 0 and doy 306, so mp = 1532 / 153 =
    // 10 and the day is 306 - 306 + 1 = 1.
    const qint64 mp = (5 * doy + 2) / 153;
    const auto day = unsigned(doy - (153 * mp + 2) / 5 + 1);
    const auto month = unsigned(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the counted year before, hence the added 1: mp = 10 gives
    // month 1, and year 0 becomes 1, so day 0 is 0001-01-01.
    return {yoe + era * 400 + (month <= 2), month, day};
}

// "yyyy-mm-dd" of days since 0001-01-01.
void putDate(ShortText& out, qint64 days)
{
    const Civil c = civil(days);
    out.signedNumber(c.year, 4);
    out.put(u'-');
    out.number(c.month, 2);
    out.put(u'-');
    out.number(c.day, 2);
}

// The bytes that hold a day's count of units: 8,640,000 at scale 2 fits 3 bytes, 864,000,000 at
// scale 4 fits 4, and scale 7 needs 5. The wire sends no scale with a value, so the decoders check
// its size against this.
int timeLength(int scale)
{
    return scale <= 2 ? 3 : scale <= 4 ? 4 : 5;
}

qint64 power10(int n)
{
    qint64 out = 1;
    while (n-- > 0)
        out *= 10;
    return out;
}

// A scaled time of day: its seconds and the fraction's count in units of 10^-scale.
struct TimeOfDay {
    qint64 seconds;
    quint64 fraction;
    int scale;
};

// None past the day.
std::optional<TimeOfDay> timeOfDay(QByteArrayView bytes, int scale)
{
    // With scale 3, a count of 45296789 splits into 45296 seconds and the fraction 789, which is
    // 12:34:56.789.
    const quint64 count = TDSDecode::unsigned_(bytes);
    const auto unit = quint64(power10(scale));
    if (count / unit > 86399)
        return std::nullopt;
    return TimeOfDay {qint64(count / unit), count % unit, scale};
}

// "hh:mm:ss" with the fraction's digits, if any.
void putTime(ShortText& out, const TimeOfDay& time)
{
    putClock(out, time.seconds);
    if (time.scale > 0) {
        out.put(u'.');
        out.number(time.fraction, time.scale);
    }
}

qint64 days3(QByteArrayView bytes)
{
    return qint64(TDSDecode::unsigned_(bytes.first(3)));
}

// The decimal digits of a little-endian magnitude of at most 16 bytes; "0" for zero.
ShortText magnitudeDigits(QByteArrayView magnitude)
{
    // Sixteen bytes reach 39 digits, past any 64-bit type. The loop starts at the last byte, the
    // most significant one.
    unsigned __int128 value = 0;
    for (qsizetype i = std::min<qsizetype>(magnitude.size(), 16) - 1; i >= 0; --i)
        value = value << 8 | quint8(magnitude[i]);
    // In pieces of 19 digits, each within 64 bits.
    constexpr quint64 piece = 10000000000000000000ULL;
    const auto low = quint64(value % piece);
    const auto middle = quint64(value / piece % piece);
    const auto high = quint64(value / piece / piece);
    ShortText out;
    if (high != 0)
        out.number(high);
    // A piece below the first one written is padded to 19 digits, or its leading zeros would
    // vanish: 10^19 + 5 has middle 1 and low 5, and must not come out as "15".
    if (high != 0 || middle != 0)
        out.number(middle, high != 0 ? 19 : 1);
    out.number(low, high != 0 || middle != 0 ? 19 : 1);
    return out;
}

void readCollation(TDSReader& reader, TDSTypeInfo& info)
{
    info.collation = TDSCollation(reader.take(5));
}

// The table name of a text, ntext or image column, dropped.
void skipTableName(TDSReader& reader)
{
    // The name comes in parts, such as schema and table, each with its own length. They have to be
    // read to reach the column name behind them.
    const quint8 parts = reader.u8();
    for (int i = 0; i < parts; ++i)
        reader.usVarchar();
}

// Doesn't return; it has a SQLValue as its result so that it can stand in a return or a
// conditional expression beside real values.
SQLValue sizeError(const TDSTypeInfo& info, qsizetype count)
{
    throw SQLError::protocolViolation(info.typeName() + u" value of " + QString::number(count) + u" bytes");
}

// The decoders give none for bytes they can't take, be it the size or a time past the day. Both
// end in the size error here.
SQLValue textOr(const TDSTypeInfo& info, QByteArrayView bytes, std::optional<QString>&& text)
{
    if (!text)
        return sizeError(info, bytes.size());
    return SQLValue::text(std::move(*text));
}

} // namespace

TDSCollation::TDSCollation(QByteArrayView bytes)
{
    if (bytes.size() < 4)
        return;
    // The low 20 bits are the locale and the next 8 the flags; the fifth byte is the sort id. 09
    // 04 D0 00 34 reads as 0x00D00409: lcid 0x0409, flags 0x0D, sort id 52. Fewer than four bytes
    // leave the defaults.
    const auto info = qFromLittleEndian<quint32>(bytes.data());
    lcid = info & 0xFFFFF;
    flags = quint8((info >> 20) & 0xFF);
    sortID = bytes.size() > 4 ? quint8(bytes[4]) : 0;
}

// The sort id is looked at first, as those two ranges fix a code page whatever the locale says.
// Otherwise the low 10 bits of the locale, its primary language, decide: 0x0409 gives 0x09, which
// has no case and falls to 1252.
int TDSCollation::codePage() const
{
    if (sortID >= 30 && sortID <= 34)
        return 437;
    if (sortID >= 40 && sortID <= 49)
        return 850;
    switch (lcid & 0x3FF) {
    case 0x01:
    case 0x20:
    case 0x29:
        return 1256;
    case 0x02:
    case 0x19:
    case 0x22:
    case 0x23:
    case 0x2F:
    case 0x3F:
    case 0x44:
    case 0x50:
        return 1251;
    case 0x04: {
        // Chinese is one primary language with two code pages, so the region bits are needed as
        // well: three locales use the traditional 950, the others the simplified 936.
        const quint32 low = lcid & 0xFFFF;
        return low == 0x0404 || low == 0x0C04 || low == 0x1404 ? 950 : 936;
    }
    case 0x05:
    case 0x0E:
    case 0x15:
    case 0x18:
    case 0x1A:
    case 0x1B:
    case 0x1C:
    case 0x24:
        return 1250;
    case 0x08:
        return 1253;
    case 0x0D:
        return 1255;
    case 0x11:
        return 932;
    case 0x12:
        return 949;
    case 0x1E:
        return 874;
    case 0x1F:
    case 0x2C:
    case 0x43:
        return 1254;
    case 0x25:
    case 0x26:
    case 0x27:
        return 1257;
    case 0x2A:
        return 1258;
    default:
        return 1252;
    }
}

QString TDSCollation::decode(QByteArrayView bytes, TDSCodePages* pages) const
{
    // The flag for a UTF-8 collation outranks the code page that the locale would give.
    if (flags & 0x40)
        return QString::fromUtf8(bytes);
    if (pages)
        return pages->decode(codePage(), bytes);
    // Without a shared set of code pages one is made for this call alone, so pass one when
    // decoding many values.
    TDSCodePages once;
    return once.decode(codePage(), bytes);
}

// Consumes exactly the description's bytes, which differ by type; an error here would shift
// everything behind it. It doesn't put the reader back on TDSNeedMore: its caller has to.
TDSTypeInfo TDSTypeInfo::read(TDSReader& reader, quint32 userType, bool inColumnMetadata)
{
    const quint8 byte = reader.u8();
    if (!isKnownType(byte))
        throw SQLError::protocolViolation(QString::asprintf("unknown TDS data type 0x%02X", byte));
    TDSTypeInfo info;
    info.type = TDSType(byte);
    info.userType = userType;
    switch (info.type) {
    case TDSType::guid:
    case TDSType::intN:
    case TDSType::bitN:
    case TDSType::floatN:
    case TDSType::moneyN:
    case TDSType::datetimeN:
    case TDSType::legacyChar:
    case TDSType::legacyVarchar:
    case TDSType::legacyBinary:
    case TDSType::legacyVarbinary:
        info.maxLength = reader.u8();
        break;
    case TDSType::decimalN:
    case TDSType::numericN:
        info.maxLength = reader.u8();
        info.precision = reader.u8();
        info.scale = reader.u8();
        break;
    case TDSType::dateN:
        // A date's description has no length byte, so the size is set here instead of read.
        info.maxLength = 3;
        break;
    case TDSType::timeN:
    case TDSType::datetime2N:
    case TDSType::datetimeOffsetN:
        info.scale = reader.u8();
        // Seven places are the most a time can have. The bound also keeps power10 and the length
        // from timeLength in range.
        if (info.scale >= 8)
            throw SQLError::protocolViolation(u"time scale " + QString::number(info.scale));
        break;
    case TDSType::bigVarbinary:
    case TDSType::bigBinary:
        info.maxLength = reader.u16();
        break;
    case TDSType::bigVarchar:
    case TDSType::bigChar:
    case TDSType::nvarchar:
    case TDSType::nchar:
        info.maxLength = reader.u16();
        // The collation follows the length for all four types, though value uses it just for the
        // two that aren't Unicode.
        readCollation(reader, info);
        break;
    case TDSType::xml:
        // A nonzero byte announces a schema collection, named by database, owner and collection.
        // The names are dropped.
        if (reader.u8() != 0) {
            reader.bVarchar();
            reader.bVarchar();
            reader.usVarchar();
        }
        info.maxLength = 0xFFFF;
        break;
    case TDSType::udt:
        info.maxLength = reader.u16();
        reader.bVarchar();
        reader.bVarchar();
        // Of the four names the third, the type's own, is kept for typeName; the last one has a
        // 2-byte length, unlike the others.
        info.udtName = reader.bVarchar();
        reader.usVarchar();
        break;
    case TDSType::text:
    case TDSType::ntext:
        info.maxLength = reader.u32();
        readCollation(reader, info);
        // The table name is part of the description in column metadata alone. Reading it for a
        // return value would eat into the value.
        if (inColumnMetadata)
            skipTableName(reader);
        break;
    case TDSType::image:
        info.maxLength = reader.u32();
        if (inColumnMetadata)
            skipTableName(reader);
        break;
    case TDSType::variant:
        info.maxLength = reader.u32();
        break;
    default:
        // Fixed types have nothing more on the wire. readValue takes maxLength bytes for them, so
        // it has to be the exact size.
        info.maxLength = sizeOfFixedType(info.type);
        break;
    }
    return info;
}

// Joins a value sent as chunks, each with a 4-byte length, up to a chunk of length 0. None means
// null; an empty array means an empty value, or one that was walked without being kept.
std::optional<QByteArray> TDSTypeInfo::readPLP(TDSReader& reader, bool keep)
{
    const quint64 total = reader.u64();
    if (total == plpNull)
        return std::nullopt;
    // The chunks are walked before anything is reserved: an announced total
    // alone must not size an allocation.
    const qint64 first = reader.offset;
    qint64 sum = 0;
    for (;;) {
        // The closing zero is consumed as well, even for an empty value, so the reader ends behind
        // the value. If a chunk isn't complete yet, skip throws before anything was allocated, and
        // a retry walks from the first chunk again.
        const quint32 chunk = reader.u32();
        if (chunk == 0)
            break;
        reader.skip(chunk);
        sum += chunk;
    }
    // Chunks of 3 and 2 bytes must have been announced as 5, or as of unknown length.
    if (total != plpUnknownLength && total != quint64(sum))
        throw SQLError::protocolViolation(
            u"PLP value of " + QString::number(sum) + u" bytes announced as " + QString::number(total));
    QByteArray out;
    if (!keep)
        return out;
    out.reserve(sum);
    adviseHugePages(out.data(), size_t(sum));
    // A second reader goes over the same chunks from the first one. The walk above reached the
    // terminator, so this pass can't run short.
    TDSReader chunks {reader.bytes, first};
    while (const quint32 chunk = chunks.u32())
        out.append(chunks.take(chunk));
    return out;
}

// Reads one value and leaves the reader behind it. With decode off it still consumes the same
// bytes but returns null, so a null result doesn't show that the column was null.
SQLValue TDSTypeInfo::readValue(TDSReader& reader, bool decode, TDSCodePages* pages) const
{
    const qint64 start = reader.offset;
    try {
        QByteArrayView bytes;
        switch (framing(*this)) {
        case Framing::none:
            return SQLValue();
        case Framing::fixed:
            bytes = reader.take(maxLength);
            break;
        case Framing::byteLength: {
            const quint8 length = reader.u8();
            // Types with a 1-byte length use 0 for null, so they can't express an empty value.
            if (length == 0)
                return SQLValue();
            bytes = reader.take(length);
            break;
        }
        case Framing::shortLength: {
            const quint16 length = reader.u16();
            // Here null has its own marker, and a length of 0 is an empty string or empty bytes.
            if (length == 0xFFFF)
                return SQLValue();
            bytes = reader.take(length);
            break;
        }
        case Framing::longLength: {
            const quint32 length = reader.u32();
            if (length == 0)
                return SQLValue();
            bytes = reader.take(length);
            break;
        }
        case Framing::textPointer: {
            const quint8 pointer = reader.u8();
            if (pointer == 0)
                return SQLValue();
            // The text pointer is followed by an 8-byte timestamp. Neither is of use, but both lie
            // before the value's length; a pointer length of 0 is null and has nothing behind it.
            reader.skip(qint64(pointer) + 8);
            bytes = reader.take(reader.u32());
            break;
        }
        case Framing::plp: {
            std::optional<QByteArray> kept = readPLP(reader, decode);
            // Null and passed-over values end alike. The test has to come before the conversions,
            // which would take the empty array for an empty value.
            if (!kept || !decode)
                return SQLValue();
            // Bytes stay as they were joined: a value of hundreds of MB is not copied again.
            if (type == TDSType::bigVarbinary || type == TDSType::udt)
                return SQLValue::bytes(std::move(*kept));
            return value(*kept, pages);
        }
        }
        return decode ? value(bytes, pages) : SQLValue();
    } catch (const TDSNeedMore&) {
        // The length may have been read already when the bytes run out. Going back to the start
        // lets the value be read again as a whole.
        reader.offset = start;
        throw;
    }
}

// Converts the bytes of one value that isn't null, without its length. The size is checked here or
// in the decoder, since the wire's length need not suit the type.
SQLValue TDSTypeInfo::value(QByteArrayView bytes, TDSCodePages* pages) const
{
    const qsizetype n = bytes.size();
    const auto* b = bytes.data();
    switch (type) {
    case TDSType::null:
        return SQLValue();
    case TDSType::int1:
    case TDSType::int2:
    case TDSType::int4:
    case TDSType::int8:
    case TDSType::intN:
        switch (n) {
        case 1:
            // One byte is unsigned, the wider sizes are signed: FF is 255, but FF FF is -1. The
            // size, not the type, picks the case, as intN covers all four.
            return SQLValue::integer(quint8(b[0]));
        case 2:
            return SQLValue::integer(qFromLittleEndian<qint16>(b));
        case 4:
            return SQLValue::integer(qFromLittleEndian<qint32>(b));
        case 8:
            return SQLValue::integer(qFromLittleEndian<qint64>(b));
        default:
            return sizeError(*this, n);
        }
    case TDSType::bit:
    case TDSType::bitN:
        return n == 1 ? SQLValue::boolean(b[0] != 0) : sizeError(*this, n);
    case TDSType::float4:
    case TDSType::float8:
    case TDSType::floatN:
        if (n == 8)
            return SQLValue::real(qFromLittleEndian<double>(b));
        if (n == 4)
            return SQLValue::real(double(qFromLittleEndian<float>(b)));
        return sizeError(*this, n);
    case TDSType::legacyChar:
    case TDSType::legacyVarchar:
    case TDSType::bigVarchar:
    case TDSType::bigChar:
    case TDSType::text:
        // Without a collation the default one is used, whose zero locale leads to code page 1252.
        return SQLValue::text(collation.value_or(TDSCollation()).decode(bytes, pages));
    case TDSType::nvarchar:
    case TDSType::nchar:
    case TDSType::xml:
    case TDSType::ntext:
        return SQLValue::text(TDSText::ucs2(bytes));
    case TDSType::legacyBinary:
    case TDSType::legacyVarbinary:
    case TDSType::bigVarbinary:
    case TDSType::bigBinary:
    case TDSType::udt:
    case TDSType::image:
        // The view looks into the reader's buffer, so the result takes a copy that outlives it.
        return SQLValue::bytes(bytes.toByteArray());
    case TDSType::money:
    case TDSType::money4:
    case TDSType::moneyN:
        return textOr(*this, bytes, TDSDecode::money(bytes));
    case TDSType::decimalN:
    case TDSType::numericN:
        return textOr(*this, bytes, TDSDecode::decimal(bytes, scale));
    case TDSType::datetime:
    case TDSType::datetime4:
    case TDSType::datetimeN:
        return textOr(*this, bytes, TDSDecode::datetime(bytes));
    case TDSType::dateN:
        // Checked before days3, which takes the first three bytes without looking at the size.
        return n == 3 ? SQLValue::text(TDSDecode::date(days3(bytes))) : sizeError(*this, n);
    case TDSType::timeN:
        return textOr(*this, bytes, TDSDecode::time(bytes, scale));
    case TDSType::datetime2N:
        return textOr(*this, bytes, TDSDecode::datetime2(bytes, scale));
    case TDSType::datetimeOffsetN:
        return textOr(*this, bytes, TDSDecode::datetimeOffset(bytes, scale));
    case TDSType::guid:
        return n == 16 ? SQLValue::text(TDSDecode::guid(bytes)) : sizeError(*this, n);
    case TDSType::variant:
        return TDSDecode::variant(bytes, pages);
    }
    return sizeError(*this, n);
}

// The SQL name of the column's type. The nullable forms share one type byte across sizes, so
// maxLength tells them apart: moneyN of 4 bytes is smallmoney, of 8 money.
QString TDSTypeInfo::typeName() const
{
    switch (type) {
    case TDSType::null:
        return QStringLiteral("null");
    case TDSType::int1:
        return QStringLiteral("tinyint");
    case TDSType::bit:
    case TDSType::bitN:
        return QStringLiteral("bit");
    case TDSType::int2:
        return QStringLiteral("smallint");
    case TDSType::int4:
        return QStringLiteral("int");
    case TDSType::datetime4:
        return QStringLiteral("smalldatetime");
    case TDSType::float4:
        return QStringLiteral("real");
    case TDSType::money:
        return QStringLiteral("money");
    case TDSType::datetime:
        return QStringLiteral("datetime");
    case TDSType::float8:
        return QStringLiteral("float");
    case TDSType::money4:
        return QStringLiteral("smallmoney");
    case TDSType::int8:
        return QStringLiteral("bigint");
    case TDSType::guid:
        return QStringLiteral("uniqueidentifier");
    case TDSType::intN:
        return maxLength == 1 ? QStringLiteral("tinyint")
            : maxLength == 2  ? QStringLiteral("smallint")
            : maxLength == 8  ? QStringLiteral("bigint")
                              : QStringLiteral("int");
    case TDSType::decimalN:
        return QStringLiteral("decimal");
    case TDSType::numericN:
        return QStringLiteral("numeric");
    case TDSType::floatN:
        return maxLength == 4 ? QStringLiteral("real") : QStringLiteral("float");
    case TDSType::moneyN:
        return maxLength == 4 ? QStringLiteral("smallmoney") : QStringLiteral("money");
    case TDSType::datetimeN:
        return maxLength == 4 ? QStringLiteral("smalldatetime") : QStringLiteral("datetime");
    case TDSType::dateN:
        return QStringLiteral("date");
    case TDSType::timeN:
        return QStringLiteral("time");
    case TDSType::datetime2N:
        return QStringLiteral("datetime2");
    case TDSType::datetimeOffsetN:
        return QStringLiteral("datetimeoffset");
    case TDSType::legacyChar:
    case TDSType::bigChar:
        return QStringLiteral("char");
    case TDSType::legacyVarchar:
    case TDSType::bigVarchar:
        return QStringLiteral("varchar");
    case TDSType::legacyBinary:
        return QStringLiteral("binary");
    case TDSType::legacyVarbinary:
    case TDSType::bigVarbinary:
        return QStringLiteral("varbinary");
    case TDSType::bigBinary:
        // A timestamp column arrives as plain binary; the user type alone gives it away.
        return userType == 80 ? QStringLiteral("timestamp") : QStringLiteral("binary");
    case TDSType::nvarchar:
        return QStringLiteral("nvarchar");
    case TDSType::nchar:
        return QStringLiteral("nchar");
    case TDSType::xml:
        return QStringLiteral("xml");
    case TDSType::udt:
        return udtName.value_or(QStringLiteral("udt"));
    case TDSType::text:
        return QStringLiteral("text");
    case TDSType::image:
        return QStringLiteral("image");
    case TDSType::ntext:
        return QStringLiteral("ntext");
    case TDSType::variant:
        return QStringLiteral("sql_variant");
    }
    return {};
}

// Little-endian bytes to a number: 10 27 is 0x2710, or 10000. Empty input gives 0, and bytes past
// the eighth are left out.
quint64 TDSDecode::unsigned_(QByteArrayView bytes)
{
    quint64 out = 0;
    const qsizetype n = std::min<qsizetype>(bytes.size(), 8);
    for (qsizetype i = n - 1; i >= 0; --i)
        out = out << 8 | quint8(bytes[i]);
    return out;
}

std::optional<QString> TDSDecode::money(QByteArrayView bytes)
{
    // Money is a count of ten-thousandths. In the 8-byte form the high half comes first, each half
    // little-endian, so it can't be read as one 64-bit number.
    qint64 count;
    if (bytes.size() == 8)
        count = qint64(
            quint64(qFromLittleEndian<quint32>(bytes.data())) << 32 | qFromLittleEndian<quint32>(bytes.data() + 4));
    else if (bytes.size() == 4)
        count = qFromLittleEndian<qint32>(bytes.data());
    else
        return std::nullopt;
    // The sign is put apart and the magnitude split as unsigned: -12345 gives 1 and 2345, so
    // "-1.2345". The fraction keeps four digits, or 1.0005 would read as "1.5".
    const quint64 magnitude = count < 0 ? 0 - quint64(count) : quint64(count);
    ShortText out;
    if (count < 0)
        out.put(u'-');
    out.number(magnitude / 10000);
    out.put(u'.');
    out.number(magnitude % 10000, 4);
    return out.text();
}

std::optional<QString> TDSDecode::decimal(QByteArrayView bytes, int scale)
{
    const qsizetype n = bytes.size();
    // A sign byte and a magnitude of 4, 8, 12 or 16 bytes. The scale is bounded so that the text
    // fits a ShortText.
    if ((n != 5 && n != 9 && n != 13 && n != 17) || scale > 38)
        return std::nullopt;
    const ShortText digits = magnitudeDigits(bytes.sliced(1));
    const int count = digits.size();
    ShortText out;
    // The sign byte is 0 for a negative value; zero has no sign, whatever it says.
    if (bytes[0] == 0 && !(count == 1 && digits.units()[0] == u'0'))
        out.put(u'-');
    // Too few digits to reach past the point: magnitude 5 at scale 2 has one digit, so one zero is
    // put in between and it reads "0.05".
    if (count <= scale) {
        out.put(u'0');
        out.put(u'.');
        for (int i = count; i < scale; ++i)
            out.put(u'0');
        out.put(digits.units(), count);
    } else {
        // The last `scale` digits go behind the point: 12345 at scale 2 is "123.45". At scale 0 no
        // point is written.
        out.put(digits.units(), count - scale);
        if (scale > 0) {
            out.put(u'.');
            out.put(digits.units() + count - scale, scale);
        }
    }
    return out.text();
}

QString TDSDecode::date(qint64 days)
{
    ShortText out;
    putDate(out, days);
    return out.text();
}

std::optional<QString> TDSDecode::datetime(QByteArrayView bytes)
{
    ShortText out;
    if (bytes.size() == 8) {
        // The day count is signed, so dates before 1900 work: -1 is 1899-12-31.
        putDate(out, qFromLittleEndian<qint32>(bytes.data()) + daysTo1900);
        const quint32 ticks = qFromLittleEndian<quint32>(bytes.data() + 4);
        out.put(u' ');
        putClock(out, ticks / 300);
        out.put(u'.');
        // Ticks are 1/300 second, turned into rounded milliseconds: 1, 2 and 299 ticks give 11 / 3
        // = 3, 21 / 3 = 7 and 2991 / 3 = 997.
        out.number((10 * quint64(ticks % 300) + 1) / 3, 3);
        return out.text();
    }
    if (bytes.size() == 4) {
        // The short form has unsigned days since 1900 and then minutes, not ticks, so its seconds
        // are 00.
        putDate(out, qFromLittleEndian<quint16>(bytes.data()) + daysTo1900);
        out.put(u' ');
        putClock(out, qint64(qFromLittleEndian<quint16>(bytes.data() + 2)) * 60);
        return out.text();
    }
    return std::nullopt;
}

std::optional<QString> TDSDecode::time(QByteArrayView bytes, int scale)
{
    if (bytes.size() != timeLength(scale))
        return std::nullopt;
    const auto t = timeOfDay(bytes, scale);
    if (!t)
        return std::nullopt;
    ShortText out;
    putTime(out, *t);
    return out.text();
}

std::optional<QString> TDSDecode::datetime2(QByteArrayView bytes, int scale)
{
    const int length = timeLength(scale);
    // The time comes first, its size set by the scale, then three bytes of days since 0001-01-01.
    if (bytes.size() != length + 3)
        return std::nullopt;
    const auto t = timeOfDay(bytes.first(length), scale);
    if (!t)
        return std::nullopt;
    ShortText out;
    putDate(out, days3(bytes.sliced(length)));
    out.put(u' ');
    putTime(out, *t);
    return out.text();
}

// The wire holds the time and date in UTC and the offset in minutes behind them. The text shows
// local time, so the offset is added and may move the date.
std::optional<QString> TDSDecode::datetimeOffset(QByteArrayView bytes, int scale)
{
    const int length = timeLength(scale);
    if (bytes.size() != length + 5)
        return std::nullopt;
    auto t = timeOfDay(bytes.first(length), scale);
    if (!t)
        return std::nullopt;
    const qint64 offset = qFromLittleEndian<qint16>(bytes.data() + length + 3);
    const qint64 seconds = t->seconds + offset * 60;
    // Whole days are split off rounding down, so that the time stays within a day. 23:30 at +60 is
    // 88200 seconds: one day on, 00:30. 00:30 at -60 is -1800 seconds: -(88199 / 86400) = -1, a
    // day back, 23:30.
    const qint64 dayShift = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    t->seconds = seconds - dayShift * 86400;
    const qint64 magnitude = std::abs(offset);
    ShortText out;
    putDate(out, days3(bytes.sliced(length)) + dayShift);
    out.put(u' ');
    putTime(out, *t);
    out.put(u' ');
    // The sign is written by itself, as -30 minutes has an hour part of 0 and would lose it:
    // "-00:30".
    out.put(offset < 0 ? u'-' : u'+');
    out.number(quint64(magnitude / 60), 2);
    out.put(u':');
    out.number(quint64(magnitude % 60), 2);
    return out.text();
}

QString TDSDecode::guid(QByteArrayView bytes)
{
    // The first three groups are little-endian and are turned round, the last two are in plain
    // order; -1 marks a hyphen. Bytes 00 to 0F give 03020100-0504-0706-0809-0A0B0C0D0E0F. The
    // caller has to make sure of the 16 bytes.
    static constexpr int order[] = {3, 2, 1, 0, -1, 5, 4, -1, 7, 6, -1, 8, 9, -1, 10, 11, 12, 13, 14, 15};
    static constexpr char16_t hex[] = u"0123456789ABCDEF";
    ShortText out;
    for (const int i : order) {
        if (i < 0) {
            out.put(u'-');
            continue;
        }
        out.put(hex[quint8(bytes[i]) >> 4]);
        out.put(hex[quint8(bytes[i]) & 0xF]);
    }
    return out.text();
}

// A variant's bytes are a type byte, a count of property bytes, those properties, then the value
// to its end. A type or properties this can't use give the placeholder text instead of an error,
// so that one odd value doesn't fail the whole result.
SQLValue TDSDecode::variant(QByteArrayView bytes, TDSCodePages* pages)
{
    const SQLValue unknown = SQLValue::text(u"<sql_variant>"_s);
    if (bytes.size() < 2 || !isKnownType(quint8(bytes[0])))
        return unknown;
    const qsizetype properties = quint8(bytes[1]);
    // Checked before the two slices below, which need that many bytes to be there.
    if (bytes.size() < 2 + properties)
        throw SQLError::protocolViolation(u"sql_variant shorter than its properties"_s);
    const QByteArrayView props = bytes.sliced(2, properties);
    TDSTypeInfo info;
    info.type = TDSType(bytes[0]);
    switch (info.type) {
    case TDSType::decimalN:
    case TDSType::numericN:
        if (props.size() < 2)
            return unknown;
        info.precision = quint8(props[0]);
        info.scale = quint8(props[1]);
        break;
    case TDSType::timeN:
    case TDSType::datetime2N:
    case TDSType::datetimeOffsetN:
        if (props.size() < 1 || quint8(props[0]) > 7)
            return unknown;
        info.scale = quint8(props[0]);
        break;
    case TDSType::bigVarchar:
    case TDSType::bigChar:
    case TDSType::nvarchar:
    case TDSType::nchar:
        // The collation is the first five property bytes; what follows it isn't needed.
        if (props.size() <= 4)
            return unknown;
        info.collation = TDSCollation(props.first(5));
        break;
    case TDSType::int1:
    case TDSType::bit:
    case TDSType::int2:
    case TDSType::int4:
    case TDSType::datetime4:
    case TDSType::float4:
    case TDSType::money:
    case TDSType::datetime:
    case TDSType::float8:
    case TDSType::money4:
    case TDSType::int8:
    case TDSType::guid:
    case TDSType::dateN:
    case TDSType::bigVarbinary:
    case TDSType::bigBinary:
        // These need nothing from their properties, and the slice for the value passes over any
        // that were sent.
        break;
    default:
        // Known types that have no case above end here, the variant itself among them, so value
        // and variant can't go on calling each other.
        return unknown;
    }
    info.maxLength = sizeOfFixedType(info.type);
    const SQLValue value = info.value(bytes.sliced(2 + properties), pages);
    switch (value.kind()) {
    case SQLValue::Kind::text:
    case SQLValue::Kind::bytes:
    case SQLValue::Kind::null:
        return value;
    default:
        // Numbers and booleans are given as their display text, so a variant comes out as text,
        // bytes or null whatever type each row holds.
        return SQLValue::text(value.display());
    }
}

} // namespace quon
