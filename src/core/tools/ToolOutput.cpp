/*
 * Splits the decoded text at each CR or LF, so "\r\n" makes an empty piece that is dropped.
 */
#include "core/tools/ToolOutput.h"

#include "core/base/Blanks.h"

namespace quon {

QStringList ToolOutput::lines() const
{
    QStringList result;
    qsizetype start = 0;
    const qsizetype size = output.size();
    // Goes one step past the end, so a last line without a line break is taken too.
    for (qsizetype i = 0; i <= size; ++i) {
        if (i < size && output[i] != u'\n' && output[i] != u'\r')
            continue;
        const QStringView line = trimmingSpacesAndTabs(QStringView(output).mid(start, i - start));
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
