#pragma once

#include "core/tools/Subprocess.h"

#include <memory>

namespace quon {

class AskpassTokens;

// The environment for one child of ssh, sudo or git, and the right of that
// child to ask the user. Hold it (or a copy) for the child's whole life: the
// token is revoked when the last copy goes. A grant made without a running
// server carries this process's environment and no askpass at all.
class AskpassGrant {
public:
    AskpassGrant();
    AskpassGrant(std::weak_ptr<AskpassTokens> tokens, QByteArray token, Environment environment);

    const Environment& environment() const { return m_environment; }
    // Whether the child may ask through the server.
    bool asks() const { return m_registration != nullptr; }

private:
    struct Registration;
    std::shared_ptr<Registration> m_registration;
    Environment m_environment;
};

} // namespace quon
