/*
 * Runs a gnome-keyring-daemon as a child process and works on it from outside: gdbus asks for its
 * name and locks it, signals stop and resume it, and secret-tool stores, finds and lists items.
 * The daemon gets a copy of the process's environment with its folders replaced, so the session
 * bus must be set up before a Keyring is made. The constructor returns only once the service can
 * be reached on that bus.
 */
#include "support/Keyring.h"

#include "support/Shell.h"

#include <QElapsedTimer>
#include <QThread>
#include <csignal>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace quon::test {

namespace {

// The result becomes part of a shell command line, hence the quoting. The two-argument arg() fills
// both places in one pass, so a service holding "%2" stays as it is.
QString attributes(const QString& service, const QString& account)
{
    return u"service %1 account %2"_s.arg(shellQuote(service), shellQuote(account));
}

// Whether the daemon has taken the service's name on the (private) session bus.
bool serving()
{
    return shell(u"gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus"
                 " --method org.freedesktop.DBus.NameHasOwner org.freedesktop.secrets"_s)
        .output.contains(u"true"_s);
}

} // namespace

Keyring::Keyring()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& variable : {u"HOME"_s, u"XDG_DATA_HOME"_s, u"XDG_CONFIG_HOME"_s, u"XDG_CACHE_HOME"_s})
        environment.insert(variable, m_home.path());
    environment.insert(u"XDG_RUNTIME_DIR"_s, m_home.mkdir(u"run"_s));
    m_daemon.setProcessEnvironment(environment);
    m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_daemon.start(u"gnome-keyring-daemon"_s, {u"--foreground"_s, u"--unlock"_s, u"--components=secrets"_s});
    if (!m_daemon.waitForStarted(5000))
        throw std::runtime_error("cannot start gnome-keyring-daemon");
    // --unlock reads the login keyring's password up to the end of its input.
    m_daemon.write("keyring fixture");
    m_daemon.waitForBytesWritten(5000);
    m_daemon.closeWriteChannel();
    QElapsedTimer waited;
    waited.start();
    // A started process need not own the bus name yet, and a test calling it too early would find
    // no service. When this throws, ~Keyring does not run; QProcess's own destructor then kills
    // the daemon.
    while (!serving()) {
        if (m_daemon.state() == QProcess::NotRunning || waited.hasExpired(10000))
            throw std::runtime_error("gnome-keyring-daemon did not take org.freedesktop.secrets");
        QThread::msleep(20);
    }
}

Keyring::~Keyring()
{
    // SIGTERM stays pending in a stopped process, so a keyring left frozen would otherwise sit out
    // the 5 s and have to be killed.
    thaw();
    m_daemon.terminate();
    if (!m_daemon.waitForFinished(5000)) {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
}

void Keyring::lock()
{
    const ShellResult locked = shell(u"gdbus call --session --dest org.freedesktop.secrets"
                                     " --object-path /org/freedesktop/secrets"
                                     " --method org.freedesktop.Secret.Service.Lock"
                                     " \"['/org/freedesktop/secrets/collection/login']\""_s);
    // The reply lists the objects that were locked, so a call that succeeds without naming the
    // collection counts as a failure too.
    if (locked.status != 0 || !locked.output.contains(u"collection/login"_s))
        throw std::runtime_error("cannot lock the keyring: " + locked.output.toStdString());
}

void Keyring::signal(int number)
{
    // Never 0: that would reach the test's whole process group.
    if (const qint64 pid = m_daemon.processId(); pid > 0)
        ::kill(pid_t(pid), number);
}

void Keyring::freeze()
{
    // The stopped daemon keeps its connection and its name on the bus, so calls wait for an answer
    // instead of failing at once.
    signal(SIGSTOP);
}

void Keyring::thaw()
{
    // Has no effect on a daemon that is already running, so the destructor can call it in either
    // state.
    signal(SIGCONT);
}

std::optional<QByteArray> Keyring::lookup(const QString& service, const QString& account)
{
    QProcess tool;
    tool.start(u"sh"_s, {u"-c"_s, u"secret-tool lookup "_s + attributes(service, account)});
    tool.waitForFinished(10000);
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return std::nullopt;
    // Raw bytes, where shell() would give text: a secret that is not valid text comes back
    // unchanged.
    return tool.readAllStandardOutput();
}

void Keyring::store(const QString& service, const QString& account, const QByteArray& secret, const QString& label)
{
    QProcess tool;
    tool.start(
        u"sh"_s, {u"-c"_s, u"secret-tool store --label=%1 "_s.arg(shellQuote(label)) + attributes(service, account)});
    tool.write(secret);
    // secret-tool reads the secret up to the end of its input, so without this it would keep
    // waiting.
    tool.closeWriteChannel();
    if (!tool.waitForFinished(10000) || tool.exitCode() != 0)
        throw std::runtime_error("secret-tool could not store a secret");
}

QStringList Keyring::labels(const QString& service, const QString& account)
{
    const ShellResult found = shell(u"secret-tool search --all "_s + attributes(service, account));
    QStringList labels;
    for (const QString& line : found.output.split(u'\n')) {
        // One such line is printed for an item: "label = Mail" loses its first eight characters
        // and gives "Mail".
        if (line.startsWith(u"label = "_s))
            labels.append(line.mid(8));
    }
    return labels;
}

} // namespace quon::test
