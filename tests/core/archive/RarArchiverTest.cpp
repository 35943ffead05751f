/*
 * Checks how RarArchiver finds the rar tool, names an archive, builds the command line, reads the
 * tool's output and runs it. The first tests call its static functions on temporary folders and
 * plain strings. The RarCompress tests run the RarStandIn tool, which records its runs and can be
 * slowed down or made to fail, so both the arguments and the handling of the process can be
 * checked. compress() returns a future, and its errors appear only when the result is asked for.
 * The last test uses a real rar and is skipped where there is none.
 */
#include "core/archive/RarArchiver.h"
#include "core/archive/RarError.h"
#include "core/base/Error.h"
#include "core/base/FileName.h"
#include "core/ops/OperationControl.h"
#include "support/Eventually.h"
#include "support/PrintQString.h"
#include "support/ProcessGroup.h"
#include "support/RarFixtures.h"
#include "support/ScopedEnv.h"
#include "support/Shell.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>
#include <chrono>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

using namespace quon;
using quon::test::TempDir;
using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

QString makeTool(const TempDir& dir, const QString& relative, int mode = 0755)
{
    // The script's contents do not matter, since the tests only look for it and never run it. The
    // mode is set afterwards with chmod, which the umask does not alter.
    const QString path = dir.write(relative, "#!/bin/sh\n");
    ::chmod(FileName::encode(path).constData(), mode);
    return path;
}

template<typename Error> std::optional<Error> failureOf(QFuture<QString> future)
{
    // Catches the requested type only: a different error goes on to the test and fails it, and a
    // run that succeeds gives nullopt.
    try {
        future.waitForFinished();
        future.result();
    } catch (const Error& error) {
        return error;
    }
    return std::nullopt;
}

} // namespace

TEST(RarLocate, TakesTheConfiguredToolThenTheSearchPath)
{
    const TempDir dir;
    // Points the home folder at the temporary one, so that "~/tools/myrar" resolves to the tool
    // made below.
    const test::ScopedEnv home("HOME", dir.bytes());
    const QString configured = makeTool(dir, u"tools/myrar"_s);
    const QString onPath = makeTool(dir, u"b/rar"_s);
    // A file without execute permission and, next, a folder named rar: both have the right name
    // and neither can be run.
    makeTool(dir, u"plain/rar"_s, 0644);
    dir.mkdir(u"folder/rar"_s);
    // Four parts come before the usable one: a folder that does not exist, an empty part from the
    // double colon, the file that is not executable and the folder named rar. The search has to
    // pass over them all to reach b.
    const QString path
        = dir.file(u"a"_s) + u"::"_s + dir.file(u"plain"_s) + u':' + dir.file(u"folder"_s) + u':' + dir.file(u"b"_s);
    EXPECT_EQ(RarArchiver::locate(u"~/tools/myrar"_s, path), configured);
    EXPECT_EQ(RarArchiver::locate(u"~/tools/none"_s, path), onPath) << "an unusable configured path falls back";
    EXPECT_EQ(RarArchiver::locate(std::nullopt, path), onPath) << "not executable, a folder: passed over";
    // A folder is no better as the configured tool; the search path is used instead.
    EXPECT_EQ(RarArchiver::locate(dir.file(u"folder/rar"_s), path), onPath);
}

TEST(RarLocate, SkipsRelativePartsAndEndsInTheHomeFolders)
{
    const TempDir dir;
    const test::ScopedEnv home("HOME", dir.bytes());
    makeTool(dir, u"bin/rar"_s);
    // From here both "." and "bin" would lead to real places, so the relative parts are left out
    // by rule and not because nothing is there.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const std::optional<QString> found = RarArchiver::locate(std::nullopt, u".:bin"_s);
    // Leaves the temporary folder before the checks and the possible skip, so the process is not
    // left standing in a folder that gets removed.
    QDir::setCurrent(u"/"_s);
    // A tool in one of these two folders could be found in place of the one in the home, and the
    // checks below would say nothing about it.
    if (QFileInfo(u"/usr/local/bin/rar"_s).isExecutable() || QFileInfo(u"/usr/bin/rar"_s).isExecutable())
        GTEST_SKIP() << "a rar tool lies in a fixed folder of this machine";
    EXPECT_EQ(found, dir.file(u"bin/rar"_s)) << "found as the home's bin, not as a relative part";
    const QString local = makeTool(dir, u".local/bin/rar"_s);
    // With bin/rar gone, only the tool in .local/bin is left to find; once that is removed as
    // well, the answer must be nullopt.
    QFile::remove(dir.file(u"bin/rar"_s));
    EXPECT_EQ(RarArchiver::locate(std::nullopt, u""_s), local);
    QFile::remove(local);
    EXPECT_EQ(RarArchiver::locate(std::nullopt, u""_s), std::nullopt);
}

TEST(RarArchiver, ProposesNamesFromTheItems)
{
    const TempDir dir;
    // Has to exist on disk: only then can it be told that ".2" belongs to a folder's name and is
    // not a file's suffix to cut off.
    dir.mkdir(u"x/release.2"_s);
    // Month, hour and minute have one digit each, so the name also shows the padding: 14 March
    // 2025, 9:07 becomes 20250314_0907.
    const QDateTime at(QDate(2025, 3, 14), QTime(9, 7), QTimeZone::systemTimeZone());
    struct Case {
        QStringList items;
        QString name;
    };
    // A file loses only its last suffix, so a.tar.gz gives a.tar. Several items take the name of
    // the folder they lie in; the root has no name, and an empty list has no folder, so both give
    // "archive".
    const Case cases[] = {
        {{dir.file(u"x/release.2"_s)}, u"release.2_20250314_0907.rar"_s},
        {{dir.file(u"x/a.tar.gz"_s)}, u"a.tar_20250314_0907.rar"_s},
        {{dir.file(u"x/report.pdf"_s)}, u"report_20250314_0907.rar"_s},
        {{dir.file(u"x/a"_s), dir.file(u"x/b"_s)}, u"x_20250314_0907.rar"_s},
        {{u"/a"_s, u"/b"_s}, u"archive_20250314_0907.rar"_s},
        {{}, u"archive_20250314_0907.rar"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RarArchiver::archiveName(c.items, at), c.name) << c.items.join(u' ').toStdString();
}

TEST(RarArchiver, BuildsTheCommandLine)
{
    // The options are the level, then -s, then -rr. "-@" and "--" stand before the names, so that
    // items such as "-n" and "@l" below are taken as files and not as a switch or a list file.
    EXPECT_EQ(RarArchiver::arguments(u"/x/a.rar"_s, {u"notes.txt"_s, u"img"_s}, RarArchiver::Options {5, true, false}),
        (QStringList {u"-ma5"_s, u"-m5"_s, u"-s"_s, u"-cfg-"_s, u"-@"_s, u"a"_s, u"--"_s, u"/x/a.rar"_s, u"notes.txt"_s,
            u"img"_s}));
    // A level below the range is raised to 0 and one above it is lowered to 5, so -3 gives -m0.
    EXPECT_EQ(RarArchiver::arguments(u"/x/a.rar"_s, {u"-n"_s, u"@l"_s}, RarArchiver::Options::clamped(-3, false, true)),
        (QStringList {
            u"-ma5"_s, u"-m0"_s, u"-rr"_s, u"-cfg-"_s, u"-@"_s, u"a"_s, u"--"_s, u"/x/a.rar"_s, u"-n"_s, u"@l"_s}));
    EXPECT_EQ(RarArchiver::Options::clamped(9, true, false).level, 5);
    EXPECT_EQ(RarArchiver::Options::levelNames().value(5), u"Best"_s);
}

TEST(RarArchiver, ReadsProgressFromTheOutput)
{
    RarArchiver::ProgressReader reader;
    // rar redraws its percentage with backspaces on the same line. A single piece of output can
    // hold the name, the percentage and the final OK, and all three have to be read from it.
    auto update = reader.feed(u"Adding    img/a.jpg     \b\b\b\b 45%\b\b\b\b\b  OK \n"_s);
    EXPECT_EQ(update.item, u"img/a.jpg"_s);
    EXPECT_EQ(update.percent, 45);
    EXPECT_EQ(update.items, 1);

    update = reader.feed(u"Adding a.txt   OK\n"_s);
    EXPECT_EQ(update.item, u"a.txt"_s);
    // An update describes only the piece just fed: the 45 from before is not carried over.
    EXPECT_EQ(update.percent, std::nullopt);

    // The tool's output arrives cut at arbitrary places. The reader keeps "10" until the rest
    // comes and then reads the whole line as 100%.
    update = reader.feed(u"10"_s);
    EXPECT_EQ(update.percent, std::nullopt) << "an incomplete line is not read yet";
    update = reader.feed(u"0%\n150%\n-5%\n%\n"_s);
    // The 150%, the -5% and the bare percent sign that follow must not displace the 100.
    EXPECT_EQ(update.percent, 100);
    EXPECT_EQ(update.items, 0);
}

class RarCompress : public testing::Test {
protected:
    RarCompress()
    {
        folder = dir.mkdir(u"items"_s);
        // Two of the names begin with a dash and an at sign, which rar would read as a switch and
        // a list file. Four files of 1000 bytes make the totals of 4 and 4000 checked later.
        for (const QString& name : {u"a.txt"_s, u"b.txt"_s, u"-dash"_s, u"@at"_s})
            items.append(dir.write(u"items/"_s + name, QByteArray(1000, 'x')));
        archive = dir.file(u"out/new.rar"_s);
        dir.mkdir(u"out"_s);
    }

    QFuture<QString> compress(const std::shared_ptr<OperationControl>& control = {})
    {
        // The scope and the RarArchiver both end when this function returns, while the run may
        // still go on. What the run needs, the control included, has to be taken over during the
        // call.
        const OperationControl::Scope scope(control);
        return RarArchiver(rar.path()).compress(items, archive, RarArchiver::Options {3, false, false});
    }

    TempDir dir;
    test::RarStandIn rar;
    QString folder;
    QStringList items;
    QString archive;
};

TEST_F(RarCompress, RunsRarInTheItemsFolderAndReportsItsProgress)
{
    auto control = std::make_shared<OperationControl>();
    EXPECT_EQ(compress(control).result(), archive);
    ASSERT_EQ(rar.runs().size(), 1);
    const test::RarStandIn::Run run = rar.runs().first();
    // The items are passed by bare name and the archive by full path. That works only because rar
    // is started in the items' folder, which the next check confirms.
    EXPECT_EQ(run.arguments,
        (QStringList {u"-ma5"_s, u"-m3"_s, u"-cfg-"_s, u"-@"_s, u"a"_s, u"--"_s, archive, u"a.txt"_s, u"b.txt"_s,
            u"-dash"_s, u"@at"_s}));
    EXPECT_EQ(run.folder, folder);
    const OperationControl::Snapshot done = control->snapshot();
    EXPECT_EQ(done.totalFiles, 4);
    EXPECT_EQ(done.totalBytes, 4000);
    EXPECT_EQ(done.filesDone, 4);
    EXPECT_EQ(done.bytesDone, 4000);
    // The tool reports bare names, and the control has to show them as full paths again.
    EXPECT_EQ(done.currentItem, folder + u"/@at"_s);
}

TEST_F(RarCompress, PausesResumesAndStopsRar)
{
    // Slows the tool down, so that the test can catch it at work and pause it there.
    rar.setDelay(0.3);
    rar.holdAfter(1);
    auto control = std::make_shared<OperationControl>();
    QFuture<QString> running = compress(control);
    // The run may be recorded before its process number is known, so the wait also asks for one
    // other than 0.
    ASSERT_TRUE(test::eventually([&] { return !rar.runs().isEmpty() && rar.runs().first().pid != 0; }));
    const int pid = rar.runs().first().pid;
    ASSERT_TRUE(test::eventually([&] { return !control->snapshot().currentItem.isEmpty(); }));
    control->pause();
    // Looks at the whole process group, because a child that rar had started would otherwise work
    // on through the pause.
    ASSERT_TRUE(test::eventually([&] { return test::groupStopped(pid); })) << test::groupStates(pid).toStdString();
    const int64_t before = control->snapshot().bytesDone;
    // A wait long enough for a tool that was not really stopped to report something more.
    std::this_thread::sleep_for(700ms);
    EXPECT_EQ(control->snapshot().bytesDone, before) << "a paused rar makes no progress";
    control->resume();
    ASSERT_TRUE(test::eventually([&] { return !test::groupStopped(pid); }));
    // Waits for a finished file, which shows that the tool really works on after being resumed and
    // is not merely marked as running.
    ASSERT_TRUE(test::eventually([&] { return control->snapshot().filesDone > 0; }));
    control->pause();
    ASSERT_TRUE(test::eventually([&] { return test::groupStopped(pid); }));
    // A stop while paused still ends rar, and what it wrote goes.
    QFile(archive).open(QIODevice::WriteOnly);
    // The group is stopped at this moment, so cancelling has to end processes that are not
    // running.
    control->cancel();
    EXPECT_THROW(running.result(), Cancelled);
    EXPECT_FALSE(QFileInfo::exists(archive));
    // Processes take a moment to disappear after they have been ended, so this waits until the
    // group has no members left.
    EXPECT_TRUE(test::eventually([&] { return test::groupStates(pid).isEmpty(); }));
}

TEST_F(RarCompress, AFailedRunRemovesTheArchiveAndKeepsTheOutput)
{
    rar.setStatus(10);
    QByteArray lines;
    for (int i = 1; i <= 8; ++i)
        lines += "line " + QByteArray::number(i) + "\n";
    rar.setOutput(lines);
    // No control is passed here, so this also covers a run outside any operation.
    const auto error = failureOf<RarError>(compress());
    ASSERT_TRUE(error);
    // The error has to carry both the exit status and all eight lines, because the output is what
    // tells the user why rar failed.
    EXPECT_EQ(*error, RarError::failed(10, QString::fromLatin1(lines)));
    EXPECT_EQ(error->output(), QString::fromLatin1(lines));
    EXPECT_FALSE(QFileInfo::exists(archive));
}

TEST_F(RarCompress, RefusesBeforeRunning)
{
    // A dangling link at the archive path is already there: rar would write through it.
    ASSERT_TRUE(QFile::link(dir.file(u"nowhere"_s), archive));
    auto error = failureOf<RarError>(compress());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), RarError::Kind::archiveExists);
    // The link is dangling, and QFileInfo::exists() would follow it and answer false, so the check
    // asks for the link itself.
    EXPECT_TRUE(QFileInfo(archive).isSymLink()) << "nothing is removed";
    QFile::remove(archive);

    // A folder at the archive's path is refused in the same way and has to survive as well.
    dir.mkdir(u"out/new.rar"_s);
    EXPECT_EQ(failureOf<RarError>(compress())->kind(), RarError::Kind::archiveExists);
    EXPECT_TRUE(QFileInfo(archive).isDir());
    QDir(archive).removeRecursively();

    // The names are given relative to a single working folder, so an item from another folder
    // cannot be expressed.
    items.append(dir.write(u"elsewhere/c.txt"_s));
    EXPECT_EQ(failureOf<RarError>(compress())->kind(), RarError::Kind::mixedDirectories);
    items.removeLast();

    // rar would read the item "f*.txt" as a pattern, and without regard to case it also matches
    // FOO.TXT, which nobody asked to archive. The error names the item and the first such
    // stranger.
    dir.write(u"items/FOO.TXT"_s);
    items = {dir.write(u"items/f*.txt"_s), dir.file(u"items/a.txt"_s)};
    error = failureOf<RarError>(compress());
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, RarError::pattern(u"f*.txt"_s, u"FOO.TXT"_s));
    // Now that FOO.TXT is in the list itself, the pattern brings in nothing extra and the same
    // item is accepted.
    items.append(dir.file(u"items/FOO.TXT"_s));
    EXPECT_EQ(compress().result(), archive) << "an entry that is itself archived does not count";

    // A folder given as the tool cannot be run, and this is reported as a missing tool.
    EXPECT_EQ(failureOf<RarError>(RarArchiver(folder).compress(items, dir.file(u"x.rar"_s), {}))->kind(),
        RarError::Kind::binaryMissing);
    // Only the one accepted call may have started the tool; every refusal came before a process
    // was made.
    EXPECT_EQ(rar.runs().size(), 1);
}

TEST(RarCompressWithRealRar, ArchivesNamesBeginningWithDashAndAt)
{
    const std::optional<QString> real = test::realRar();
    if (!real)
        GTEST_SKIP() << "RARLAB's rar is not installed here (it is not free software)";
    const TempDir dir;
    const QStringList items {dir.write(u"items/-dash"_s, "d"), dir.write(u"items/@at"_s, "a")};
    const QString archive = dir.file(u"new.rar"_s);
    EXPECT_EQ(RarArchiver(*real).compress(items, archive, {}).result(), archive);
    // The archive is listed with bsdtar, so the names are confirmed by a reader other than the
    // tool that wrote them. Skipping empty parts drops the one after the last line break.
    EXPECT_EQ(test::shell(u"bsdtar -tf "_s + test::shellQuote(archive)).output.split(u'\n', Qt::SkipEmptyParts),
        (QStringList {u"-dash"_s, u"@at"_s}));
}
