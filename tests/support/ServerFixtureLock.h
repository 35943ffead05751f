#pragma once

#include <QString>

namespace quon::test {

// The turn of a fixture whose servers a script starts in a temporary folder:
// fixtures of test programs running side by side take turns through the lock
// file, held for the fixture's life. Each user has a lock file of its own in
// the temporary folder ("quon-KIND-fixture-UID.lock"): another user's file
// would be closed to it. The file names the folder of its holder,
// so the next holder stops the servers of a program that died with them
// running (`script stop FOLDER`) before it starts its own.
class ServerFixtureLock {
public:
    ServerFixtureLock(const QString& kind, const QString& script, const QString& folder);
    ~ServerFixtureLock();
    ServerFixtureLock(const ServerFixtureLock&) = delete;
    ServerFixtureLock& operator=(const ServerFixtureLock&) = delete;

    // Empty once the turn is held; else why not.
    const QString& problem() const { return m_problem; }

private:
    int m_fd = -1;
    QString m_problem;
};

} // namespace quon::test
