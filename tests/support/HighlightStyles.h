#pragma once

#include "syntax/Highlighter.h"

#include <QString>

namespace quon::test {

inline const char* styleName(Style style)
{
    static const char* const names[] = {"plain", "comment", "keyword", "string", "escape", "number", "constant",
        "function", "type", "tag", "attribute", "property", "builtin", "namespace", "label", "operator", "punctuation",
        "heading", "emphasis", "strong", "link", "inserted", "deleted", "changed"};
    return names[static_cast<int>(style)];
}

// The style of the unit at `location`, plain where no span covers it.
inline Style styleAt(const QList<Span>& spans, qsizetype location)
{
    for (const Span& span : spans) {
        if (location >= span.location && location < span.location + span.length)
            return span.style;
    }
    return Style::plain;
}

// The style of the first unit of the `occurrence`th `needle` in `text`.
inline Style styleOf(const QString& text, const QList<Span>& spans, const QString& needle, int occurrence = 0)
{
    qsizetype at = -1;
    for (int i = 0; i <= occurrence; ++i)
        at = text.indexOf(needle, at + 1);
    return at < 0 ? Style::plain : styleAt(spans, at);
}

} // namespace quon::test

namespace quon {
inline void PrintTo(Style style, std::ostream* os)
{
    *os << test::styleName(style);
}
} // namespace quon
