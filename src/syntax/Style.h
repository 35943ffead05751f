#pragma once

#include <QHashFunctions>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>

namespace quon {

// The highlight class of a span of text; `plain` is text without a highlight. The
// raw values are the bytes of the highlighter's paint buffer.
enum class Style : std::uint8_t {
    plain,
    comment,
    keyword,
    string,
    escape,
    number,
    constant,
    function,
    type,
    tag,
    attribute,
    property,
    builtin,
    namespace_,
    label,
    operator_,
    punctuation,
    heading,
    emphasis,
    strong,
    link,
    inserted,
    deleted,
    changed,
};

inline constexpr std::array<Style, 24> allStyles {Style::plain, Style::comment, Style::keyword, Style::string,
    Style::escape, Style::number, Style::constant, Style::function, Style::type, Style::tag, Style::attribute,
    Style::property, Style::builtin, Style::namespace_, Style::label, Style::operator_, Style::punctuation,
    Style::heading, Style::emphasis, Style::strong, Style::link, Style::inserted, Style::deleted, Style::changed};

// The style of a raw value; none from 24 on.
std::optional<Style> styleForRawValue(int raw);

// The style a query capture name paints, or none: the grammar packages' own names
// are first read as the scope names they stand for.
std::optional<Style> styleForScope(QStringView captureName);

inline size_t qHash(Style style, size_t seed = 0)
{
    return ::qHash(static_cast<int>(style), seed);
}

} // namespace quon
