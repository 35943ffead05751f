// Copies into, out of and within a host against a real sshd, as quontest.
#include "RemoteFixture.h"

#include "core/base/FileName.h"
#include "core/ops/FileOperationError.h"
#include "core/ops/OperationControl.h"
#include "core/ops/OverwritePolicy.h"
#include "support/FutureFailure.h"
#include "support/PrintQString.h"
#include "support/Shell.h"

#include <QDir>
#include <QFile>
#include <sys/stat.h>
#include <thread>

using namespace quon;
using namespace quon::test;

namespace {

// Names of the items still under a staging name. They begin with a dot, so Hidden is needed, and
// System adds what Qt leaves out by default, such as dangling links.
QStringList stagingItems(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral(".quondeck-*")}, QDir::AllEntries | QDir::Hidden | QDir::System);
}

// Runs `start` with `control` bound, as a tab starts an operation.
template<typename Start> auto bound(const std::shared_ptr<OperationControl>& control, Start start)
{
    // The scope ends as soon as `start` returns, while the future it returned may still be
    // running. An operation therefore has to pick up the control during the call itself.
    OperationControl::Scope scope(control);
    return start();
}

// The rule settles clashes from the outset, so a test never has to answer a question while the
// operation runs.
std::shared_ptr<OperationControl> withRule(OverwriteRule rule)
{
    auto control = std::make_shared<OperationControl>();
    control->setOverwrites(std::make_shared<OverwritePolicy>(rule));
    return control;
}

} // namespace

class RemoteCopyTest : public RemoteFixture { };

TEST_F(RemoteCopyTest, AwkwardNamesGoThereAndBackUnchanged)
{
    if (ranAsUser())
        return;
    const QString tree = scratch.mkdir(QStringLiteral("tree"));
    // Each name breaks a different shortcut: a newline splits line-based lists, the bytes ff fe
    // are not UTF-8, a leading dash looks like an option, quotes upset a shell, and outer spaces
    // vanish when trimmed.
    const QStringList names {QStringLiteral("new\nline"), FileName::decode(QByteArray("bad-\xff\xfe-utf8")),
        QStringLiteral("-dash"), QStringLiteral("it's \"quoted\""), QStringLiteral(" space ")};
    ASSERT_TRUE(QDir().mkpath(tree + QStringLiteral("/sub/deeper")));
    for (const QString& name : names) {
        // Both levels hold the same names with different contents, so a file that landed at the
        // wrong level changes the digests.
        writeBytes(tree + u'/' + name, name.toUtf8());
        writeBytes(tree + QStringLiteral("/sub/") + name, "sub " + name.toUtf8());
    }
    writeBytes(tree + QStringLiteral("/sub/deeper/empty"), {});
    // Links are kept from touch, which follows them: on the dangling one it would create the
    // missing target. The fixed old time tells a kept modification time from the time of the copy.
    ASSERT_EQ(shell(QStringLiteral("cd %1 && ln -s sub to-sub && ln -s ../nowhere dangling && chmod 0750 sub"
                                   " && chmod 0600 sub/deeper/empty && chmod 0755 -- -dash"
                                   " && find . ! -type l -exec touch -d @1700000000 {} +")
                        .arg(shellQuote(tree)))
                  .status,
        0);

    // The name list gives the copied folder a new name on arrival, and the future returns the path
    // under that name.
    const QList<VirtualPath> up = wait(provider->copyIn({tree}, remote(home()), QStringList {QStringLiteral("up")}));
    ASSERT_EQ(up, QList<VirtualPath> {remote(inHome(QStringLiteral("up")))});
    QStringList listed;
    // The listing has to decode names to the same strings that FileName made here, the one with
    // invalid UTF-8 included.
    for (const FileEntry& row : wait(provider->list(up.first())))
        listed << row.name;
    for (const QString& name : names)
        EXPECT_TRUE(listed.contains(name)) << name.toStdString();

    const QStringList back = wait(provider->copyOut(up, scratch.path(), QStringList {QStringLiteral("back")}));
    ASSERT_EQ(back, QStringList {scratch.file(QStringLiteral("back"))});
    // Folders made here get their times from their children; only files keep theirs.
    ASSERT_TRUE(treeListing(tree).contains(QStringLiteral("./to-sub|l|sub\n"))) << treeListing(tree).toStdString();
    // The link row was found in the original's listing just before, so the two sides cannot agree
    // merely by both being empty.
    EXPECT_EQ(treeListing(back.first()), treeListing(tree));
    // The sshd serves this machine's own disk, so the uploaded tree can be listed directly,
    // without going through the provider.
    EXPECT_EQ(treeListing(inHome(QStringLiteral("up"))), treeListing(tree));
}

TEST_F(RemoteCopyTest, ClashesAreRefusedSkippedOrMergedByThePolicy)
{
    if (ranAsUser())
        return;
    // Both sides have a folder `d`. The file `both` clashes, while `remote-only` and `local-only`
    // each show whether the rest was merged.
    const QString there = inHome(QStringLiteral("d"));
    ASSERT_TRUE(QDir().mkpath(there));
    writeBytes(there + QStringLiteral("/both"), "remote both");
    writeBytes(there + QStringLiteral("/remote-only"), "remote only");
    const QString local = scratch.mkdir(QStringLiteral("d"));
    writeBytes(local + QStringLiteral("/both"), "local both");
    writeBytes(local + QStringLiteral("/local-only"), "local only");
    ASSERT_EQ(::chmod(FileName::encode(local).constData(), 0751), 0);

    // No policy to ask: nothing happens at all.
    EXPECT_EQ(failureOf<FileOperationError>(provider->copyOut({remote(there)}, scratch.path())).kind(),
        FileOperationError::Kind::destinationExists);
    EXPECT_EQ(failureOf<FileOperationError>(provider->copyIn({local}, remote(home()), std::nullopt)).kind(),
        FileOperationError::Kind::destinationExists);
    // The refusal has to come before the merge begins: this file has no clash of its own and would
    // otherwise have been copied.
    EXPECT_FALSE(QFileInfo::exists(local + QStringLiteral("/remote-only")));

    // Skip: the clash counts as a done file, the rest merges in.
    const auto skipping = withRule(OverwriteRule::skipAll);
    bound(skipping, [&] { return provider->copyOut({remote(there)}, scratch.path()); }).waitForFinished();
    EXPECT_EQ(readBytes(local + QStringLiteral("/both")), "local both");
    EXPECT_EQ(readBytes(local + QStringLiteral("/remote-only")), "remote only");
    // Two files: `both`, which was skipped, and `remote-only`, which was copied.
    EXPECT_EQ(skipping->snapshot().filesDone, 2);

    // Overwrite, both ways: replaced through staging names, the folder keeps its mode.
    const auto overwriting = withRule(OverwriteRule::overwriteAll);
    // waitForFinished rethrows a failure stored in the future, so an operation that fails here
    // ends the test.
    bound(overwriting, [&] { return provider->copyIn({local}, remote(home()), std::nullopt); }).waitForFinished();
    EXPECT_EQ(readBytes(there + QStringLiteral("/both")), "local both");
    EXPECT_EQ(readBytes(there + QStringLiteral("/local-only")), "local only");
    EXPECT_TRUE(stagingItems(there).isEmpty());
    // After the copy in, both sides hold "local both". New bytes on the host are needed for the
    // copy back to show a change.
    writeBytes(there + QStringLiteral("/both"), "remote again");
    bound(overwriting, [&] { return provider->copyOut({remote(there)}, scratch.path()); }).waitForFinished();
    EXPECT_EQ(readBytes(local + QStringLiteral("/both")), "remote again");
    EXPECT_TRUE(stagingItems(local).isEmpty());
    // The last digit of 0751 is execute for others, and this is the bit looked for after the merge
    // into the folder.
    EXPECT_EQ(QFileInfo(local).permissions() & QFile::ExeOther, QFile::ExeOther);
}

TEST_F(RemoteCopyTest, MovesWithinTheHostMergeAndNeverIntoThemselves)
{
    if (ranAsUser())
        return;
    // Both `d` folders exist, so the move has to merge: `inner/a` is new at the target, and `b`
    // clashes and is replaced.
    const QString from = inHome(QStringLiteral("from/d"));
    const QString to = inHome(QStringLiteral("to/d"));
    ASSERT_TRUE(QDir().mkpath(from + QStringLiteral("/inner")));
    ASSERT_TRUE(QDir().mkpath(to));
    writeBytes(from + QStringLiteral("/inner/a"), "a");
    writeBytes(from + QStringLiteral("/b"), "new b");
    writeBytes(to + QStringLiteral("/b"), "old b");

    const auto overwriting = withRule(OverwriteRule::overwriteAll);
    const QList<VirtualPath> moved = wait(bound(overwriting,
        [&] { return provider->move({remote(from)}, remote(inHome(QStringLiteral("to"))), std::nullopt); }));
    EXPECT_EQ(moved, QList<VirtualPath> {remote(to)});
    // The emptied source folder goes too, not just the files in it.
    EXPECT_FALSE(QFileInfo::exists(from));
    EXPECT_EQ(readBytes(to + QStringLiteral("/inner/a")), "a");
    EXPECT_EQ(readBytes(to + QStringLiteral("/b")), "new b");

    // `to` already lies in this folder, so the move would end where it began. This is told apart
    // from a clash with an existing item.
    EXPECT_EQ(
        failureOf<FileOperationError>(provider->move({remote(to)}, remote(inHome(QStringLiteral("to"))), {})).kind(),
        FileOperationError::Kind::sameLocation);
    // `via` leads to `to/d/inner`, a folder inside the one being moved. Comparing the paths as
    // text would miss this, so the target's links have to be resolved first.
    ASSERT_TRUE(QFile::link(to + QStringLiteral("/inner"), inHome(QStringLiteral("via"))));
    EXPECT_EQ(
        failureOf<FileOperationError>(provider->move({remote(to)}, remote(inHome(QStringLiteral("via"))), {})).kind(),
        FileOperationError::Kind::intoItself);
    EXPECT_TRUE(QFileInfo::exists(to + QStringLiteral("/inner/a")));

    // A link moves alone: below the folder it leads to, and dangling, even where its target's folder is missing.
    ASSERT_TRUE(QFile::link(to, inHome(QStringLiteral("to-link"))));
    // Not even the parent of this link's target exists, so a check that insists on resolving the
    // source would fail here.
    ASSERT_TRUE(QFile::link(inHome(QStringLiteral("missing/nothing")), inHome(QStringLiteral("dangling"))));
    const QString inner = to + QStringLiteral("/inner");
    // Each on its own, as either one refused would end the move.
    for (const QString& link : {QStringLiteral("dangling"), QStringLiteral("to-link")}) {
        SCOPED_TRACE(link.toStdString());
        // `to-link` leads to `to/d`, which contains the target folder. Resolving the moved item
        // like the target would refuse this as a move into itself; only the link's own place
        // counts.
        EXPECT_EQ(wait(provider->move({remote(inHome(link))}, remote(inner), {})),
            QList<VirtualPath> {remote(inner + u'/' + link)});
    }
    EXPECT_EQ(QFileInfo(inner + QStringLiteral("/to-link")).symLinkTarget(), to);
    // QFileInfo::exists follows links and is false for a dangling one, so the link itself is asked
    // for.
    EXPECT_TRUE(QFileInfo(inner + QStringLiteral("/dangling")).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(inner + QStringLiteral("/a")));
}

TEST_F(RemoteCopyTest, AStoppedCopyTakesAwayOnlyWhatItBegan)
{
    if (ranAsUser())
        return;
    const QString tree = scratch.mkdir(QStringLiteral("tree"));
    // 300 MB keep the copy busy well after the first mebibyte, so that the cancel meets it at
    // work.
    ASSERT_EQ(shell(u"head -c 300000000 /dev/zero > " + shellQuote(tree + QStringLiteral("/big"))).status, 0);
    const QString existing = inHome(QStringLiteral("existing"));
    ASSERT_TRUE(QDir().mkpath(existing));
    writeBytes(existing + QStringLiteral("/kept"), "kept");

    for (const QString& into : {home(), existing}) {
        // A new control for each pass: the last one is cancelled, and its byte count would end the
        // wait below at once.
        auto control = withRule(OverwriteRule::overwriteAll);
        // Into the home goes the whole folder, which the copy has to create and so must remove
        // again. Into `existing` goes only the file, and that folder was there before.
        const QStringList sources = into == home() ? QStringList {tree} : QStringList {tree + QStringLiteral("/big")};
        auto copy = bound(control, [&] { return provider->copyIn(sources, remote(into), std::nullopt); });
        // Waits at most 1000 times 10 ms, about ten seconds, until a mebibyte has gone over.
        // Cancelling sooner could leave nothing to take away, and the checks below would prove
        // little.
        for (int i = 0; i < 1000 && control->snapshot().bytesDone < (1 << 20); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        control->cancel();
        EXPECT_THROW(copy.waitForFinished(), Cancelled);
    }
    EXPECT_FALSE(QFileInfo::exists(inHome(QStringLiteral("tree"))));
    EXPECT_FALSE(QFileInfo::exists(existing + QStringLiteral("/big")));
    EXPECT_EQ(readBytes(existing + QStringLiteral("/kept")), "kept");

    // And out: the new local folder goes, the partial file with it.
    const QString remoteTree = inHome(QStringLiteral("rt"));
    ASSERT_TRUE(QDir().mkpath(remoteTree));
    ASSERT_EQ(shell(u"head -c 300000000 /dev/zero > " + shellQuote(remoteTree + QStringLiteral("/big"))).status, 0);
    // No policy is needed here, as nothing named `rt` exists in the scratch folder yet.
    auto control = std::make_shared<OperationControl>();
    auto copy = bound(control, [&] { return provider->copyOut({remote(remoteTree)}, scratch.path()); });
    for (int i = 0; i < 1000 && control->snapshot().bytesDone < (1 << 20); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    control->cancel();
    EXPECT_THROW(copy.waitForFinished(), Cancelled);
    EXPECT_FALSE(QFileInfo::exists(scratch.file(QStringLiteral("rt"))));
}
