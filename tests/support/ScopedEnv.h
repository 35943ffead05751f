#pragma once

#include <QByteArray>
#include <optional>

namespace quon::test {

// Sets (or, given nothing, unsets) one environment variable for a scope and
// puts the old state back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<QByteArray>& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    std::optional<QByteArray> m_old;
};

} // namespace quon::test
