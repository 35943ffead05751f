#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>

namespace quon::test {

// Runs this test program again with `environment`, running only `test` (a
// disabled one, so that it runs only when asked for), and returns the rest of
// the line it printed after `prefix` and ": "; all it printed when there is no
// such line, or "no answer" when it did not end within a minute.
inline QString childReport(const QString& test, const QProcessEnvironment& environment, const QString& prefix)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral("/proc/self/exe"),
        {QStringLiteral("--gtest_filter=") + test, QStringLiteral("--gtest_also_run_disabled_tests")});
    if (!child.waitForFinished(60000))
        return QStringLiteral("no answer");
    const QString output = QString::fromUtf8(child.readAll());
    const auto line = QRegularExpression(
        u'^' + QRegularExpression::escape(prefix) + QStringLiteral(": (.*)$"), QRegularExpression::MultilineOption)
                          .match(output);
    return line.hasMatch() ? line.captured(1) : output;
}

} // namespace quon::test
