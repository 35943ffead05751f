#pragma once

#include "syntax/IsCancelled.h"
#include "syntax/Style.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <span>

namespace quon {

// A run of highlighted text, in UTF-16 units.
struct Span {
    qsizetype location = 0;
    qsizetype length = 0;
    Style style = Style::plain;

    bool operator==(const Span&) const = default;
};

// Text and a catalogue language in, coloured spans out, with the embedded languages
// painted over their hosts. Runs on any thread; a call shares only the query cache.
class Highlighter {
public:
    // The spans of `text`, sorted, never overlapping, never plain. Empty when the
    // language has no grammar, and when `isCancelled` said true: it is asked while
    // parsing and querying, between matches and between layers.
    static QList<Span> highlight(const QString& text, const QString& language, const IsCancelled& isCancelled);
    static QList<Span> highlight(const QString& text, const QString& language);

    // The spans of a paint buffer: one style raw value per unit, 0xFF for unpainted.
    static QList<Span> spans(std::span<const std::uint8_t> buffer);
};

} // namespace quon
