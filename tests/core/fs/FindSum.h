#pragma once

#include <QString>

namespace quon::test {

// What `find DIR -type f -printf '%s\n'` adds up to: every regular file by
// name, links not followed.
qint64 findSum(const QString& dir);

} // namespace quon::test
