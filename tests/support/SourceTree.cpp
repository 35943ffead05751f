/*
 * Prefixes the path with the source folder fixed at compile time.
 */
#include "support/SourceTree.h"

namespace quon::test {

QString sourceTreeFile(const QString& relative)
{
    return QStringLiteral(QUON_SOURCE_DIR "/") + relative;
}

} // namespace quon::test
