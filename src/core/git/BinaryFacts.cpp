/*
 * A mutex-guarded hash from executable path to fact; value gives nothing for a path not yet set,
 * and set replaces an earlier fact.
 */
#include "core/git/BinaryFacts.h"

namespace quon {

std::optional<bool> BinaryFacts::value(const QString& binary) const
{
    std::lock_guard guard(m_lock);
    const auto found = m_facts.constFind(binary);
    if (found == m_facts.cend())
        return std::nullopt;
    return *found;
}

void BinaryFacts::set(const QString& binary, bool fact)
{
    std::lock_guard guard(m_lock);
    m_facts.insert(binary, fact);
}

} // namespace quon
