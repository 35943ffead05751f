/*
 * Restores the variable as it was before the scope, an absent value standing for an unset one.
 */
#include "support/ScopedEnv.h"

#include <QtGlobal>

namespace quon::test {

namespace {

void put(const char* name, const std::optional<QByteArray>& value)
{
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
}

} // namespace

ScopedEnv::ScopedEnv(const char* name, const std::optional<QByteArray>& value) : m_name(name)
{
    // A variable set to an empty value must come back set, so presence is asked first.
    if (qEnvironmentVariableIsSet(name))
        m_old = qgetenv(name);
    put(name, value);
}

ScopedEnv::~ScopedEnv()
{
    put(m_name, m_old);
}

} // namespace quon::test
