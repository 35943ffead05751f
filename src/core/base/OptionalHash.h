#pragma once

#include <QHashFunctions>
#include <optional>

namespace quon {

// A hash of an optional field in which none differs from every value, the
// value's own default included.
template<typename T> size_t qHashOptional(const std::optional<T>& value, size_t seed = 0) noexcept
{
    using QT_PREPEND_NAMESPACE(qHash);
    return value ? qHashMulti(seed, true, *value) : qHash(false, seed);
}

} // namespace quon
