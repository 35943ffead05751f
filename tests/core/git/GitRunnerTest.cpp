/*
 * Tests GitRunner from the environment it gives git to the status it reads back. run and
 * runBlocking start the binary and deliver its exit status and output; readStatus turns git's
 * status listing into a GitStatus, whose marks method maps changed paths to the names of one
 * folder. With false as its flag, readStatus takes a hardened path that first asks for git's
 * version and its filter drivers. Real repositories in a sandbox show what git reports, and a
 * shell script in git's place records the exact calls and variables of the hardened path.
 */
#include "core/git/GitRunner.h"

#include "core/base/FileName.h"
#include "core/fs/BulkLister.h"

#include "support/GitSandbox.h"
#include "support/TempDir.h"

#include <QFile>
#include <algorithm>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace quon;

namespace {

class GitRunnerTest : public ::testing::Test {
protected:
    test::TempDir dir;
    test::GitSandbox sandbox {dir.path()};
    GitRunner runner {GitRunner::defaultBinary(), GitRunner::makeEnvironment(sandbox.environment(), std::nullopt)};

    void write(const QString& path, const QByteArray& contents) { dir.write(path, contents); }

    // A stand-in for git, for the paths the machine's git cannot show: it
    // logs each call, prints `version` for "version", the filter listing
    // (printf format) for "config", and for "status" logs the config
    // variables it got and prints a small status.
    QString fakeGit(const char* version, const char* listing, int listingStatus)
    {
        // Each case arm matches the whole argument text, so a missing, extra or reordered option
        // ends in exit 99. version and listing are pasted between single quotes in the script, so
        // neither may contain one. A \0 in listing reaches printf as an escape and comes out as a
        // NUL byte. The log sits beside $0, which means that a copy of the script logs beside the
        // copy.
        const QString path = dir.write(QStringLiteral("fake/git"),
            QByteArray("#!/bin/sh\n"
                       "log=\"$(dirname \"$0\")/log\"\n"
                       "echo \"run in $(pwd): $*\" >> \"$log\"\n"
                       "case \"$*\" in\n"
                       "version) echo 'git version ")
                + version
                + "' ;;\n"
                  "'config -z --show-scope --name-only --get-regexp ^filter\\..*\\.(clean|smudge|process)$') printf '"
                + listing + "'; exit " + QByteArray::number(listingStatus)
                + " ;;\n"
                  "'--no-optional-locks status --porcelain=v2 --branch -z --ignore-submodules=all')\n"
                  "  env | grep -E '^GIT_(CONFIG_(COUNT|KEY_|VALUE_|PARAMETERS)|NO_LAZY_FETCH)' | sort >> \"$log\"\n"
                  "  printf '# branch.head main\\0? new\\0' ;;\n"
                  "*) exit 99 ;;\n"
                  "esac\n");
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return path;
    }
    QString fakeLog() const
    {
        QFile log(dir.file(QStringLiteral("fake/log")));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }
};

// git groups its entries by kind, so tests put them in order of path before comparing. The list is
// taken by value and the caller's own stays as it was.
QList<GitChange> byPath(QList<GitChange> changes)
{
    std::sort(changes.begin(), changes.end(), [](const GitChange& a, const GitChange& b) { return a.path < b.path; });
    return changes;
}

} // namespace

TEST_F(GitRunnerTest, EnvironmentKeepsGitOffTheTerminalAndPathspecsLiteral)
{
    // KEEP must pass through unchanged, whereas the other two must be overridden although the
    // caller set them: the editor becomes true, a command that succeeds at once without doing
    // anything.
    const Environment base {{QStringLiteral("KEEP"), QStringLiteral("1")},
        {QStringLiteral("GIT_EDITOR"), QStringLiteral("vim")},
        {QStringLiteral("GIT_TERMINAL_PROMPT"), QStringLiteral("1")}};
    Environment expected = base;
    expected.insert(QStringLiteral("GIT_EDITOR"), QStringLiteral("true"));
    expected.insert(QStringLiteral("GIT_TERMINAL_PROMPT"), QStringLiteral("0"));
    expected.insert(QStringLiteral("GIT_LITERAL_PATHSPECS"), QStringLiteral("1"));
    EXPECT_EQ(GitRunner::makeEnvironment(base, std::nullopt), expected);
    expected.insert(QStringLiteral("GIT_ASKPASS"), QStringLiteral("/usr/libexec/quon-askpass"));
    EXPECT_EQ(GitRunner::makeEnvironment(base, QStringLiteral("/usr/libexec/quon-askpass")), expected);
    EXPECT_EQ(GitRunner().binary, QStringLiteral("/usr/bin/git"));
}

TEST_F(GitRunnerTest, PathspecsNameOnlyTheFileOfThatName)
{
    const QString repo = dir.file(QStringLiteral("r"));
    // Read as patterns, * and :(top) would both match all four files. Taken literally, each
    // matches the one file of that name.
    sandbox.makeRepository(
        repo, {QStringLiteral("*"), QStringLiteral(":(top)"), QStringLiteral("a"), QStringLiteral("d/b")});
    for (const QString& name : {QStringLiteral("*"), QStringLiteral(":(top)")}) {
        const ToolOutput listed = runner.runBlocking({QStringLiteral("ls-files"), QStringLiteral("--"), name}, repo);
        EXPECT_EQ(listed, (ToolOutput {0, name + u'\n', false, (name + u'\n').toUtf8()}));
    }
}

TEST_F(GitRunnerTest, StatusOfARealRepositoryWithEveryKindOfChange)
{
    const QString repo = dir.file(QStringLiteral("r"));
    sandbox.makeRepository(repo,
        {QStringLiteral("top.txt"), QStringLiteral("a/b/deep.txt"), QStringLiteral("old.txt"),
            QStringLiteral("conflict.txt")});
    // A conflict: both branches change the same line.
    sandbox.git(
        repo, {QStringLiteral("checkout"), QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("other")});
    write(QStringLiteral("r/conflict.txt"), "theirs\n");
    sandbox.git(repo, {QStringLiteral("commit"), QStringLiteral("-qam"), QStringLiteral("theirs")});
    sandbox.git(repo, {QStringLiteral("checkout"), QStringLiteral("-q"), QStringLiteral("main")});
    write(QStringLiteral("r/conflict.txt"), "ours\n");
    sandbox.git(repo, {QStringLiteral("commit"), QStringLiteral("-qam"), QStringLiteral("ours")});
    // The merge has to fail for the conflict to stay in the index. Its nonzero status comes back
    // as a value, not as an exception.
    EXPECT_EQ(
        runner.runBlocking({QStringLiteral("merge"), QStringLiteral("-q"), QStringLiteral("other")}, repo).status, 1);
    // A staged rename, two modifications, an untracked folder.
    sandbox.git(repo, {QStringLiteral("mv"), QStringLiteral("old.txt"), QStringLiteral("new name.txt")});
    write(QStringLiteral("r/top.txt"), "changed\n");
    write(QStringLiteral("r/a/b/deep.txt"), "changed\n");
    write(QStringLiteral("r/fresh/inside/file"), "x\n");

    const std::optional<GitStatus> status = runner.readStatus(repo, true);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->branch, QStringLiteral("main"));
    EXPECT_EQ(status->upstream, std::nullopt);
    // The two letters are the state in the index and in the working tree, with a dot for
    // unchanged. The staged rename is therefore R and dot, the unstaged edits dot and M.
    EXPECT_EQ(byPath(status->changes),
        (QList<GitChange> {
            {QStringLiteral("a/b/deep.txt"), std::nullopt, u'.', u'M', false},
            {QStringLiteral("conflict.txt"), std::nullopt, u'U', u'U', true},
            {QStringLiteral("fresh/"), std::nullopt, u'?', u'?', false},
            {QStringLiteral("new name.txt"), QStringLiteral("old.txt"), u'R', u'.', false},
            {QStringLiteral("top.txt"), std::nullopt, u'.', u'M', false},
        }));
    // For the root, a/b/deep.txt shrinks to a mark on a that says something inside has changed,
    // while fresh/ loses its slash and keeps its question mark.
    EXPECT_EQ(status->marks({}, {}),
        (QHash<QString, GitMark> {{QStringLiteral("a"), GitMark::containsChanges()},
            {QStringLiteral("conflict.txt"), GitMark::change(u'U')}, {QStringLiteral("fresh"), GitMark::change(u'?')},
            {QStringLiteral("new name.txt"), GitMark::change(u'R')},
            {QStringLiteral("top.txt"), GitMark::change(u'M')}}));
    // git said nothing about the files inside fresh/, so the marks come from the names passed in:
    // file takes over the question mark of the folder, and .. gets none.
    EXPECT_EQ(status->marks(QStringLiteral("fresh/inside"), {QStringLiteral(".."), QStringLiteral("file")}),
        (QHash<QString, GitMark> {{QStringLiteral("file"), GitMark::change(u'?')}}));
    EXPECT_EQ(runner.status(repo, true).result(), status);
}

TEST_F(GitRunnerTest, EachPathKeepsItsOwnNameBesideANameThatIsNotUtf8)
{
    const QString repo = dir.file(QStringLiteral("r"));
    sandbox.makeRepository(repo, {QStringLiteral("é.txt"), QStringLiteral("old-é.txt")});
    // Passes the bytes of the name straight to open. The fatal assertions leave just the lambda,
    // not the test, and they need it to return void.
    const auto writeRaw = [&](const QByteArray& name) {
        const int fd = ::open(FileName::encode(repo).append('/').append(name).constData(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "x\n", 2), 2);
        ::close(fd);
    };
    writeRaw("\xC3\xA9.txt"); // é.txt, changed
    writeRaw("na\xC3\xAFve.txt"); // naïve.txt, untracked
    writeRaw("latin-\xE9.txt"); // é in ISO Latin 1: not UTF-8
    // One rename record now holds a new name that is not UTF-8 and an old one that is, and each
    // must be decoded by itself.
    sandbox.git(repo, {QStringLiteral("mv"), QStringLiteral("old-é.txt"), FileName::decode("new-\xFE\xFF.txt")});

    const std::optional<GitStatus> status = runner.readStatus(repo, true);
    ASSERT_TRUE(status);
    EXPECT_EQ(byPath(status->changes),
        byPath({
            {QStringLiteral("é.txt"), std::nullopt, u'.', u'M', false},
            {QStringLiteral("naïve.txt"), std::nullopt, u'?', u'?', false},
            {FileName::decode("latin-\xE9.txt"), std::nullopt, u'?', u'?', false},
            {FileName::decode("new-\xFE\xFF.txt"), QStringLiteral("old-é.txt"), u'R', u'.', false},
        }));
    // The marks meet the names the folder lists.
    QStringList names;
    // A mark is found by name, so the status and the lister must decode the same bytes to the same
    // string, or the row would stay unmarked.
    for (const FileEntry& row : BulkLister().list(repo))
        names.append(row.name);
    const QHash<QString, GitMark> marks = status->marks({}, names);
    EXPECT_EQ(marks.size(), 4);
    for (const auto& [name, mark] : marks.asKeyValueRange())
        EXPECT_TRUE(names.contains(name)) << FileName::encode(name).toStdString();
    EXPECT_EQ(marks.value(QStringLiteral("é.txt")), GitMark::change(u'M'));
}

TEST_F(GitRunnerTest, UpstreamCountsAndACleanTree)
{
    const QString origin = dir.file(QStringLiteral("origin"));
    sandbox.makeRepository(origin, {QStringLiteral("f")});
    const QString clone = dir.file(QStringLiteral("clone"));
    sandbox.git(dir.path(), {QStringLiteral("clone"), QStringLiteral("-q"), origin, clone});
    EXPECT_EQ(runner.readStatus(clone, true),
        (GitStatus {
            QStringLiteral("main"), QStringLiteral("origin/main"), 0, 0, {}, QStringList {QStringLiteral("origin")}}));

    // Distinct messages, or two commits of one second would be one commit.
    int made = 0;
    // One commit in origin and two in the clone give behind 1 and ahead 2.
    for (const QString& repo : {origin, clone, clone})
        sandbox.git(repo,
            {QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("--allow-empty"), QStringLiteral("-m"),
                QString::number(++made)});
    // Without the fetch the clone would not know of the new commit in origin, and behind would be
    // 0.
    sandbox.git(clone, {QStringLiteral("fetch"), QStringLiteral("-q")});
    const std::optional<GitStatus> status = runner.readStatus(clone, true);
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->isClean());
    EXPECT_EQ(status->ahead, 2);
    EXPECT_EQ(status->behind, 1);
}

TEST_F(GitRunnerTest, NoStatusWhereGitFailsOrCannotStart)
{
    EXPECT_EQ(runner.readStatus(dir.mkdir(QStringLiteral("plain")), true), std::nullopt);
    EXPECT_EQ(runner.readStatus(dir.file(QStringLiteral("absent")), true), std::nullopt);
    // A binary that cannot start gives no status with either flag, while run lets the SpawnError
    // through at the call itself.
    const GitRunner missing {dir.file(QStringLiteral("no-git")), runner.environment};
    EXPECT_EQ(missing.readStatus(dir.path(), true), std::nullopt);
    EXPECT_EQ(missing.readStatus(dir.path(), false), std::nullopt);
    EXPECT_THROW(missing.run({QStringLiteral("status")}, dir.path()), SpawnError);
}

TEST_F(GitRunnerTest, OutputPastFourMebibytesIsCut)
{
    // 4194305 is 4 times 1024 times 1024 plus 1, so the cut removes a single byte.
    const QString chatty = dir.write(QStringLiteral("chatty"), "#!/bin/sh\nhead -c 4194305 /dev/zero\n");
    QFile::setPermissions(chatty, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const ToolOutput output = GitRunner {chatty, {}}.runBlocking({}, dir.path());
    EXPECT_TRUE(output.truncated);
    EXPECT_EQ(output.output.size(), 4194304);
}

TEST_F(GitRunnerTest, UntrustedStatusOnTheMachinesGitNeedsGit245)
{
    const QString repo = dir.file(QStringLiteral("r"));
    sandbox.makeRepository(repo, {QStringLiteral("f")});
    write(QStringLiteral("r/new"), "x\n");
    // The version of the installed git decides which half of the test applies: from 2.45 on, the
    // hardened reading must equal the ordinary one apart from the remotes; below that it must give
    // no status.
    const QString version = runner.runBlocking({QStringLiteral("version")}, QStringLiteral("/")).output;
    if (GitStatus::isAtLeast(2, 45, version)) {
        std::optional<GitStatus> trusted = runner.readStatus(repo, true);
        ASSERT_TRUE(trusted);
        trusted->remotes.reset(); // read only where the repository's commands may run
        EXPECT_EQ(runner.readStatus(repo, false), trusted);
    } else
        EXPECT_EQ(runner.readStatus(repo, false), std::nullopt) << version.toStdString();
}

TEST_F(GitRunnerTest, HardenedStatusNeutralisesFiltersHooksAndFetches)
{
    // These act as settings inherited from outside. Slot 5 is also the last one the runner fills,
    // so it must be overwritten, and GIT_CONFIG_PARAMETERS must be gone, because the script would
    // log it.
    Environment environment = runner.environment;
    environment.insert(QStringLiteral("GIT_CONFIG_KEY_5"), QStringLiteral("core.pager"));
    environment.insert(QStringLiteral("GIT_CONFIG_VALUE_5"), QStringLiteral("evil"));
    environment.insert(QStringLiteral("GIT_CONFIG_PARAMETERS"), QStringLiteral("'core.fsmonitor'='evil'"));
    const GitRunner fake {
        fakeGit("2.45.1", "local\\0filter.lfs.clean\\0global\\0filter.lfs.smudge\\0", 0), environment};
    const QString repo = dir.mkdir(QStringLiteral("repo"));

    const std::optional<GitStatus> status = fake.readStatus(repo, false);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->changes, (QList<GitChange> {{QStringLiteral("new"), std::nullopt, u'?', u'?', false}}));
    const QString run = QStringLiteral("run in ") + repo;
    // The version is asked in /, before anything runs in the repository. The count is 6: two fixed
    // settings, then two for each of the two listed variables, which empty the command and set
    // required to false, so that git does not fail over a filter without a command.
    // filter.lfs.required appears twice because repeats are not merged, and the sort in the script
    // puts the keys before the values.
    EXPECT_EQ(fakeLog().toStdString(),
        QString(u"run in /: version\n" + run
            + QStringLiteral(
                ": config -z --show-scope --name-only --get-regexp ^filter\\..*\\.(clean|smudge|process)$\n")
            + run
            + QStringLiteral(": --no-optional-locks status --porcelain=v2 --branch -z --ignore-submodules=all\n"
                             "GIT_CONFIG_COUNT=6\n"
                             "GIT_CONFIG_KEY_0=core.fsmonitor\n"
                             "GIT_CONFIG_KEY_1=core.hooksPath\n"
                             "GIT_CONFIG_KEY_2=filter.lfs.clean\n"
                             "GIT_CONFIG_KEY_3=filter.lfs.required\n"
                             "GIT_CONFIG_KEY_4=filter.lfs.smudge\n"
                             "GIT_CONFIG_KEY_5=filter.lfs.required\n"
                             "GIT_CONFIG_VALUE_0=false\n"
                             "GIT_CONFIG_VALUE_1=/dev/null\n"
                             "GIT_CONFIG_VALUE_2=\n"
                             "GIT_CONFIG_VALUE_3=false\n"
                             "GIT_CONFIG_VALUE_4=\n"
                             "GIT_CONFIG_VALUE_5=false\n"
                             "GIT_NO_LAZY_FETCH=1\n"))
            .toStdString());
}

TEST_F(GitRunnerTest, HardenedStatusGivesUpOnAnyDoubt)
{
    // git config exits with 1 when nothing matches, which is a plain answer of no filters, whereas
    // 2 is an error. The malformed listing lacks the NUL after its last name and is refused even
    // though its status is 0.
    struct Case {
        const char* what;
        const char* version;
        const char* listing;
        int listingStatus;
        bool read;
    } cases[] = {
        {"no filter drivers", "2.45.0", "", 1, true},
        {"git too old", "2.39.5", "", 1, false},
        {"listing failed", "2.45.0", "", 2, false},
        {"malformed listing", "2.45.0", "local\\0filter.a.clean", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh path per case: the version answer is kept per executable.
        test::TempDir own;
        test::GitSandbox ownSandbox {own.path()};
        const QString fake = fakeGit(c.version, c.listing, c.listingStatus);
        const QString path = own.file(QStringLiteral("git"));
        // QFile::copy carries the permissions over, so the copy can be executed.
        ASSERT_TRUE(QFile::copy(fake, path));
        QFile::remove(dir.file(QStringLiteral("fake/log")));
        const GitRunner runner {path, ownSandbox.environment()};
        // The log of the copy lands beside the copy.
        EXPECT_EQ(runner.readStatus(own.path(), false).has_value(), c.read);
        // The second call must give the same answer without asking for the version again: one
        // version line in the log for two calls, but two status lines where reading goes ahead and
        // none where it is refused.
        EXPECT_EQ(runner.readStatus(own.path(), false).has_value(), c.read);
        QFile log(own.file(QStringLiteral("log")));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        const QString calls = QString::fromUtf8(log.readAll());
        EXPECT_EQ(calls.count(QStringLiteral(": version")), 1);
        EXPECT_EQ(calls.count(QStringLiteral(": --no-optional-locks status")), c.read ? 2 : 0);
    }
}
