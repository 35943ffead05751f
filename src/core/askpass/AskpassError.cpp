/*
 * Joins the path and the system's text for the error number into one message, as "path: text".
 */
#include "core/askpass/AskpassError.h"

#include <cstring>

namespace quon {

AskpassError::AskpassError(int code, const QString& path)
    : Error(path + u": " + QString::fromLocal8Bit(std::strerror(code))), m_code(code)
{
}

} // namespace quon
