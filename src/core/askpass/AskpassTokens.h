#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <mutex>
#include <optional>

namespace quon {

// The tokens of the children that may ask now, each with who holds it as the
// user sees it. A token is 32 random bytes in hexadecimal, one per child, and
// is revoked when that child's grant goes.
class AskpassTokens {
public:
    struct Holder {
        QString label;
        bool rootMode = false; // sudo asking for root mode
    };

    // A new token for `holder`; none when the system gave no random bytes.
    std::optional<QByteArray> issue(const Holder& holder);
    void revoke(const QByteArray& token);
    // The holder of `token`. Compares against every registered token in
    // constant time, so the time taken tells nothing of how close a guess was.
    std::optional<Holder> holder(const QByteArray& token) const;

private:
    struct Entry {
        QByteArray token;
        Holder holder;
    };
    mutable std::mutex m_lock;
    QList<Entry> m_entries;
};

} // namespace quon
