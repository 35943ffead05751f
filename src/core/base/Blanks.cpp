#include "core/base/Blanks.h"

namespace quon {

bool isBlank(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

namespace {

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

} // namespace

QStringView trimmingBlanks(QStringView text)
{
    return trimming(text, isBlank);
}

QStringView trimmingSpacesAndTabs(QStringView text)
{
    return trimming(text, [](QChar c) { return c == u' ' || c == u'\t'; });
}

} // namespace quon
