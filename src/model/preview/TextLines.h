#pragma once

#include <QList>
#include <QString>

namespace quon {

// Where the lines of a text start. A line ends at LF, CR, CR LF, U+0085, U+2028 or
// U+2029; no line starts after a final break.
class TextLines {
public:
    TextLines() = delete;

    // The starts of the lines of `text`, the first at 0.
    static QList<qsizetype> lineStarts(const QString& text);
    // Whether a line starts at `position` (above 0) of `text`.
    static bool startsLine(QStringView text, qsizetype position);
    // The line that holds `position`: the last start at or before it.
    static qsizetype index(qsizetype position, const QList<qsizetype>& starts);
};

} // namespace quon
