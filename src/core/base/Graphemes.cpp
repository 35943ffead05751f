/*
 * Cuts the text at every grapheme boundary Qt finds, so the pieces joined give the text again;
 * empty text gives an empty list.
 */
#include "core/base/Graphemes.h"

#include <QTextBoundaryFinder>

namespace quon::Graphemes {

QStringList split(const QString& text)
{
    QStringList out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        out.append(text.mid(start, end - start));
        start = end;
    }
    return out;
}

} // namespace quon::Graphemes
