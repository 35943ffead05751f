/*
 * Exercises DiffRunner from its command line outward: the argument list for each mode, the choice
 * of an exclude file, then real comparisons whose status, output and truncation flag come back as
 * a DiffResult. The fixture gives each test its own temporary folder and a runner whose ignore
 * file lies there but does not exist until a test writes it. runBlocking returns the result
 * directly, whereas run hands back a future that also carries a failure to start.
 */
#include "core/git/DiffRunner.h"

#include "core/tools/SpawnError.h"
#include "support/Eventually.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace quon;

namespace {

using Mode = DiffRunner::Mode;

class DiffRunnerTest : public ::testing::Test {
protected:
    test::TempDir dir;
    DiffRunner runner {DiffRunner::defaultBinary(), dir.file(QStringLiteral("ignore"))};
    const QString left = QStringLiteral("/l");
    const QString right = QStringLiteral("/r");
};

QStringList list(std::initializer_list<const char*> texts)
{
    QStringList result;
    for (const char* text : texts)
        result.append(QString::fromUtf8(text));
    return result;
}

} // namespace

// Order matters as well as content: options first, then left, then right. File mode drops the
// ignore list even when one is given, since diff applies exclusions to the names it meets inside
// folders.
TEST_F(DiffRunnerTest, ArgumentsOfEachMode)
{
    const QString ignore = QStringLiteral("/home/u/.diffignore");
    struct Case {
        Mode mode;
        std::optional<QString> ignore;
        QStringList arguments;
    } cases[] = {
        {Mode::file, std::nullopt, list({"--tabsize=3", "-NauwB", "--report-identical-files", "/l", "/r"})},
        {Mode::file, ignore, list({"--tabsize=3", "-NauwB", "--report-identical-files", "/l", "/r"})},
        {Mode::directoriesRecursive, ignore,
            list({"--tabsize=3", "-NaurwB", "--exclude-from=/home/u/.diffignore", "/l", "/r"})},
        {Mode::directoriesRecursive, std::nullopt, list({"--tabsize=3", "-NaurwB", "/l", "/r"})},
        {Mode::directories, ignore, list({"--tabsize=3", "-NauwB", "--exclude-from=/home/u/.diffignore", "/l", "/r"})},
        {Mode::directories, std::nullopt, list({"--tabsize=3", "-NauwB", "/l", "/r"})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DiffRunner::arguments(c.mode, left, right, c.ignore), c.arguments) << int(c.mode);
}

// The overload without an ignore argument looks at the disk on each call: the same runner leaves
// the option out before the list is written and adds it afterwards.
TEST_F(DiffRunnerTest, IgnoreListCountsOnlyWhenReadableAndIsNeverMade)
{
    const QString option = QStringLiteral("--exclude-from=") + runner.ignoreFile;
    EXPECT_FALSE(runner.arguments(Mode::directories, left, right).contains(option));
    EXPECT_FALSE(QFile::exists(runner.ignoreFile));
    dir.write(QStringLiteral("ignore"), "*.o\n");
    EXPECT_TRUE(runner.arguments(Mode::directories, left, right).contains(option));
    EXPECT_TRUE(runner.arguments(Mode::directoriesRecursive, left, right).contains(option));
    EXPECT_FALSE(runner.arguments(Mode::file, left, right).contains(option));

    // Someone who cannot read the list gets no option; one who can, does.
    QFile::setPermissions(dir.path(),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
            | QFileDevice::ExeOther);
    const QString unreadable = dir.write(QStringLiteral("unreadable"), "*.o\n");
    QFile::setPermissions(unreadable, QFileDevice::WriteOwner);
    QFile::setPermissions(runner.ignoreFile, QFileDevice::ReadOwner | QFileDevice::ReadOther);
    const DiffRunner locked {runner.binary, unreadable};
    // One int carries both answers as bits. Bit 1 means five arguments, with the exclude option
    // among them; bit 2 means four, without it; both together make 3.
    const int seen = test::runUnprivileged([&] {
        return (runner.arguments(Mode::directories, left, right).size() == 5 ? 1 : 0)
            | (locked.arguments(Mode::directories, left, right).size() == 4 ? 2 : 0);
    });
    EXPECT_EQ(seen, 3);
}

TEST_F(DiffRunnerTest, HomeDiffignoreLeavesNamesOutOfFolderComparisons)
{
    // HOME has to be replaced before the runner is made, because a default runner takes the path
    // of its ignore file from it.
    const test::ScopedEnv home("HOME", dir.bytes());
    const DiffRunner standard;
    EXPECT_EQ(standard.ignoreFile, dir.file(QStringLiteral(".diffignore")));
    dir.write(QStringLiteral("a/same"), "1\n");
    dir.write(QStringLiteral("b/same"), "1\n");
    dir.write(QStringLiteral("a/build.o"), "left\n");
    dir.write(QStringLiteral("b/build.o"), "right\n");
    const QString a = dir.file(QStringLiteral("a")), b = dir.file(QStringLiteral("b"));
    EXPECT_EQ(standard.runBlocking(Mode::directoriesRecursive, a, b).status, 1);
    dir.write(QStringLiteral(".diffignore"), "*.o\n");
    EXPECT_EQ(standard.arguments(Mode::directoriesRecursive, a, b),
        (QStringList {QStringLiteral("--tabsize=3"), QStringLiteral("-NaurwB"),
            QStringLiteral("--exclude-from=") + dir.file(QStringLiteral(".diffignore")), a, b}));
    // With *.o left out, only the equal files named same are compared, and folder modes do not ask
    // for a report of identical files, so the status is 0 and the output empty.
    EXPECT_EQ(standard.run(Mode::directoriesRecursive, a, b).result(), (DiffResult {0, {}, false}));
}

TEST_F(DiffRunnerTest, ComparesFiles)
{
    const QString one = dir.write(QStringLiteral("one"), "a\nb\n");
    // Differs from the first file by a blank line and leading spaces only, which -B and -w ignore.
    const QString same = dir.write(QStringLiteral("same"), "a\n\n  b\n");
    const QString other = dir.write(QStringLiteral("other"), "a\nc\n");

    const DiffResult identical = runner.runBlocking(Mode::file, one, same);
    EXPECT_TRUE(identical.identical());
    EXPECT_EQ(identical.output, QStringLiteral("Files %1 and %2 are identical\n").arg(one, same));

    const DiffResult different = runner.runBlocking(Mode::file, one, other);
    EXPECT_EQ(different.status, 1);
    EXPECT_FALSE(different.troubled());
    EXPECT_TRUE(different.output.contains(QStringLiteral("\n-b\n+c\n"))) << different.output.toStdString();

    // A side that is missing counts as empty.
    const DiffResult added = runner.runBlocking(Mode::file, dir.file(QStringLiteral("absent")), one);
    EXPECT_EQ(added.status, 1);
    EXPECT_TRUE(added.output.contains(QStringLiteral("+a\n+b\n")));
}

TEST_F(DiffRunnerTest, OutputPastTheLimitIsCutAndReadsAsDifferent)
{
    const QString empty = dir.write(QStringLiteral("empty"));
    // Five bytes times 3145728 lines is 15728640 bytes, and diff puts a plus sign before each
    // line, which takes the output past the limit.
    const QString big = dir.write(QStringLiteral("big"), QByteArray("line\n").repeated(3 * 1024 * 1024));
    const DiffResult result = runner.runBlocking(Mode::file, empty, big);
    EXPECT_TRUE(result.truncated);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.output.size(), DiffRunner::outputLimit);
}

TEST_F(DiffRunnerTest, SpawnFailureAndCancellation)
{
    const DiffRunner missing {dir.file(QStringLiteral("no-diff")), runner.ignoreFile};
    // run itself does not throw for a missing binary; the SpawnError is kept in the future and
    // rethrown by waitForFinished.
    QFuture<DiffResult> failed = missing.run(Mode::file, left, right);
    try {
        failed.waitForFinished();
        ADD_FAILURE() << "started";
    } catch (const SpawnError& error) {
        EXPECT_EQ(error.code(), ENOENT);
    }

    // A comparison that takes long: the stop ends it with what it wrote.
    const QString slow
        = dir.write(QStringLiteral("slow-diff"), "#!/bin/sh\necho comparing\n: > \"$0.started\"\nexec sleep 30\n");
    QFile::setPermissions(slow, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    std::stop_source stop;
    // The runner is a temporary that is gone after this statement, so the comparison in progress
    // must not depend on it.
    QFuture<DiffResult> running
        = DiffRunner {slow, runner.ignoreFile}.run(Mode::directoriesRecursive, left, right, stop.get_token());
    // The script creates its marker after the echo, so once it exists the text has been written;
    // stopping sooner could leave the output empty. Because of exec, the sleep takes over the
    // shell's process and no child outlives the stop.
    ASSERT_TRUE(test::eventually([&] { return QFile::exists(slow + QStringLiteral(".started")); }));
    stop.request_stop();
    const DiffResult result = running.result();
    // The status is 15, the number of SIGTERM, and it counts as trouble rather than as a
    // difference.
    EXPECT_EQ(result, (DiffResult {15, QStringLiteral("comparing\n"), false}));
    EXPECT_TRUE(result.troubled());
}
