#pragma once

#include <QMetaObject>
#include <QObject>
#include <functional>
#include <utility>

namespace quon {

// The changes a model makes in one turn of the event loop, handed on together
// once the turn is over, so that a view applies them as one. A write of an
// equal value adds nothing.
template<typename Changes> class ChangeBatch {
public:
    // `hand` runs on `owner`'s thread, and not at all once `owner` is gone.
    ChangeBatch(QObject* owner, std::function<void(Changes)> hand) : m_owner(owner), m_hand(std::move(hand)) { }

    void add(Changes changes)
    {
        m_pending |= changes;
        if (m_scheduled)
            return;
        m_scheduled = true;
        QMetaObject::invokeMethod(
            m_owner,
            [this] {
                m_scheduled = false;
                m_hand(std::exchange(m_pending, {}));
            },
            Qt::QueuedConnection);
    }

    // What is added and not yet handed on.
    Changes pending() const { return m_pending; }

    // Stores `value` and adds `change` when it differs from the field.
    template<typename T, typename Change> bool assign(T& field, const T& value, Change change)
    {
        if (field == value)
            return false;
        field = value;
        add(change);
        return true;
    }

private:
    QObject* m_owner;
    std::function<void(Changes)> m_hand;
    Changes m_pending;
    bool m_scheduled = false;
};

} // namespace quon
