/*
 * Keeps passwords in a hash by profile id; each call holds the mutex throughout, so threads can
 * share the store, and setting an id again replaces its password.
 */
#include "core/sql/MemorySecrets.h"

namespace quon {

std::optional<QString> MemorySecrets::get(const QUuid& id)
{
    std::lock_guard guard(m_lock);
    const auto found = m_secrets.constFind(id);
    return found == m_secrets.cend() ? std::nullopt : std::optional(*found);
}

void MemorySecrets::set(const QString& password, const QUuid& id)
{
    std::lock_guard guard(m_lock);
    m_secrets.insert(id, password);
}

void MemorySecrets::remove(const QUuid& id)
{
    std::lock_guard guard(m_lock);
    m_secrets.remove(id);
}

} // namespace quon
