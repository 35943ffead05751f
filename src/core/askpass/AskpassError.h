#pragma once

#include "core/base/Error.h"

namespace quon {

// The askpass server could not start: `code` is the system's error number
// (ENAMETOOLONG for a socket path over 103 bytes, EEXIST or EPERM for a
// socket folder that is not a fresh private folder of ours).
class AskpassError : public Error {
public:
    AskpassError(int code, const QString& path);
    int code() const { return m_code; }

private:
    int m_code;
};

} // namespace quon
