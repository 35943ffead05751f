#pragma once

#include <QString>

namespace quon::test {

// The path of a program of this build (quondeck, quon-askpass), found from the test
// program's own place: a path built in would differ in every clone and keep the
// compiler cache from serving another one.
QString builtProgram(const QString& name);

} // namespace quon::test
