#pragma once

#include <QLocale>
#include <QString>
#include <optional>

namespace quon::ByteSize {

// The compact size text of the status line, the size column and the local-copy
// question: whole KB, or MB, GB and TB with one decimal, in `locale`'s number
// format; none below 1,024 bytes. A value that would show as 1,024 moves to the
// next unit. The shown digit rounds halves to even, whatever the locale does.
std::optional<QString> shortText(qint64 bytes, const QLocale& locale = QLocale());

} // namespace quon::ByteSize
