/*
 * Turns the column packets of a text-protocol result set into names and types, and the text of
 * each value into a typed SQLValue. parse() fills one definition per column; addValue() then runs
 * for the values of the kept rows and asks nonTextValue() for a number, a boolean or bytes. What
 * that declines is stored as the text the server sent, so a failed conversion loses nothing.
 */
#include "core/sql/mysql/MySQLColumn.h"

#include "core/sql/mysql/MySQLPacket.h"

#include <charconv>

namespace quon {

namespace {

constexpr quint16 binaryCharset = 63;
constexpr quint16 unsignedFlag = 0x20;
// An ENUM or SET column usually arrives as type 254 with one of these bits set, which is how
// typeName() tells it from a char.
constexpr quint16 enumFlag = 0x100;
constexpr quint16 setFlag = 0x800;

// An optional sign and digits only, within 64 bits.
std::optional<qint64> strictInteger(QByteArrayView text)
{
    if (text.isEmpty())
        return std::nullopt;
    const char* end = text.data() + text.size();
    const char* digits = text.data() + (text[0] == '+' || text[0] == '-' ? 1 : 0);
    // Rules out a lone sign and a doubled one: for "+-5" parsing would start at "-5" and
    // from_chars would accept it.
    if (digits == end || *digits < '0' || *digits > '9')
        return std::nullopt;
    qint64 value = 0;
    // from_chars takes a "-" but not a "+".
    const auto [stop, error] = std::from_chars(text[0] == '+' ? digits : text.data(), end, value);
    // The whole text has to be consumed. "12a" stops at the 'a', and 18446744073709551615, the
    // largest unsigned bigint, is out of range; both give none and stay text.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// from_chars ignores the locale, so the decimal point is '.' whatever the user's settings.
// Trailing characters or a value out of range give none.
std::optional<double> wholeDouble(QByteArrayView text)
{
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.isEmpty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

} // namespace

MySQLColumnDefinition MySQLColumnDefinition::parse(QByteArrayView payload)
{
    MySQLReader reader(payload);
    // Fields are read in wire order, so the catalog, schema, table and original table names have
    // to be consumed to reach the column's own name.
    for (int skipped = 0; skipped < 4; ++skipped)
        reader.lenencBytesOrNull();
    MySQLColumnDefinition column;
    column.name = mysqlText(reader.lenencBytesOrNull().value_or(QByteArrayView()));
    // The original column name and the length of the fixed-size fields are passed over in the same
    // way.
    reader.lenencBytesOrNull();
    reader.lenenc();
    column.characterSet = quint16(reader.uint(2));
    column.length = quint32(reader.uint(4));
    column.type = reader.u8();
    column.flags = quint16(reader.uint(2));
    return column;
}

// A case that breaks can take the unsigned suffix at the end, one that returns cannot: type 3 with
// flag 0x20 gives "int unsigned", type 13 with the same flag stays "year".
QString MySQLColumnDefinition::typeName() const
{
    const bool binary = characterSet == binaryCharset;
    QString name;
    switch (type) {
    case 0:
    case 246:
        name = QStringLiteral("decimal");
        break;
    case 1:
        name = QStringLiteral("tinyint");
        break;
    case 2:
        name = QStringLiteral("smallint");
        break;
    case 3:
        name = QStringLiteral("int");
        break;
    case 4:
        name = QStringLiteral("float");
        break;
    case 5:
        name = QStringLiteral("double");
        break;
    case 6:
        return QStringLiteral("null");
    case 7:
    case 17:
        return QStringLiteral("timestamp");
    case 8:
        name = QStringLiteral("bigint");
        break;
    case 9:
        name = QStringLiteral("mediumint");
        break;
    case 10:
    case 14:
        return QStringLiteral("date");
    case 11:
    case 19:
        return QStringLiteral("time");
    case 12:
    case 18:
        return QStringLiteral("datetime");
    case 13:
        return QStringLiteral("year");
    case 15:
    case 253:
        return binary ? QStringLiteral("varbinary") : QStringLiteral("varchar");
    case 16:
        return QStringLiteral("bit");
    case 245:
        return QStringLiteral("json");
    case 247:
        return QStringLiteral("enum");
    case 248:
        return QStringLiteral("set");
    case 249:
    case 250:
    case 251:
    case 252:
        return binary ? QStringLiteral("blob") : QStringLiteral("text");
    case 254:
        if (flags & enumFlag)
            return QStringLiteral("enum");
        if (flags & setFlag)
            return QStringLiteral("set");
        return binary ? QStringLiteral("binary") : QStringLiteral("char");
    case 255:
        return QStringLiteral("geometry");
    default:
        return u"type " + QString::number(type);
    }
    if (flags & unsignedFlag)
        name += QStringLiteral(" unsigned");
    return name;
}

void MySQLColumnDefinition::addValue(SQLRows& rows, std::optional<QByteArrayView> bytes) const
{
    // A NULL is an absent value, while an empty string is a present one of zero bytes, so the two
    // stay apart.
    if (!bytes)
        rows.addNull();
    else if (std::optional<SQLValue> value = nonTextValue(*bytes))
        rows.add(std::move(*value));
    else
        rows.addUtf8(*bytes);
}

std::optional<SQLValue> MySQLColumnDefinition::nonTextValue(QByteArrayView bytes) const
{
    switch (type) {
    case 1:
    case 2:
    case 3:
    case 8:
    case 9:
    case 13:
        if (const std::optional<qint64> number = strictInteger(bytes))
            return SQLValue::integer(*number);
        break;
    case 4:
    case 5:
        if (const std::optional<double> number = wholeDouble(bytes))
            return SQLValue::real(*number);
        break;
    case 16:
        // A bit value arrives as raw bytes, not digits. One bit wide, it is true when a byte is
        // nonzero; wider columns keep their bytes.
        if (length == 1)
            return SQLValue::boolean(std::any_of(bytes.begin(), bytes.end(), [](char c) { return c != 0; }));
        return SQLValue::bytes(bytes.toByteArray());
    case 15:
    case 249:
    case 250:
    case 251:
    case 252:
    case 253:
    case 254:
        if (characterSet == binaryCharset)
            return SQLValue::bytes(bytes.toByteArray());
        break;
    case 255:
        return SQLValue::bytes(bytes.toByteArray());
    // Decimals, dates, times and json stay text, which keeps a decimal's digits exactly as sent.
    default:
        break;
    }
    return std::nullopt;
}

} // namespace quon
