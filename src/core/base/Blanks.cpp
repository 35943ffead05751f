/*
 * Applies the one `trimming` template with two tests: all blanks, or only the plain space and the
 * tab.
 */
#include "core/base/Blanks.h"

namespace quon {

bool isBlank(QChar c)
{
    // Unicode counts the tab as a control character, not a space separator, so it needs a test of
    // its own.
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QStringView trimmingBlanks(QStringView text)
{
    return trimming(text, isBlank);
}

QStringView trimmingSpacesAndTabs(QStringView text)
{
    return trimming(text, [](QChar c) { return c == u' ' || c == u'\t'; });
}

} // namespace quon
