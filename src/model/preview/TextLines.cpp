/*
 * Finds the line starts of a text in one pass, then maps positions to lines by binary search in
 * that list.
 */
#include "model/preview/TextLines.h"

#include <algorithm>

namespace quon {

bool TextLines::startsLine(QStringView text, qsizetype position)
{
    if (position >= text.size())
        return false;
    const char16_t before = text[position - 1].unicode();
    if (before == u'\r')
        return text[position] != u'\n'; // a CR LF pair ends its line after the LF
    return before == u'\n' || before == 0x85 || before == 0x2028 || before == 0x2029;
}

QList<qsizetype> TextLines::lineStarts(const QString& text)
{
    QList<qsizetype> starts {0};
    // Begins at 1 because startsLine() reads the unit before the position. "a\r\nb" gives 0 and 3.
    for (qsizetype i = 1; i < text.size(); ++i)
        if (startsLine(text, i))
            starts.append(i);
    return starts;
}

qsizetype TextLines::index(qsizetype position, const QList<qsizetype>& starts)
{
    if (starts.size() < 2)
        return 0;
    // With starts 0, 4 and 9, position 4 finds the 9 at index 2, so its line is 1.
    const auto after = std::upper_bound(starts.begin(), starts.end(), position);
    return std::max<qsizetype>(after - starts.begin() - 1, 0);
}

} // namespace quon
