/*
 * Runs one ssh whose forwarded socket lies in a private folder made for it. The constructor does
 * all the setup: folder, askpass grant, child, watcher, pid file; when the executable cannot run
 * or the spawn fails, it removes the folder before throwing. Afterwards `isListening` and
 * `isAlive` are there to be polled, and `failure` takes its reason from `m_errors`, which
 * `refusal` reads too. `close` takes effect once, whether called directly or by the destructor.
 */
#include "core/sql/SSHTunnelProcess.h"

#include "core/askpass/AskpassError.h"
#include "core/askpass/AskpassSocket.h"
#include "core/askpass/SSHAskpass.h"
#include "core/base/FileName.h"
#include "core/base/SerialExecutor.h"
#include "core/fs/Scratch.h"
#include "core/sftp/ChildWatcher.h"
#include "core/sql/SSHRefusal.h"
#include "core/tools/Subprocess.h"

#include <QSaveFile>
#include <QUuid>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace quon {

namespace {

const QString setprivProgram = QStringLiteral("/usr/bin/setpriv");
// Names already taken in the folder are skipped; this many in a row means something is wrong.
constexpr int folderAttempts = 16;
// How long a dead ssh gets to finish writing why it gave up.
constexpr std::chrono::seconds lastWordsWait {1};

// The parent-death signal goes when the thread that spawned the child ends,
// so every ssh is spawned from this one thread, which lives for the run.
SerialExecutor& launcher()
{
    // Never deleted, so no static destructor ends the thread and thereby signals ssh children
    // still running.
    static auto* executor = new SerialExecutor("quondeck.tunnels");
    return *executor;
}

QString newFolderName(const QString& base)
{
    return base + u'/' + SSHTunnel::folderPrefix + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
}

QString makeFolder(const QString& base)
{
    for (int attempt = 0; attempt < folderAttempts; ++attempt) {
        const QString directory = newFolderName(base);
        try {
            AskpassSocket::makePrivateFolder(directory);
            return directory;
        } catch (const AskpassError& error) {
            // Only a taken name is worth another try; any other error ends the search at once.
            if (error.code() != EEXIST)
                throw SQLError::connection(u"SSH tunnel: " + error.description());
        }
    }
    throw SQLError::connection(u"SSH tunnel: no free folder name in " + base);
}

} // namespace

SSHTunnelProcess::SSHTunnelProcess(RemoteHost through, const QString& target, int port, const QString& executable)
    : m_host(std::move(through)), m_base(AskpassSocket::base())
{
    // Measured in encoded bytes, as the socket address stores it, and before any folder exists.
    // The name is a throwaway, but the real one has the same length: the prefix and 8 characters.
    if (FileName::encode(QString(newFolderName(m_base) + u"/s")).size() > AskpassSocket::longestPath)
        throw SQLError::connection(QStringLiteral("SSH tunnel: the temporary folder's path is too long for a socket"));
    m_directory = makeFolder(m_base);
    m_socketPath = m_directory + u"/s";
    const QString couldNotStart = u"SSH tunnel: could not start " + executable;
    // setpriv would start, then fail to run it: say so before anything runs.
    if (::access(FileName::encode(executable).constData(), X_OK) != 0) {
        // A throwing constructor never reaches the destructor, so `close` will not clean up here.
        Scratch::remove(m_directory, folderPrefix, m_base);
        throw SQLError::connection(couldNotStart);
    }
    m_grant = SSHAskpass::grant(m_host.authority());
    Subprocess::Options options;
    options.program = setprivProgram;
    options.arguments
        = QStringList {QStringLiteral("--pdeathsig"), QStringLiteral("TERM"), QStringLiteral("--"), executable}
        + arguments(m_host, m_socketPath, target, port, m_grant.asks());
    options.environment = m_grant.environment();
    options.output = Subprocess::Output::Null;
    options.errors = Subprocess::Errors::Pipe;
    try {
        // Waiting for the result brings a SpawnError from the launcher's thread into the catch
        // below.
        m_process.reset(launcher().run([options] { return new Subprocess(options); }).result());
        m_watcher = std::make_unique<ChildWatcher>(*m_process, m_errors);
    } catch (const SpawnError&) {
        m_process.reset();
        Scratch::remove(m_directory, folderPrefix, m_base);
        throw SQLError::connection(couldNotStart);
    }
    // setpriv turns into ssh by exec, so the child's pid is ssh's own. QSaveFile renames on
    // commit, so a sweep never reads a half-written number.
    QSaveFile pidFile(m_directory + u"/pid");
    if (pidFile.open(QIODevice::WriteOnly)) {
        pidFile.write(QByteArray::number(m_process->pid()));
        pidFile.commit();
    }
}

SSHTunnelProcess::~SSHTunnelProcess()
{
    close();
}

bool SSHTunnelProcess::isAlive() const
{
    return !m_closed && m_watcher->isRunning();
}

void SSHTunnelProcess::listenForRefusal()
{
    m_errors.clear();
}

std::optional<QString> SSHTunnelProcess::refusal() const
{
    return forwardRefusal(m_errors.lines());
}

void SSHTunnelProcess::close()
{
    // The exchange lets one caller through, even when two threads close at once.
    if (m_closed.exchange(true))
        return;
    m_watcher->terminate();
    Scratch::remove(m_directory, folderPrefix, m_base);
}

bool SSHTunnelProcess::isListening() const
{
    struct stat info;
    // Looks only at the file's type: a trial connection would make ssh open a forward to the
    // target.
    return ::lstat(FileName::encode(m_socketPath).constData(), &info) == 0 && S_ISSOCK(info.st_mode);
}

SQLError SSHTunnelProcess::failure() const
{
    m_watcher->waitUntilFinished(lastWordsWait);
    const QString words = m_errors.lastLines();
    return SQLError::connection(u"SSH tunnel through " + m_host.authority() + u": "
        + (words.isEmpty() ? QStringLiteral("ssh gave up without a word") : words));
}

} // namespace quon
