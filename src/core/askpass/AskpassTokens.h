#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <mutex>
#include <optional>

namespace quon {

// The tokens of the children that may ask now, each with the label the user
// sees for it. A token is 32 random bytes in hexadecimal, one per child, and
// is revoked when that child's grant goes.
class AskpassTokens {
public:
    // A new token for `label`; none when the system gave no random bytes.
    std::optional<QByteArray> issue(const QString& label);
    void revoke(const QByteArray& token);
    // The label of `token`. Compares against every registered token in
    // constant time, so the time taken tells nothing of how close a guess was.
    std::optional<QString> label(const QByteArray& token) const;

private:
    struct Entry {
        QByteArray token;
        QString label;
    };
    mutable std::mutex m_lock;
    QList<Entry> m_entries;
};

} // namespace quon
