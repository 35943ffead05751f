/*
 * Takes the error's text from strerror, decoded from the local encoding.
 */
#include "core/tools/SpawnError.h"

#include <cstring>

namespace quon {

SpawnError::SpawnError(int code) : Error(QString::fromLocal8Bit(std::strerror(code))), m_code(code) { }

} // namespace quon
