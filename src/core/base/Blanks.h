#pragma once

#include <QStringView>

namespace quon {

// True for the tab and every Unicode space separator; line breaks are not blanks.
bool isBlank(QChar c);

// `text` without leading and trailing blanks.
QStringView trimmingBlanks(QStringView text);

// `text` without leading and trailing spaces and tabs, and no other characters:
// the trim of tool output and of git's own files.
QStringView trimmingSpacesAndTabs(QStringView text);

} // namespace quon
