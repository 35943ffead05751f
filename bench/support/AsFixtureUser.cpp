/*
 * Takes a measurement in two passes of one program: the first starts the sshd fixture and
 * relaunches, the second inherits the login and calls the measurement.
 */
#include "AsFixtureUser.h"

#include <cstdio>
#include <unistd.h>

namespace quon::bench {

int measureAsFixtureUser(const char* program, const std::function<int(const test::SshdLogin&)>& measure)
{
    // Tested before the uid, so that the relaunched pass measures instead of starting another
    // fixture.
    if (const auto login = test::SshdFixture::inherited())
        return measure(*login);
    if (::geteuid() != 0) {
        std::printf("%s: skipped, needs root to run ssh as the fixture's user\n", program);
        return 0;
    }
    const test::SshdFixture sshd;
    if (!sshd.problem().isEmpty()) {
        std::fprintf(stderr, "%s: the sshd fixture did not start: %s\n", program, qPrintable(sshd.problem()));
        return 1;
    }
    const test::ShellResult run = sshd.runAsUser(test::SshdFixture::thisProgram(), {});
    std::fputs(qPrintable(run.output), stdout);
    return run.status;
}

} // namespace quon::bench
