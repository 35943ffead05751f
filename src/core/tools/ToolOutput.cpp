#include "core/tools/ToolOutput.h"

namespace quon {

namespace {

QStringView trimSpacesAndTabs(QStringView text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && (text[begin] == u' ' || text[begin] == u'\t'))
        ++begin;
    while (end > begin && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

QStringList ToolOutput::lines() const
{
    QStringList result;
    qsizetype start = 0;
    const qsizetype size = output.size();
    for (qsizetype i = 0; i <= size; ++i) {
        if (i < size && output[i] != u'\n' && output[i] != u'\r')
            continue;
        const QStringView line = trimSpacesAndTabs(QStringView(output).mid(start, i - start));
        if (!line.isEmpty())
            result.append(line.toString());
        start = i + 1;
    }
    return result;
}

QString ToolOutput::lastLine() const
{
    const QStringList all = lines();
    return all.isEmpty() ? QString() : all.last();
}

} // namespace quon
