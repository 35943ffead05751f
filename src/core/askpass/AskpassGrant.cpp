/*
 * Ties a token's life to the copies of a grant: they share one registration, whose destructor
 * revokes the token when the last copy goes.
 */
#include "core/askpass/AskpassGrant.h"

#include "core/askpass/AskpassTokens.h"

namespace quon {

struct AskpassGrant::Registration {
    Registration(std::weak_ptr<AskpassTokens> tokens, QByteArray token)
        : tokens(std::move(tokens)), token(std::move(token))
    {
    }
    // A copied registration would revoke the token at its own end, while the other one still stood
    // for it.
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;

    std::weak_ptr<AskpassTokens> tokens;
    QByteArray token;

    ~Registration()
    {
        // A grant may outlive the token book; the lock then gives null and nothing is left to
        // revoke.
        if (const auto book = tokens.lock())
            book->revoke(token);
    }
};

AskpassGrant::AskpassGrant() : m_environment(Subprocess::currentEnvironment()) { }

AskpassGrant::AskpassGrant(std::weak_ptr<AskpassTokens> tokens, QByteArray token, Environment environment)
    : m_registration(std::make_shared<Registration>(std::move(tokens), std::move(token))),
      m_environment(std::move(environment))
{
}

} // namespace quon
