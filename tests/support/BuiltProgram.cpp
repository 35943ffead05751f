/*
 * Finds sibling programs by following /proc/self/exe to the running test binary and applying the
 * relative QUON_PROGRAM_FOLDER.
 */
#include "support/BuiltProgram.h"

#include <QDir>
#include <QFileInfo>

namespace quon::test {

QString builtProgram(const QString& name)
{
    const QString tests = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    // `tests` ends in the binary's own file name, and cleanPath folds ".." as text.
    return QDir::cleanPath(tests + u'/' + QStringLiteral(QUON_PROGRAM_FOLDER) + u'/' + name);
}

} // namespace quon::test
