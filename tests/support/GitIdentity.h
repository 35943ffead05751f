#pragma once

#include <QByteArray>

namespace quon::test {

// git of a test program gets no machine configuration and a fixed identity.
inline void useFixedGitIdentity()
{
    qputenv("GIT_CONFIG_GLOBAL", "/dev/null");
    qputenv("GIT_CONFIG_NOSYSTEM", "1");
    qputenv("GIT_AUTHOR_NAME", "Test Author");
    qputenv("GIT_AUTHOR_EMAIL", "author@example.invalid");
    qputenv("GIT_COMMITTER_NAME", "Test Committer");
    qputenv("GIT_COMMITTER_EMAIL", "committer@example.invalid");
}

} // namespace quon::test
