#pragma once

#include <QtGlobal>
#include <optional>

namespace quon {

// What a panel shows for a folder's size: a total measured in this run, one
// remembered from an earlier run (possibly out of date), or a walk under way.
// A partial total is a lower bound (a folder below could not be read) and is
// shown as such, never as the exact size.
class DirectorySizeState {
public:
    enum class Kind { known, remembered, computing };

    DirectorySizeState() = default; // computing

    static DirectorySizeState known(qint64 bytes, bool partial = false) { return {Kind::known, bytes, partial}; }
    static DirectorySizeState remembered(qint64 bytes, bool partial = false)
    {
        return {Kind::remembered, bytes, partial};
    }
    static DirectorySizeState computing() { return {Kind::computing, 0, false}; }

    Kind kind() const { return m_kind; }
    // The total of `known` and `remembered`; nothing while computing.
    std::optional<qint64> bytes() const { return m_kind == Kind::computing ? std::nullopt : std::optional(m_bytes); }
    bool isPartial() const { return m_partial; }

    bool operator==(const DirectorySizeState&) const = default;

private:
    DirectorySizeState(Kind kind, qint64 bytes, bool partial) : m_kind(kind), m_bytes(bytes), m_partial(partial) { }

    Kind m_kind = Kind::computing;
    qint64 m_bytes = 0;
    bool m_partial = false;
};

} // namespace quon
