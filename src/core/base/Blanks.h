#pragma once

#include <QStringView>

namespace quon {

// True for the tab and every Unicode space separator; line breaks are not blanks.
bool isBlank(QChar c);

// `text` without the leading and trailing characters that `trimmed` accepts.
template<typename Predicate> QStringView trimming(QStringView text, Predicate trimmed)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && trimmed(text[begin]))
        ++begin;
    while (end > begin && trimmed(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

// `text` without leading and trailing blanks.
QStringView trimmingBlanks(QStringView text);

// `text` without leading and trailing spaces and tabs, and no other characters:
// the trim of tool output and of git's own files.
QStringView trimmingSpacesAndTabs(QStringView text);

} // namespace quon
