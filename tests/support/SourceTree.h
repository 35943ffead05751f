#pragma once

#include <QString>

namespace quon::test {

// A file or folder of the checkout the tests were built from, by its path inside it.
QString sourceTreeFile(const QString& relative);

} // namespace quon::test
