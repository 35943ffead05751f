/*
 * Connects a TerminalScreen to a PseudoTerminal: bytes received from the process are fed to the
 * screen, and bytes the screen produces are sent to the process. startIfNeeded builds the
 * environment and launches once, terminate hangs up, and m_isRunning decides whether an exit is
 * still reported. The remaining functions prepare titles and paths for display or typing and ask
 * ProcessInfo what the pane is doing.
 */
#include "model/terminal/TerminalSession.h"

#include "core/base/FileName.h"
#include "core/remote/RemoteShell.h"
#include "core/terminal/ProcessInfo.h"
#include "core/terminal/PseudoTerminal.h"

#include <algorithm>

namespace quon {

namespace {

// The C0 range, DEL and the C1 range 0x80 to 0x9F. Both titles and typed paths rely on it.
bool isControl(char16_t code)
{
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

// $'…' with every byte outside plain printable ASCII but the name's UTF-8 kept,
// controls and the quoting characters as escapes.
QString dollarQuoted(const QString& word)
{
    QString out = QStringLiteral("$'");
    for (QChar c : word) {
        const char16_t code = c.unicode();
        if (isControl(code)) {
            // Three octal digits, zero-padded, since a shell reads at most three: a newline
            // followed by "1" becomes \0121, and the 1 stays a character of its own.
            for (const char byte : FileName::encode(QString(c)))
                out += QStringLiteral("\\%1").arg(uint(uchar(byte)), 3, 8, QChar(u'0'));
        } else if (code == u'\'' || code == u'\\') {
            out += u'\\';
            out += c;
        } else {
            out += c;
        }
    }
    return out + u'\'';
}

} // namespace

// 24 by 80 holds until the first resize. The title is read from m_launch, as the parameter has
// been moved from by then.
TerminalSession::TerminalSession(TerminalLaunch launch, AppSettings& settings, QObject* parent)
    : QObject(parent), m_launch(std::move(launch)), m_settings(settings), m_title(m_launch.title), m_screen(24, 80)
{
    m_screen.output = [this](const QByteArray& bytes) { send(bytes); };
    m_screen.titleChanged = [this](const QString& raw) {
        const QString cleaned = cleanTitle(raw);
        // A title with nothing left after cleaning brings back the launch's own.
        setTitle(cleaned.isEmpty() ? m_launch.title : cleaned);
    };
    m_screen.changed = [this] { emit screenChanged(); };
}

void TerminalSession::setTitle(const QString& title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged();
}

void TerminalSession::setRunning(bool running)
{
    if (running == m_isRunning)
        return;
    m_isRunning = running;
    emit isRunningChanged();
}

QString TerminalSession::cleanTitle(const QString& raw)
{
    QString out;
    for (QChar c : raw)
        if (!isControl(c.unicode()))
            out += c;
    return out.trimmed();
}

// An empty list still yields the closing space, so typePaths checks for that before sending.
QString TerminalSession::shellWords(const QStringList& paths)
{
    QStringList words;
    for (const QString& path : paths) {
        const bool hasControl = std::any_of(path.begin(), path.end(), [](QChar c) { return isControl(c.unicode()); });
        words.append(hasControl ? dollarQuoted(path) : RemoteShell::quote(path));
    }
    return words.join(u' ') + u' ';
}

// Later entries win: the base comes first, then the terminal's own values, then `adding`, which
// can override any of them. LANG is filled in just when the base lacks it.
QStringList TerminalSession::environment(const QHash<QString, QString>& adding, const QHash<QString, QString>& base)
{
    QHash<QString, QString> map = base;
    map.insert(QStringLiteral("TERM"), QStringLiteral("xterm-256color"));
    map.insert(QStringLiteral("COLORTERM"), QStringLiteral("truecolor"));
    map.insert(QStringLiteral("TERM_PROGRAM"), QStringLiteral("Quondeck"));
    if (!map.contains(QStringLiteral("LANG")))
        map.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // Our own launch's activation tokens belong to no program in the pane.
    map.remove(QStringLiteral("DESKTOP_STARTUP_ID"));
    map.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
    for (auto it = adding.begin(); it != adding.end(); ++it)
        map.insert(it.key(), it.value());
    QStringList out;
    for (auto it = map.begin(); it != map.end(); ++it)
        out.append(it.key() + u'=' + it.value());
    // QHash has no stable order, so sorting makes the result the same for the same input.
    std::sort(out.begin(), out.end());
    return out;
}

void TerminalSession::startIfNeeded()
{
    if (m_started)
        return;
    // Set before anything else and not reset, so a failed or finished launch is not tried again.
    m_started = true;
    setRunning(true);
    m_process = new PseudoTerminal(this);
    connect(m_process, &PseudoTerminal::received, this, [this](const QByteArray& bytes) { m_screen.feed(bytes); });
    connect(m_process, &PseudoTerminal::exited, this, [this](std::optional<int> status) {
        // terminate has already cleared the flag when it ends the program, so that exit is not
        // passed on.
        if (!m_isRunning)
            return;
        // Cleared first, so the owner's `exited` handler already sees the session as ended.
        setRunning(false);
        exited(status);
    });
    const PseudoTerminal::Program program {m_launch.executable, m_launch.arguments, m_launch.execName,
        m_launch.directory, environment(m_launch.environment, TerminalLaunch::processEnvironment())};
    // A terminal or process that cannot be made leaves the pane marked running, with nothing to end.
    if (!m_process->start(program, m_screen.columns(), m_screen.rows())) {
        delete m_process;
        m_process = nullptr;
    }
}

void TerminalSession::focus()
{
    emit focusRequested();
}

void TerminalSession::terminate()
{
    if (!m_isRunning)
        return;
    // Must come before hangUp, or the exit it causes would be reported as the program's own.
    setRunning(false);
    if (m_process)
        m_process->hangUp();
}

void TerminalSession::send(const QByteArray& bytes)
{
    // Bytes sent before the start, or after a failed one, are dropped.
    if (m_process)
        m_process->write(bytes);
}

void TerminalSession::typePaths(const QStringList& paths)
{
    if (!paths.isEmpty())
        send(FileName::encode(shellWords(paths)));
}

void TerminalSession::resize(int rows, int columns)
{
    m_screen.resize(rows, columns);
    // Passes on the size the screen settled on, not the one asked for, so both agree: 0 rows by 2
    // columns gives the process 1 by 4.
    if (m_process)
        m_process->resize(m_screen.columns(), m_screen.rows());
}

void TerminalSession::showNotice(const QString& text)
{
    // Goes to the screen and not to the process, so the program never reads it.
    m_screen.feed("\r\n\x1b[2m[" + text.toUtf8() + "]\x1b[0m\r\n");
}

std::optional<QString> TerminalSession::currentDirectory() const
{
    if (!m_isRunning || !m_process || m_process->pid() <= 0)
        return std::nullopt;
    return ProcessInfo::workingFolder(m_process->pid());
}

// Empty means idle. A launch that is not a local shell is busy as long as it runs, and a failed
// lookup also counts as busy, under the fallback name.
std::optional<QString> TerminalSession::busyProgram() const
{
    if (!m_isRunning || !m_process || m_process->pid() <= 0)
        return std::nullopt;
    const pid_t shell = m_process->pid();
    const QString fallback = ProcessInfo::name(shell).value_or(m_launch.title);
    if (!m_launch.isLocalShell())
        return fallback;
    const std::optional<pid_t> foreground = m_process->foregroundGroup();
    if (!foreground)
        return fallback;
    // Another group holds the terminal, so a command runs in the foreground; the group's id is the
    // pid of its leader, which gives the name.
    if (*foreground != shell)
        return ProcessInfo::name(*foreground).value_or(fallback);
    const auto children = ProcessInfo::children(shell);
    if (!children)
        return fallback;
    // The shell itself is in front, but a child such as a background job still keeps the pane
    // busy.
    for (pid_t child : *children)
        if (child > 0)
            return ProcessInfo::name(child).value_or(fallback);
    return std::nullopt;
}

} // namespace quon
