#pragma once

#include <QHash>
#include <QString>
#include <mutex>
#include <optional>

namespace quon {

// One yes-or-no fact per executable path, remembered for the life of the
// process. Safe from any thread; the lock is never held across a tool run.
class BinaryFacts {
public:
    std::optional<bool> value(const QString& binary) const;
    void set(const QString& binary, bool fact);

private:
    mutable std::mutex m_lock;
    QHash<QString, bool> m_facts;
};

} // namespace quon
