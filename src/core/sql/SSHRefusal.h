#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace quon {

// Why ssh could not open a forwarded connection, from the lines of its error
// output ("channel 2: open failed: connect failed: Connection refused" gives
// "Connection refused"); the latest such line counts. None when no line says so.
std::optional<QString> forwardRefusal(const QStringList& lines);

} // namespace quon
