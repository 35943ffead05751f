#pragma once

#include "core/base/Error.h"

namespace quon {

// A child process could not be started: `code` is the system's error number,
// the description its own message for it (strerror).
class SpawnError : public Error {
public:
    explicit SpawnError(int code);
    int code() const { return m_code; }
    bool operator==(const SpawnError& other) const { return m_code == other.m_code; }

private:
    int m_code;
};

} // namespace quon
