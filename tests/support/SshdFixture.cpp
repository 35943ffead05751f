/*
 * Starts an sshd through a shell script, under a user reserved by a file lock, and runs programs
 * as that user. The constructor takes a slot, runs the script and reads the login from its output;
 * a failure there ends in m_problem. runAsUser packs the login into one environment variable,
 * which inherited() unpacks in the child, so the two must agree on its words.
 */
#include "support/SshdFixture.h"

#include <QFile>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quon::test {

namespace {

const QString script = QStringLiteral(QUON_SOURCE_DIR "/scripts/sshd-fixture");
// Set for a program run as the user: "port user home folder password".
constexpr const char* loginVariable = "QUON_SSHD_FIXTURE";

// Fixtures run side by side, each as a user of its own: quontest, quontest2, ...
constexpr int fixtureUsers = 4;

// Slot 0 has no number and the others count from 2: slot 1 is quon-sshd-fixture-2.lock, held for
// quontest2. slotUser must number alike, as the lock guards the user.
QString slotLock(int slot)
{
    return slot == 0 ? QStringLiteral("/tmp/quon-sshd-fixture.lock")
                     : QStringLiteral("/tmp/quon-sshd-fixture-%1.lock").arg(slot + 1);
}

QString slotUser(int slot)
{
    return slot == 0 ? QStringLiteral("quontest") : QStringLiteral("quontest%1").arg(slot + 1);
}

} // namespace

// The first free slot; when every slot is taken, waits for one picked by the process id.
std::optional<int> SshdFixture::takeSlot()
{
    // Four tries without waiting, then a fifth that blocks: process 4242 waits for slot 4242 % 4 =
    // 2, which is quontest3.
    for (int attempt = 0; attempt <= fixtureUsers; ++attempt) {
        const bool last = attempt == fixtureUsers;
        const int slot = last ? ::getpid() % fixtureUsers : attempt;
        // A flock lasts while any copy of the descriptor is open. Without O_CLOEXEC a server
        // started from here could inherit one and hold the slot after this fixture has gone.
        const int lock = ::open(QFile::encodeName(slotLock(slot)).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (lock < 0)
            return std::nullopt;
        if (::flock(lock, last ? LOCK_EX : LOCK_EX | LOCK_NB) == 0) {
            m_lock = lock;
            return slot;
        }
        ::close(lock);
    }
    return std::nullopt;
}

QString SshdLogin::knownHostsLine() const
{
    QFile key(folder + QStringLiteral("/host_key.pub"));
    if (!key.open(QIODevice::ReadOnly))
        return {};
    return QStringLiteral("[127.0.0.1]:%1 ").arg(port) + QString::fromUtf8(key.readAll()).trimmed();
}

SshdFixture::SshdFixture(const QStringList& configLines)
{
    const std::optional<int> slot = takeSlot();
    if (!slot) {
        m_problem = QStringLiteral("cannot take a lock of %1").arg(slotLock(0));
        return;
    }
    m_login.folder = m_parent.file(QStringLiteral("sshd"));
    // The user's home lies inside: every folder on the way must be open to it.
    ::chmod(QFile::encodeName(m_parent.path()).constData(), 0755);
    const ShellResult started = shell(QStringLiteral("SSHD_FIXTURE_CONFIG=") + shellQuote(configLines.join(u'\n'))
        + u' ' + shellQuote(script) + QStringLiteral(" start ") + shellQuote(m_login.folder) + u' ' + slotUser(*slot));
    // The script has to print exactly four words, port, user, home and password, so none of them
    // may hold a space.
    const QStringList words = started.output.trimmed().split(u' ');
    if (started.status != 0 || words.size() != 4) {
        m_problem = started.output;
        return;
    }
    m_login.port = words[0].toInt();
    m_login.user = words[1];
    m_login.home = words[2];
    m_login.password = words[3];
}

SshdFixture::~SshdFixture()
{
    // The server stops before the lock is let go, else the next fixture could take a user still in
    // use.
    shell(shellQuote(script) + QStringLiteral(" stop ") + shellQuote(m_login.folder));
    if (m_lock >= 0)
        ::close(m_lock);
}

ShellResult SshdFixture::runAsUser(
    const QString& program, const QStringList& arguments, const QStringList& environment) const
{
    // Five words, as inherited() expects when it splits them at spaces again.
    const QString description = QStringLiteral("%1 %2 %3 %4 %5")
                                    .arg(m_login.port)
                                    .arg(m_login.user, m_login.home, m_login.folder, m_login.password);
    QString variables;
    for (const QString& entry : environment)
        variables += shellQuote(entry) + u' ';
    // Starts in /, because the user may not be allowed into the current folder. With exec the
    // program takes the shell's place, so the status is its own.
    QString command = QStringLiteral("cd / && exec setpriv --reuid=%1 --regid=%1 --init-groups "
                                     "env -u XDG_RUNTIME_DIR HOME=%2 USER=%1 LOGNAME=%1 %3=%4 %5%6")
                          .arg(m_login.user, shellQuote(m_login.home), QString::fromLatin1(loginVariable),
                              shellQuote(description), variables, shellQuote(program));
    for (const QString& argument : arguments)
        command += u' ' + shellQuote(argument);
    return shell(command + QStringLiteral(" 2>&1"));
}

QString SshdFixture::thisProgram()
{
    // Resolved here, since in the shell that runAsUser starts /proc/self/exe would name another
    // program.
    return QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
}

std::optional<SshdLogin> SshdFixture::inherited()
{
    const QStringList words = QString::fromUtf8(qgetenv(loginVariable)).split(u' ');
    // An unset variable splits into one empty word, so a program started in another way gets none.
    if (words.size() != 5)
        return std::nullopt;
    return SshdLogin {words[0].toInt(), words[1], words[2], words[3], words[4]};
}

} // namespace quon::test
