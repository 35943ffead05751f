/*
 * Keeps the list of valid tokens, which grants shrink as they end and serving threads search for
 * each request. One lock guards the list, as these calls come from different threads.
 */
#include "core/askpass/AskpassTokens.h"

#include <sys/random.h>

namespace quon {

namespace {

constexpr int tokenBytes = 32;

bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace

std::optional<QByteArray> AskpassTokens::issue(const Holder& holder)
{
    QByteArray random(tokenBytes, Qt::Uninitialized);
    // getrandom may deliver fewer bytes than asked or be interrupted, so the loop goes on from
    // `filled` until all 32 are there.
    for (qsizetype filled = 0; filled < random.size();) {
        const ssize_t got = ::getrandom(random.data() + filled, size_t(random.size() - filled), 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return std::nullopt;
        filled += got;
    }
    // Hexadecimal doubles the 32 bytes to 64 plain characters, which fit an environment variable
    // and a JSON text.
    const QByteArray token = random.toHex();
    const std::lock_guard guard(m_lock);
    m_entries.append({token, holder});
    return token;
}

void AskpassTokens::revoke(const QByteArray& token)
{
    const std::lock_guard guard(m_lock);
    m_entries.removeIf([&](const Entry& entry) { return entry.token == token; });
}

std::optional<AskpassTokens::Holder> AskpassTokens::holder(const QByteArray& token) const
{
    const std::lock_guard guard(m_lock);
    std::optional<Holder> found;
    // The loop does not stop at a match, so its length does not show where in the list the token
    // stands.
    for (const Entry& entry : m_entries)
        if (sameBytes(entry.token, token))
            found = entry.holder;
    return found;
}

} // namespace quon
