/*
 * Checks how TDS type descriptions are read and how the values framed by them become SQLValues,
 * with both given as hex. Each helper first reads a TDSTypeInfo and then lets it read a value from
 * a second reader, and the successful paths insist that the bytes are used up exactly, because a
 * leftover would shift whatever follows in a row. The later tests turn to the failures: error
 * texts for malformed bytes, and requests for more bytes when a chunked value is incomplete.
 */
#include "core/sql/tds/TDSTypes.h"
#include "core/sql/SQLError.h"
#include "support/PrintQString.h"
#include "support/TDSFixtures.h"

#include <gtest/gtest.h>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// The offset check catches a type whose description is read too short or too long, even if its
// fields look right.
TDSTypeInfo typeInfo(const QByteArray& bytes, quint32 userType = 0)
{
    TDSReader reader {bytes, 0};
    const TDSTypeInfo info = TDSTypeInfo::read(reader, userType, true);
    EXPECT_EQ(reader.offset, bytes.size()) << bytes.toHex().constData();
    return info;
}

// The value framed after TYPE_INFO `type`, which must use up `value` exactly.
SQLValue valueOf(const QByteArray& type, const QByteArray& value)
{
    TDSReader reader {value, 0};
    const SQLValue out = typeInfo(type).readValue(reader, true);
    EXPECT_EQ(reader.offset, value.size()) << value.toHex().constData();
    return out;
}

// The error may come from the type as well as from the value, so cases with a bad type leave the
// value empty.
QString failureOf(const QByteArray& type, const QByteArray& value)
{
    try {
        const TDSTypeInfo info = typeInfo(type);
        TDSReader reader {value, 0};
        info.readValue(reader, true);
    } catch (const SQLError& error) {
        return error.message();
    }
    // Matches no expected text, so a case that unexpectedly succeeds fails its comparison.
    return u"(no failure)"_s;
}

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

SQLValue text(const QString& s)
{
    return SQLValue::text(s);
}

} // namespace

// Money is an integer in ten-thousandths, with its high four bytes first: 0x2710 = 10000 reads as
// 1.0000. In a decimal type such as 6a050a02 the bytes after the type are size 5, precision 10 and
// scale 2. Its value has a length, a sign byte with 01 for positive, and a little-endian
// magnitude, so 5 reads as 0.05. A zero with the negative sign must print without a minus.
TEST(TDSTypes, ValuesReadAsTheirText)
{
    // datetime counts days from 1900-01-01 and 1/300 seconds, so 1 and 2 ticks round to .003 and
    // .007. The time with scale 7 holds 10,000,000 units, one second. datetimeoffset stores UTC
    // and then an offset in minutes: 0x014a78 = 84,600 seconds is 23:30 on 1 March, and 60 minutes
    // more make 00:30 on 2 March. The other case goes back over midnight into 29 February.
    struct Case {
        const char* type;
        // The (max) types start with an 8-byte total, where ff throughout means NULL and fe
        // followed by ff, as the bytes stand, means an unknown total. Then come chunks with 4-byte
        // lengths up to one of length 0. In the GUID, the first three groups are little-endian and
        // the rest are in byte order.
        const char* value;
        // The comparison covers the kind too: NULL, an empty binary and an empty text are
        // different values.
        SQLValue expected;
    } cases[] = {
        {"2601", "01ff", SQLValue::integer(255)},
        {"34", "ffff", SQLValue::integer(-1)},
        {"7f", "feffffffffffffff", SQLValue::integer(-2)},
        {"2608", "00", SQLValue()},
        {"6801", "0102", SQLValue::boolean(true)},
        {"3e", "000000000000f03f", SQLValue::real(1.0)},
        {"6d04", "040000c03f", SQLValue::real(1.5)},
        {"3c", "0000000010270000", text(u"1.0000"_s)},
        {"7a", "ffffffff", text(u"-0.0001"_s)},
        {"6e08", "080000000010270000", text(u"1.0000"_s)},
        {"6a050a02", "050105000000", text(u"0.05"_s)},
        {"6a050a02", "050000000000", text(u"0.00"_s)},
        {"6c110002",
            "11"
            "01"
            "ffffffffffffffffffffffffffffffff",
            text(u"3402823669209384634633746074317682114.55"_s)},
        // Digits past 64 bits whose lower pieces start with zeros.
        {"6c112600",
            "11"
            "00"
            "0000000040228a097ac4865aa84c3b4b",
            text(u"-100000000000000000000000000000000000000"_s)},
        {"6a091302", "09010000e8890423c78a", text(u"100000000000000000.00"_s)},
        {"3d", "0000000000000000", text(u"1900-01-01 00:00:00.000"_s)},
        {"3d", "0000000001000000", text(u"1900-01-01 00:00:00.003"_s)},
        {"3d", "0000000002000000", text(u"1900-01-01 00:00:00.007"_s)},
        {"3d", "ffffffff00000000", text(u"1899-12-31 00:00:00.000"_s)},
        {"3a", "01003d00", text(u"1900-01-02 01:01:00"_s)},
        {"28", "03000000", text(u"0001-01-01"_s)},
        {"2907", "058096980000", text(u"00:00:01.0000000"_s)},
        {"2a00",
            "06"
            "000000"
            "81460b",
            text(u"2024-03-01 00:00:00"_s)},
        {"2b00",
            "08"
            "784a01"
            "81460b"
            "3c00",
            text(u"2024-03-02 00:30:00 +01:00"_s)},
        {"2b00",
            "08"
            "080700"
            "81460b"
            "c4ff",
            text(u"2024-02-29 23:30:00 -01:00"_s)},
        {"2410", "10000102030405060708090a0b0c0d0e0f", text(u"03020100-0504-0706-0809-0A0B0C0D0E0F"_s)},
        {"e7ffff0904d00034",
            "feffffffffffffff"
            "0400000041004200"
            "020000004300"
            "00000000",
            text(u"ABC"_s)},
        {"e7ffff0904d00034", "ffffffffffffffff", SQLValue()},
        {"a7ffff0904d00034",
            "0500000000000000"
            "03000000616263"
            "020000006465"
            "00000000",
            text(u"abcde"_s)},
        {"a70a00190400d000", "0200c0e0", text(u"\u0410\u0430"_s)}, // Russian: code page 1251
        {"af0a00090400d034", "020080e9", text(u"\u20AC\u00E9"_s)}, // sort 52, 1252
        {"af0a00090400d01f", "0200b0c9", text(u"\u2591\u2554"_s)}, // sort 31: 437
        {"af0a0009040004"
         "00",
            "0200c3a9", text(u"\u00E9"_s)}, // UTF-8 flag
        {"a5ffff",
            "0000000000000000"
            "00000000",
            SQLValue::bytes({})},
        {"adff00", "02000102", SQLValue::bytes(hex("0102"))},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(valueOf(hex(c.type), hex(c.value)), c.expected) << c.type << " " << c.value;
    }
}

TEST(TDSTypes, TextPointerValues)
{
    const QByteArray type = hex("23ffffff7f0904d00034") + char(0); // text, no table name parts
    EXPECT_EQ(valueOf(type, hex("00")), SQLValue());
    // A pointer length of 16, the pointer, and an 8-byte timestamp stand before the 4-byte data
    // length. A pointer length of 0 means NULL, whereas a data length of 0 after a pointer means
    // empty text.
    const QByteArray pointer = hex("10") + QByteArray(16, 'p') + QByteArray(8, 't');
    EXPECT_EQ(valueOf(type, pointer + hex("00000000")), text({}));
    EXPECT_EQ(valueOf(type, pointer + hex("020000006869")), text(u"hi"_s));
}

TEST(TDSTypes, VariantsShowTheirBaseValueAsText)
{
    // A variant value is a 4-byte length, the base type, a count of property bytes, the properties
    // and the data. The int case adds up to 1 + 1 + 0 + 4 = 6, the nvarchar case to 1 + 1 + 7 + 2
    // = 11.
    const QByteArray type = hex("6200010000");
    struct Case {
        const char* value;
        // The placeholder stands in when the base value cannot be read: a nullable int as base
        // type, a variant of one byte, or a time scale of 9. valueOf() still requires the whole
        // variant to be consumed, so the rest of the row stays readable.
        SQLValue expected;
    } cases[] = {
        {"06000000"
         "3800"
         "07000000",
            text(u"7"_s)},
        {"0b000000"
         "e707"
         "0904d00034"
         "0800"
         "4100",
            text(u"A"_s)},
        {"07000000"
         "2601"
         "0000000000",
            text(u"<sql_variant>"_s)},
        {"01000000"
         "38",
            text(u"<sql_variant>"_s)},
        {"05000000"
         "2a01"
         "09"
         "0000",
            text(u"<sql_variant>"_s)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(valueOf(type, hex(c.value)), c.expected) << c.value;
    // Five property bytes are announced and one is left, so here the framing itself is wrong and
    // the value fails instead of showing the placeholder.
    EXPECT_EQ(failureOf(type,
                  hex("03000000"
                      "3805"
                      "00")),
        u"sql_variant shorter than its properties"_s);
}

TEST(TDSTypes, MalformedTypesAndValuesFail)
{
    struct Case {
        const char* type;
        const char* value;
        // Several cases sit one step past a bound: time scale 8 with 7 the largest, decimal scale
        // 39 with 38 the largest, and 0x015180 = 86,400 seconds, where a day ends at 86,399. The
        // two PLP cases end properly with a zero chunk, so only the comparison with the announced
        // total can find them wrong.
        QString failure;
    } cases[] = {
        {"99", "", u"unknown TDS data type 0x99"_s},
        {"2908", "", u"time scale 8"_s},
        {"2603", "03010203", u"int value of 3 bytes"_s},
        {"6a060a02", "06010000000000", u"decimal value of 6 bytes"_s},
        {"6a05ff27", "050100000000", u"decimal value of 5 bytes"_s}, // scale 39
        {"2900", "03805101", u"time value of 3 bytes"_s}, // 86400 seconds
        {"a5ffff",
            "0a00000000000000"
            "050000000102030405"
            "00000000",
            u"PLP value of 5 bytes announced as 10"_s},
        {"a5ffff",
            "ffffff7f00000000"
            "050000000102030405"
            "00000000",
            u"PLP value of 5 bytes announced as 2147483647"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(failureOf(hex(c.type), hex(c.value)), c.failure) << c.type << " " << c.value;
}

TEST(TDSTypes, PLPReservesNothingBeforeItsChunksAreIn)
{
    struct Case {
        const char* name;
        QByteArray value;
        // The first case wants 8 + 4 + 5 = 17: the total, the chunk length and the chunk. The last
        // has used 8 + 5 + 5 = 18 bytes and wants the next chunk's 4-byte length, hence 22. The
        // chunk of 0xFFFFFFFF is added in 64 bits, because in 32 bits 12 more would wrap round to
        // 11.
        qint64 upTo;
    } cases[] = {
        // A total of 2 GiB - 1 in 5 bytes: waits for the first chunk's length, allocates nothing.
        {"huge total",
            hex("ffffff7f00000000"
                "05000000"
                "4142"),
            17},
        {"chunk of 0xFFFFFFFF",
            hex("feffffffffffffff"
                "ffffffff"
                "00"),
            12 + 0xFFFFFFFFLL},
        {"chunks without end",
            hex("feffffffffffffff"
                "0100000041"
                "0100000042"),
            22},
    };
    // Reading the type does not change from case to case, so one description serves them all.
    const TDSTypeInfo varbinaryMax = typeInfo(tds::varbinaryMax());
    for (const Case& c : cases) {
        TDSReader reader {c.value, 0};
        try {
            varbinaryMax.readValue(reader, true);
            ADD_FAILURE() << c.name;
        } catch (const TDSNeedMore& more) {
            EXPECT_EQ(more.upTo, c.upTo) << c.name;
            EXPECT_EQ(reader.offset, 0) << c.name; // the value is read again from its start
        }
    }
}

TEST(TDSTypes, TypeNames)
{
    struct Case {
        const char* type;
        // Tells timestamp from binary, which share the type bytes ad0800; 80 marks a timestamp.
        quint32 userType;
        // For the nullable families the size picks the name: 0x26 is tinyint, smallint, int or
        // bigint for 1, 2, 4 or 8 bytes.
        QString name;
    } cases[] = {
        {"2601", 0, u"tinyint"_s},
        {"2602", 0, u"smallint"_s},
        {"2604", 0, u"int"_s},
        {"2608", 0, u"bigint"_s},
        {"6d04", 0, u"real"_s},
        {"6e04", 0, u"smallmoney"_s},
        {"6f04", 0, u"smalldatetime"_s},
        {"ad0800", 80, u"timestamp"_s},
        {"ad0800", 0, u"binary"_s},
        {"f0ffff"
         "026462"
         "03646206"
         "0467656f6d"
         "0000",
            0, u"geom"_s},
        {"f100", 0, u"xml"_s},
    };
    for (const Case& c : cases) {
        QByteArray bytes = hex(c.type);
        // The hex in the table only selects this branch; the bytes actually read are built here.
        // The type's own name is the third part, after the database and the schema, and the last
        // part is left empty.
        if (QByteArray(c.type).startsWith("f0")) // udt: the names are UCS-2
            bytes = hex("f0ffff") + tds::bVarchar(u"db"_s) + tds::bVarchar(u"dbo"_s) + tds::bVarchar(u"geom"_s)
                + tds::usVarchar({});
        EXPECT_EQ(typeInfo(bytes, c.userType).typeName(), c.name) << c.type;
    }
}
