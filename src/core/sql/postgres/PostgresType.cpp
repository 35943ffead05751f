/*
 * Maps PostgreSQL type OIDs to names and turns column values in text format into typed ones. `add`
 * is the way in: it picks a parser by OID and stores the parsed value, or the original text when
 * the type has no parser or the parser refuses the input. The parsers are strict for that reason:
 * each must consume its whole input or return none, so a value is never shown half read.
 */
#include "core/sql/postgres/PostgresType.h"

#include <QHash>
#include <cctype>
#include <cstdlib>
#include <locale.h>

namespace quon::PostgresType {

namespace {

const QHash<quint32, QString>& names()
{
    // Built on the first call and constant afterwards; the language makes initialization of a
    // local static thread-safe.
    static const QHash<quint32, QString> table = [] {
        static constexpr std::pair<quint32, const char*> pairs[] = {{16, "bool"}, {17, "bytea"}, {18, "char"},
            {19, "name"}, {20, "int8"}, {21, "int2"}, {22, "int2vector"}, {23, "int4"}, {24, "regproc"}, {25, "text"},
            {26, "oid"}, {27, "tid"}, {28, "xid"}, {29, "cid"}, {30, "oidvector"}, {114, "json"}, {142, "xml"},
            {194, "pg_node_tree"}, {199, "_json"}, {600, "point"}, {601, "lseg"}, {602, "path"}, {603, "box"},
            {604, "polygon"}, {628, "line"}, {650, "cidr"}, {651, "_cidr"}, {700, "float4"}, {701, "float8"},
            {705, "unknown"}, {718, "circle"}, {774, "macaddr8"}, {790, "money"}, {829, "macaddr"}, {869, "inet"},
            {1000, "_bool"}, {1001, "_bytea"}, {1002, "_char"}, {1003, "_name"}, {1005, "_int2"}, {1007, "_int4"},
            {1009, "_text"}, {1014, "_bpchar"}, {1015, "_varchar"}, {1016, "_int8"}, {1021, "_float4"},
            {1022, "_float8"}, {1028, "_oid"}, {1033, "aclitem"}, {1034, "_aclitem"}, {1041, "_inet"}, {1042, "bpchar"},
            {1043, "varchar"}, {1082, "date"}, {1083, "time"}, {1114, "timestamp"}, {1115, "_timestamp"},
            {1182, "_date"}, {1183, "_time"}, {1184, "timestamptz"}, {1185, "_timestamptz"}, {1186, "interval"},
            {1187, "_interval"}, {1231, "_numeric"}, {1266, "timetz"}, {1560, "bit"}, {1562, "varbit"},
            {1700, "numeric"}, {2205, "regclass"}, {2206, "regtype"}, {2249, "record"}, {2278, "void"}, {2950, "uuid"},
            {2951, "_uuid"}, {3220, "pg_lsn"}, {3614, "tsvector"}, {3615, "tsquery"}, {3802, "jsonb"}, {3807, "_jsonb"},
            {3904, "int4range"}, {3906, "numrange"}, {3908, "tsrange"}, {3910, "tstzrange"}, {3912, "daterange"},
            {3926, "int8range"}, {4089, "regnamespace"}, {4096, "regrole"}, {4072, "jsonpath"}, {5038, "pg_snapshot"},
            {5069, "xid8"}};
        QHash<quint32, QString> out;
        for (const auto& [oid, text] : pairs)
            out.insert(oid, QString::fromLatin1(text));
        return out;
    }();
    return table;
}

// A decimal signed 64-bit number with an optional sign and nothing else.
std::optional<qint64> wholeNumber(QByteArrayView text)
{
    qsizetype at = 0;
    const bool negative = !text.isEmpty() && text[0] == '-';
    if (!text.isEmpty() && (text[0] == '-' || text[0] == '+'))
        at = 1;
    // Refuses empty input as well as a lone sign.
    if (at == text.size())
        return std::nullopt;
    quint64 magnitude = 0;
    // The negative range reaches one further, to 2^63, so that the smallest qint64 parses.
    const quint64 limit = negative ? quint64(1) << 63 : (quint64(1) << 63) - 1;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c < '0' || c > '9')
            return std::nullopt;
        const quint64 digit = quint64(c - '0');
        // Tests before multiplying, so the magnitude cannot overflow. For 9223372036854775808 the
        // last digit is 8 and the bound (limit - 8) / 10 is 922337203685477579; the magnitude so
        // far ends in 580, so the number is refused. With a minus sign the bound ends in 580 too,
        // and it passes.
        if (magnitude > (limit - digit) / 10)
            return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    // Negates while still unsigned, since 2^63 has no positive qint64 to negate.
    return negative ? qint64(0 - magnitude) : qint64(magnitude);
}

// The text as strtod reads it in the C locale, all of it consumed and no
// leading blank; PostgreSQL writes NaN and Infinity, which it takes too.
std::optional<double> realNumber(QByteArrayView text)
{
    // strtod would skip leading blanks by itself, so they are refused beforehand.
    if (text.isEmpty() || std::isspace(static_cast<unsigned char>(text[0])))
        return std::nullopt;
    // A fixed locale keeps '.' as the decimal point whatever the process locale is; it is made
    // once and kept for the life of the process.
    static const locale_t cLocale = ::newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    // A view need not end in NUL, which strtod relies on to stop.
    const QByteArray terminated = text.toByteArray();
    char* end = nullptr;
    const double value = ::strtod_l(terminated.constData(), &end, cLocale);
    // For "1.5x" strtod stops at the x, short of the end, and the value stays text.
    if (end != terminated.constData() + terminated.size())
        return std::nullopt;
    return value;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

QString name(quint32 oid)
{
    return names().value(oid, QString::number(oid));
}

std::optional<QByteArray> decodeBytea(QByteArrayView bytes)
{
    QByteArray out;
    if (bytes.size() >= 2 && bytes[0] == '\\' && bytes[1] == 'x') {
        // Two digits make a byte and the prefix takes two characters, so a valid length is even;
        // "\x" alone is an empty value.
        if (bytes.size() % 2 != 0)
            return std::nullopt;
        out.resize((bytes.size() - 2) / 2);
        for (qsizetype at = 2, to = 0; at < bytes.size(); at += 2, ++to) {
            const int high = hexDigit(bytes[at]);
            const int low = hexDigit(bytes[at + 1]);
            if (high < 0 || low < 0)
                return std::nullopt;
            // "4f" gives 4 << 4 | 15, which is 79.
            out[to] = char(high << 4 | low);
        }
        return out;
    }
    // Escape form: plain bytes stand for themselves, a doubled backslash for one, and a backslash
    // with three octal digits for any byte.
    out.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        if (bytes[at] != '\\') {
            out.append(bytes[at]);
            continue;
        }
        if (at + 1 < bytes.size() && bytes[at + 1] == '\\') {
            out.append('\\');
            ++at;
            continue;
        }
        if (at + 3 >= bytes.size())
            return std::nullopt;
        const char a = bytes[at + 1], b = bytes[at + 2], c = bytes[at + 3];
        // A first digit of at most 3 keeps the value within a byte: \377 is 255.
        if (a < '0' || a > '3' || b < '0' || b > '7' || c < '0' || c > '7')
            return std::nullopt;
        // \101 gives 1 << 6 | 0 << 3 | 1, which is 65, the letter A.
        out.append(char((a - '0') << 6 | (b - '0') << 3 | (c - '0')));
        // Skips the three digits; the loop's own step passes the backslash.
        at += 3;
    }
    return out;
}

namespace {

// The value of a type read as other than text, or none when it stays text.
std::optional<SQLValue> nonTextValue(QByteArrayView bytes, quint32 oid)
{
    // Types without a case here stay text, among them numeric (1700), whose digits a double could
    // not always hold.
    switch (oid) {
    case 20:
    case 21:
    case 23:
    case 26:
        if (const auto number = wholeNumber(bytes))
            return SQLValue::integer(*number);
        break;
    case 16:
        if (bytes == "t")
            return SQLValue::boolean(true);
        if (bytes == "f")
            return SQLValue::boolean(false);
        break;
    case 17:
        if (auto decoded = decodeBytea(bytes))
            return SQLValue::bytes(std::move(*decoded));
        break;
    case 700:
    case 701:
        if (const auto number = realNumber(bytes))
            return SQLValue::real(*number);
        break;
    default:
        break;
    }
    return std::nullopt;
}

} // namespace

void add(SQLRows& rows, QByteArrayView bytes, quint32 oid)
{
    if (std::optional<SQLValue> value = nonTextValue(bytes, oid))
        rows.add(std::move(*value));
    else
        rows.addUtf8(bytes);
}

} // namespace quon::PostgresType
