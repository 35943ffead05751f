/*
 * Starts an X server for one test, waits until it has said its display number, and stops it when
 * the object dies.
 */
#include "support/VirtualDisplay.h"

#include <QDeadlineTimer>
#include <stdexcept>

namespace quon::test {

VirtualDisplay::VirtualDisplay()
{
    // -displayfd: the server claims the first free number and writes it to stdout.
    m_server.setStandardErrorFile(QProcess::nullDevice());
    m_server.start(QStringLiteral("Xvfb"),
        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
            QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24")});
    // One deadline of 30 seconds covers both the start and the wait for a line, however often the
    // loop wakes. A server that exits early ends the loop too.
    const QDeadlineTimer deadline(30000);
    if (m_server.waitForStarted(deadline.remainingTime()))
        while (!m_server.canReadLine() && m_server.state() == QProcess::Running && !deadline.hasExpired())
            m_server.waitForReadyRead(deadline.remainingTime());
    const QByteArray number = m_server.canReadLine() ? m_server.readLine().trimmed() : QByteArray();
    if (number.isEmpty())
        throw std::runtime_error("cannot start Xvfb for a display of the test's own");
    m_name = u':' + QString::fromLatin1(number);
}

VirtualDisplay::~VirtualDisplay()
{
    // SIGTERM lets the server clean up after itself; it is killed only when 10 seconds were not
    // enough.
    m_server.terminate();
    if (!m_server.waitForFinished(10000)) {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
}

} // namespace quon::test
