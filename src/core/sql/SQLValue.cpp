/*
 * Reads one result cell as display text, as plain text or as a whole number, and hashes it. Each
 * of these visits the payload with one case per alternative, and they differ on purpose: bytes
 * display as a count, give text when they are UTF-8 and never give a number. Reals share
 * `realText` and `rounded`, so a real looks the same in `display` and `string`, and a numeric text
 * rounds just as a real does.
 */
#include "core/sql/SQLValue.h"

#include <QCoreApplication>
#include <QHashFunctions>
#include <QLocale>
#include <QStringDecoder>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace quon {

namespace {

// The shortest text that reads back as the same double, with ".0" where it
// would otherwise look like an integer.
QString realText(double value)
{
    // NaN and the infinities are settled first, since their names hold neither "." nor "e" and
    // would come out below as "nan.0" and "inf.0".
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    // The shortest form of a double takes at most 24 characters, as in "-2.2250738585072014e-308",
    // so the buffer cannot run out and the error code needs no check.
    char buffer[64];
    const std::to_chars_result written = std::to_chars(std::begin(buffer), std::end(buffer), value);
    QString text = QString::fromLatin1(buffer, written.ptr - buffer);
    // 1.0 is written as "1" and becomes "1.0"; 0.5 and 1e+20 already read as reals and stay as
    // they are.
    if (!text.contains(u'.') && !text.contains(u'e'))
        text += u".0";
    return text;
}

// Rounds half away from zero, 2.5 to 3 and -2.5 to -3. The range is checked before the cast,
// because casting a double that does not fit is undefined; the infinities fail the same check.
std::optional<qint64> rounded(double value)
{
    const double whole = std::round(value);
    // 2^63 is exactly representable; the range is [-2^63, 2^63).
    if (std::isnan(whole) || whole < -9223372036854775808.0 || whole >= 9223372036854775808.0)
        return std::nullopt;
    return static_cast<qint64>(whole);
}

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// An optional sign and ASCII digits only; none on any other character or overflow.
std::optional<qint64> parseInteger(const QByteArray& ascii)
{
    const char* begin = ascii.constData();
    const char* end = begin + ascii.size();
    const char* digits = begin;
    if (digits != end && (*digits == '+' || *digits == '-'))
        ++digits;
    // A sign alone is refused here, and so is "+-5": `digits` has passed only the "+", and "-" is
    // no digit. Past this line `*begin` may be read, as the text is not empty.
    if (digits == end || !std::all_of(digits, end, isAsciiDigit))
        return std::nullopt;
    qint64 value = 0;
    // from_chars reads a "-" itself but not a "+".
    const std::from_chars_result read = std::from_chars(*begin == '+' ? digits : begin, end, value);
    if (read.ec != std::errc() || read.ptr != end)
        return std::nullopt;
    return value;
}

// Reads the whole of `ascii` or gives none: "1.5 " stops before the space and "1e999" is out of
// range. "inf" and "nan" do parse, and `rounded` then refuses them.
std::optional<double> parseReal(const QByteArray& ascii)
{
    const char* begin = ascii.constData();
    const char* end = begin + ascii.size();
    // from_chars takes no "+", so one is skipped, but not before a second sign: "+-1.5" keeps its
    // "+" and fails instead of being read as -1.5.
    if (begin != end && *begin == '+' && begin + 1 != end && begin[1] != '-' && begin[1] != '+')
        ++begin;
    double value = 0;
    const std::from_chars_result read = std::from_chars(begin, end, value);
    if (read.ec != std::errc() || read.ptr != end)
        return std::nullopt;
    return value;
}

std::optional<qint64> textNumber(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    // Digits of other scripts are not numbers here; neither is an inner NUL.
    for (QChar c : text) {
        if (c.unicode() == 0 || c.unicode() > 0x7F)
            return std::nullopt;
    }
    const QByteArray ascii = text.toLatin1();
    // Integers go first because a double holds only 53 bits: 9007199254740993 would come back as
    // 9007199254740992. "12.5" fails here, parses as a real and gives 13; "9223372036854775808"
    // overflows here and is then refused by `rounded`.
    if (std::optional<qint64> integer = parseInteger(ascii))
        return integer;
    if (std::optional<double> real = parseReal(ascii))
        return rounded(*real);
    return std::nullopt;
}

// ConvertInitialBom keeps a leading EF BB BF as U+FEFF, where the decoder would otherwise drop it,
// so the text stands for every byte of the cell.
std::optional<QString> utf8Text(const QByteArray& bytes)
{
    // Stateless: a sequence cut off at the end is an error, not state kept for more input.
    QStringDecoder decoder(
        QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// Joins the lambdas into one overload set for std::visit, which needs the same return type from
// every case; that is why cases returning a bare value or nullopt spell theirs out.
template<class... Cases> struct Visitor : Cases... {
    using Cases::operator()...;
};
// Spelled out for compilers without deduction for aggregates (clang before 17).
template<class... Cases> Visitor(Cases...) -> Visitor<Cases...>;

} // namespace

// Not reversible: a text cell holding "NULL" displays just like a null one, so tell them apart by
// `isNull` or `string`. Only the byte count follows the user's locale.
QString SQLValue::display() const
{
    return std::visit(Visitor {
                          [](Null) { return QStringLiteral("NULL"); },
                          [](qint64 value) { return QString::number(value); },
                          [](double value) { return realText(value); },
                          [](const QString& value) { return value; },
                          [](const QByteArray& value) {
                              //: A binary cell of a query result; %1 is its byte count.
                              return QCoreApplication::translate("SQLValue", "<%1 bytes>")
                                  .arg(QLocale().toString(qint64(value.size())));
                          },
                          [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); },
                      },
        m_payload);
}

std::optional<QString> SQLValue::string() const
{
    return std::visit(
        Visitor {
            [](Null) -> std::optional<QString> { return std::nullopt; },
            [](qint64 value) -> std::optional<QString> { return QString::number(value); },
            [](double value) -> std::optional<QString> { return realText(value); },
            [](const QString& value) -> std::optional<QString> { return value; },
            [](const QByteArray& value) { return utf8Text(value); },
            [](bool value) -> std::optional<QString> { return value ? QStringLiteral("1") : QStringLiteral("0"); },
        },
        m_payload);
}

// Bytes give none even when they spell a number: the bytes "42" have a `string` but no `int64`,
// while the text "42" has both.
std::optional<qint64> SQLValue::int64() const
{
    return std::visit(Visitor {
                          [](Null) -> std::optional<qint64> { return std::nullopt; },
                          [](qint64 value) -> std::optional<qint64> { return value; },
                          [](double value) { return rounded(value); },
                          [](const QString& value) { return textNumber(value); },
                          [](const QByteArray&) -> std::optional<qint64> { return std::nullopt; },
                          [](bool value) -> std::optional<qint64> { return value ? 1 : 0; },
                      },
        m_payload);
}

size_t qHash(const SQLValue& value, size_t seed) noexcept
{
    const size_t payload = std::visit(Visitor {
                                          [](SQLValue::Null) -> size_t { return 0; },
                                          [](qint64 v) { return ::qHash(v); },
                                          // Both zeros are equal, so they hash alike.
                                          [](double v) { return ::qHash(v == 0 ? 0.0 : v); },
                                          [](const QString& v) { return ::qHash(v); },
                                          [](const QByteArray& v) { return ::qHash(v); },
                                          [](bool v) { return ::qHash(v); },
                                      },
        value.payload());
    // The kind is mixed in because equality tells the alternatives apart: integer 1 and the flag
    // true are different values and should not share a hash by design.
    return qHashMulti(seed, static_cast<int>(value.kind()), payload);
}

} // namespace quon
