/*
 * Turns a dotted capture name into a highlight style by two table searches. `alias` first rewrites
 * the name as a scope name if a row knows it or a dotted prefix of it; `styleForScope` then takes
 * the first row of `scopes` that fits. Both tables are constant, so a result depends on the name
 * alone.
 */
#include "syntax/Style.h"

#include <utility>

namespace quon {

namespace {

// The grammar packages' capture names that mean one of the scope names below.
constexpr std::pair<std::u16string_view, std::u16string_view> aliases[] = {
    {u"number", u"constant.numeric"},
    {u"number.float", u"constant.numeric"},
    {u"float", u"constant.numeric"},
    {u"boolean", u"constant.builtin.boolean"},
    {u"character", u"constant.character"},
    {u"identifier.constant", u"constant"},
    {u"property", u"variable.other.member"},
    {u"property.definition", u"variable.other.member"},
    {u"field", u"variable.other.member"},
    {u"variable.member", u"variable.other.member"},
    {u"parameter", u"variable.parameter"},
    {u"identifier.parameter", u"variable.parameter"},
    {u"method", u"function.method"},
    {u"method.call", u"function.method"},
    // Without these, string.escape would be a string by its prefix.
    {u"string.escape", u"constant.character.escape"},
    {u"escape", u"constant.character.escape"},
    {u"character.escape", u"constant.character.escape"},
    {u"regexp", u"string.regexp"},
    {u"conditional", u"keyword"},
    {u"repeat", u"keyword"},
    {u"include", u"keyword"},
    {u"exception", u"keyword"},
    {u"storageclass", u"keyword"},
    {u"preproc", u"keyword"},
    {u"delimiter", u"punctuation.delimiter"},
    {u"text.title", u"markup.heading"},
    {u"text.literal", u"markup.raw"},
    {u"text.emphasis", u"markup.italic"},
    {u"text.strong", u"markup.bold"},
    {u"text.strike", u"markup.strikethrough"},
    {u"text.uri", u"markup.link.url"},
    {u"text.reference", u"markup.link"},
};

// Tried in this order; a row fits its own name and every name below it.
constexpr std::pair<std::u16string_view, Style> scopes[] = {
    {u"comment", Style::comment},
    {u"string.special.url", Style::link},
    {u"string.regexp", Style::escape},
    {u"string.special", Style::escape},
    {u"string", Style::string},
    {u"constant.character.escape", Style::escape},
    {u"constant.numeric", Style::number},
    {u"constant.builtin", Style::builtin},
    {u"constant", Style::constant},
    {u"keyword.operator", Style::keyword},
    {u"keyword", Style::keyword},
    {u"function.builtin", Style::builtin},
    {u"function.macro", Style::builtin},
    {u"function", Style::function},
    {u"constructor", Style::type},
    {u"type.builtin", Style::builtin},
    {u"type", Style::type},
    {u"tag", Style::tag},
    {u"attribute", Style::attribute},
    {u"variable.builtin", Style::builtin},
    {u"variable.other.member", Style::property},
    {u"variable.parameter", Style::plain},
    {u"variable", Style::plain},
    {u"namespace", Style::namespace_},
    {u"module", Style::namespace_},
    {u"label", Style::label},
    {u"special", Style::builtin},
    {u"operator", Style::operator_},
    {u"punctuation", Style::punctuation},
    {u"markup.heading", Style::heading},
    {u"markup.bold", Style::strong},
    {u"markup.italic", Style::emphasis},
    {u"markup.strikethrough", Style::comment},
    {u"markup.link.url", Style::link},
    {u"markup.link", Style::function},
    {u"markup.raw", Style::string},
    {u"markup.quote", Style::comment},
    {u"markup.list", Style::keyword},
    {u"diff.plus", Style::inserted},
    {u"diff.minus", Style::deleted},
    {u"diff.delta", Style::changed},
    {u"none", Style::plain},
};

// Whether `prefix` is `name` or a dotted prefix of it.
bool fits(std::u16string_view name, std::u16string_view prefix)
{
    // The dot keeps whole words together: "string.special" fits the prefix "string", "strings"
    // does not. The index is in range because a name that starts with the prefix and differs in
    // size is longer.
    return name.starts_with(prefix) && (name.size() == prefix.size() || name[prefix.size()] == u'.');
}

// The longest matching prefix wins, and what follows it is lost: "method.call.async" has no row,
// "method.call" has one, so the result is "function.method".
std::optional<std::u16string_view> alias(std::u16string_view name)
{
    // The whole name first, then ever shorter dotted prefixes of it.
    for (std::u16string_view candidate = name;;) {
        for (const auto& [from, to] : aliases) {
            if (candidate == from)
                return to;
        }
        const auto dot = candidate.rfind(u'.');
        if (dot == std::u16string_view::npos)
            return std::nullopt;
        candidate = candidate.substr(0, dot);
    }
}

} // namespace

std::optional<Style> styleForRawValue(int raw)
{
    // Only the size of `allStyles` is used, so the list has to grow with the enum: with 24
    // entries, 23 gives `changed` and 24 gives none.
    if (raw < 0 || raw >= int(allStyles.size()))
        return std::nullopt;
    return static_cast<Style>(raw);
}

std::optional<Style> styleForScope(QStringView captureName)
{
    std::u16string_view name(reinterpret_cast<const char16_t*>(captureName.utf16()), captureName.size());
    // No row of either table begins with an underscore, so such a name would find nothing below
    // either.
    if (name.starts_with(u'_'))
        return std::nullopt;
    // One rewrite is enough, as the result is looked up in `scopes` and not in `aliases` again:
    // "boolean" becomes "constant.builtin.boolean", which fits "constant.builtin" and gives
    // `builtin`.
    if (auto scope = alias(name))
        name = *scope;
    // The first fit wins, so a narrower row has to stand above the wider one:
    // "string.special.path" passes the "string.special.url" row and stops at "string.special",
    // giving `escape`. Were "string" first, it would give `string`.
    for (const auto& [prefix, style] : scopes) {
        if (fits(name, prefix))
            return style;
    }
    // No style is not the same as `plain`: "variable" and "none" have rows that give `plain`,
    // while a name without a row ends here.
    return std::nullopt;
}

} // namespace quon
