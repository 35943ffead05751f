#pragma once

#include <QStringView>

namespace quon {

// True for the tab and every Unicode space separator; line breaks are not blanks.
bool isBlank(QChar c);

// `text` without leading and trailing blanks.
QStringView trimmingBlanks(QStringView text);

} // namespace quon
