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
    // How a call spreads a big text over threads: the query walk of a big layer in
    // byte ranges, and the layers embedded in a big text in groups. The spans do not
    // depend on it.
    struct Threads {
        static int available(); // the cores this process may use but one, at most 4

        int count = available();
        qsizetype splitFrom = 256 * 1024; // UTF-16 units of a layer, or of the text
    };

    // The spans of `text`, sorted, never overlapping, never plain. Empty when the
    // language has no grammar (a unified difference is then coloured line by line),
    // and when `isCancelled` said true: it is asked while parsing and querying,
    // between matches and between layers.
    static QList<Span> highlight(const QString& text, const QString& language, const IsCancelled& isCancelled);
    static QList<Span> highlight(const QString& text, const QString& language);
    static QList<Span> highlight(
        const QString& text, const QString& language, const IsCancelled& isCancelled, const Threads& threads);

    // The spans of a paint buffer: one style raw value per unit, 0xFF for unpainted.
    static QList<Span> spans(std::span<const std::uint8_t> buffer);
};

} // namespace quon
