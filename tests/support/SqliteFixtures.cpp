/*
 * Drives the sqlite3 command-line tool, through the shell for single statements and as a live
 * child process for locks. A HeldLock keeps the tool's input open, because the transaction lasts
 * only as long as the tool runs.
 */
#include "support/SqliteFixtures.h"

#include "support/Shell.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace quon::test {

namespace {

ShellResult runSqlite(const QString& path, const QString& sql)
{
    return shell(u"sqlite3 %1 %2"_s.arg(shellQuote(path), shellQuote(sql)));
}

} // namespace

QString makeDatabase(const TempDir& dir, const QString& name, const QString& sql)
{
    const QString path = dir.file(name);
    const ShellResult made = runSqlite(path, sql);
    // A failure is reported but does not stop the test; the path is returned either way.
    EXPECT_EQ(made.status, 0) << made.output.toStdString();
    return path;
}

QString sqliteQuery(const QString& path, const QString& sql)
{
    return runSqlite(path, sql).output.trimmed();
}

HeldLock::HeldLock(const QString& path, const char* begin, std::optional<std::chrono::milliseconds> holdFor)
{
    m_process.start(u"sqlite3"_s, {path});
    if (!m_process.waitForStarted())
        return;
    // The tool runs its input in order, so this output shows that it has got past `begin`.
    m_process.write(QByteArray(begin) + "\nSELECT 'held';\n");
    QByteArray said;
    while (!said.contains("held")) {
        if (!m_process.waitForReadyRead(5000))
            return;
        said += m_process.readAllStandardOutput();
    }
    m_held = true;
    // A hold of 250 ms becomes a sleep of 0.25 seconds.
    if (holdFor) {
        // The tool waits, then meets the end of its input and lets go.
        m_process.write(".shell sleep " + QByteArray::number(double(holdFor->count()) / 1000.0) + "\n");
        m_process.waitForBytesWritten(5000);
        m_process.closeWriteChannel();
    }
}

HeldLock::~HeldLock()
{
    release();
}

void HeldLock::release()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // The end of input makes the tool exit, which rolls the open transaction back.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(5000))
        m_process.kill();
    m_process.waitForFinished();
    m_held = false;
}

} // namespace quon::test
