#pragma once

#include "support/SshdFixture.h"

#include <functional>

namespace quon::bench {

// Runs `measure` as the loopback sshd fixture's user: the program starts the
// fixture as root and runs itself again as that user, who then finds the login.
int measureAsFixtureUser(const char* program, const std::function<int(const test::SshdLogin&)>& measure);

} // namespace quon::bench
