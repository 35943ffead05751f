#include "core/tools/ToolRun.h"

#include "support/Eventually.h"
#include "support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>
#include <limits>

using namespace quon;

namespace {

ToolRun::Command shell(const QString& script, const QStringList& parameters = {})
{
    return {QStringLiteral("/bin/sh"), QStringList {QStringLiteral("-c"), script, QStringLiteral("sh")} + parameters};
}

// A tool that prints exactly `count` bytes of "a".
ToolRun::Command printing(int count)
{
    return shell(QStringLiteral("head -c \"$1\" /dev/zero | tr '\\0' a"), {QString::number(count)});
}

} // namespace

TEST(ToolRun, OutputLimitKeepsExactlyTheLimit)
{
    struct Case {
        int printed;
        qint64 limit;
        int kept;
        bool truncated;
    } cases[] = {
        {10, 10, 10, false},
        {11, 10, 10, true},
        {0, 0, 0, false},
        {1, 0, 0, true},
        // a large output leaves the first 64 KiB buffer for reserved space
        {65536, 100000, 65536, false},
        {65537, 65536, 65536, true},
        {200000, 100001, 100001, true},
        {200000, 200000, 200000, false},
        // no limit: no space can be reserved for it, the buffer grows instead
        {200000, std::numeric_limits<qint64>::max(), 200000, false},
    };
    for (const Case& c : cases) {
        const ToolOutput output = ToolRun::runBlocking(printing(c.printed), c.limit);
        EXPECT_EQ(output.bytes, QByteArray(c.kept, 'a')) << c.printed << " / " << c.limit;
        EXPECT_EQ(output.output, QString(c.kept, u'a')) << c.printed << " / " << c.limit;
        EXPECT_EQ(output.truncated, c.truncated) << c.printed << " / " << c.limit;
        EXPECT_EQ(output.succeeded(), !c.truncated);
    }
}

TEST(ToolRun, TruncationTerminatesAToolThatWouldRunOn)
{
    // A tool left running would never return; the signal status shows who ended it.
    const ToolOutput output = ToolRun::runBlocking(shell(QStringLiteral("yes")), 1000);
    EXPECT_TRUE(output.truncated);
    EXPECT_EQ(output.output, QString(500, u'y').replace(u'y', QStringLiteral("y\n")));
    EXPECT_EQ(output.status, SIGTERM);
}

TEST(ToolRun, OutputAndErrorsInterleaveAndInputIsEmpty)
{
    const ToolOutput output
        = ToolRun::runBlocking(shell(QStringLiteral("echo a; echo b >&2; cat; echo c; exit 4")), 100);
    EXPECT_EQ(output, (ToolOutput {4, QStringLiteral("a\nb\nc\n"), false, "a\nb\nc\n"}));
    EXPECT_FALSE(output.succeeded());
}

TEST(ToolRun, KilledFromOutsideGivesTheSignalAndTheOutputSoFar)
{
    const ToolOutput output = ToolRun::runBlocking(shell(QStringLiteral("echo started; kill -9 $$; echo never")), 100);
    EXPECT_EQ(output, (ToolOutput {9, QStringLiteral("started\n"), false, "started\n"}));
}

TEST(ToolRun, CancellingTerminatesTheToolAndReturnsWhatItGathered)
{
    struct Case {
        const char* what;
        QString script;
        bool stopFirst;
        ToolOutput expected;
    } cases[] = {
        {"during the run", QStringLiteral("echo ready; : > \"$1\"; sleep 30"), false,
            {SIGTERM, QStringLiteral("ready\n"), false, "ready\n"}},
        {"already cancelled", QStringLiteral("sleep 30"), true, {SIGTERM, {}, false}},
        // Short sleeps: a child forked just when the signal comes may still
        // run the shell's trap handler and miss it. Without stderr the shell
        // cannot report "Terminated" for the sleep.
        {"tool handles the signal",
            QStringLiteral(
                "trap 'echo bye; exit 3' TERM; echo ready; : > \"$1\"; while :; do sleep 0.1; done 2>/dev/null"),
            false, {3, QStringLiteral("ready\nbye\n"), false, "ready\nbye\n"}},
        // Its sleep inherits the ignored signal: only the kill that follows ends both.
        {"tool ignores the signal", QStringLiteral("trap '' TERM; echo ready; : > \"$1\"; sleep 30"), false,
            {SIGKILL, QStringLiteral("ready\n"), false, "ready\n"}},
    };
    for (const Case& c : cases) {
        std::stop_source stop;
        if (c.stopFirst)
            stop.request_stop();
        // The tool marks when it got to the point where it is stopped.
        test::TempDir dir;
        const QString marker = dir.file(QStringLiteral("marker"));
        QFuture<ToolOutput> future = ToolRun::run(shell(c.script, {marker}), 1000, stop.get_token());
        if (!c.stopFirst) {
            ASSERT_TRUE(test::eventually([&] { return QFile::exists(marker); })) << c.what;
            stop.request_stop();
        }
        // A tool the stop missed ends its sleep by itself, with status 0.
        EXPECT_EQ(future.result(), c.expected) << c.what;
    }
}

TEST(ToolRun, BytesThatAreNotUtf8ComeBackAsLatin1)
{
    struct Case {
        const char* printf;
        qint64 limit;
        QString expected;
    } cases[] = {
        {"\\303\\251t\\303\\251", 100, QStringLiteral("\u00e9t\u00e9")},
        {"\\351t\\351", 100, QStringLiteral("\u00e9t\u00e9")},
        // the cut splits "é": what is left is no longer UTF-8
        {"a\\303\\251", 2, QStringLiteral("a\u00c3")},
    };
    for (const Case& c : cases) {
        const ToolOutput output
            = ToolRun::runBlocking(shell(QStringLiteral("printf \"$1\""), {QString::fromLatin1(c.printf)}), c.limit);
        EXPECT_EQ(output.output, c.expected) << c.printf;
    }
}

TEST(ToolRun, SpawnErrorsThrowBeforeAnyOutput)
{
    test::TempDir dir;
    EXPECT_THROW(ToolRun::run({dir.file(QStringLiteral("absent"))}, 10), SpawnError);
    ToolRun::Command inMissingFolder {QStringLiteral("/bin/true"), {}, dir.file(QStringLiteral("absent"))};
    try {
        ToolRun::runBlocking(inMissingFolder, 10);
        ADD_FAILURE() << "started";
    } catch (const SpawnError& error) {
        EXPECT_EQ(error.code(), ENOENT);
        EXPECT_EQ(error.description(), QStringLiteral("No such file or directory"));
    }
}

TEST(ToolOutput, LinesSplitAtEveryBreakAndTrimSpacesAndTabs)
{
    struct Case {
        QString output;
        QStringList lines;
    } cases[] = {
        {QStringLiteral("a\r\n\r\n  b\t\n"), {QStringLiteral("a"), QStringLiteral("b")}},
        {{}, {}},
        {QStringLiteral("one\rtwo\n\n \t \nthree"),
            {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}},
        // only spaces and tabs are trimmed
        {QStringLiteral("\u00a0x\u00a0"), {QStringLiteral("\u00a0x\u00a0")}},
    };
    for (const Case& c : cases) {
        const ToolOutput output {0, c.output, false};
        EXPECT_EQ(output.lines(), c.lines) << c.output.toStdString();
        EXPECT_EQ(output.lastLine(), c.lines.isEmpty() ? QString() : c.lines.last());
    }
}
