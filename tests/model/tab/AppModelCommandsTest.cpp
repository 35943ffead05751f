/*
 * Drives a two-panel tab through its commands and checks what ends up on disk, in the panels and
 * in the tab's failure text. A test builds a folder tree, opens a tab on it, selects rows with
 * pick or mark, issues a command and calls settle() before reading results that arrive
 * asynchronously. Checks made before settle() look at what the command decided on the spot, such
 * as a refusal or a question. Launch and local-copy requests are held in the tab until a confirm
 * call, even though the fixture turns operation confirmation off.
 */
#include "TabFixture.h"

#include "core/fs/ArchiveFileSystem.h"
#include "model/ops/OperationCenter.h"
#include "model/tab/FileOpener.h"
#include "support/ArchiveFixtures.h"
#include "support/ScopedEnv.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QScopeGuard>
#include <QThreadPool>
#include <fcntl.h>

using namespace Qt::StringLiterals;

namespace quon::test {
namespace {

class AppModelCommandsTest : public TabFixture {
protected:
    static void SetUpTestSuite()
    {
        // This static function hides the base one of the same name, so the shared setup has to be
        // called by hand.
        TabFixture::SetUpTestSuite();
        ArchiveFileSystem::install();
    }

    AppModelCommandsTest() { settings.setConfirmOperations(false); }

    // A tar in the home folder with a plain file and a program.
    QString archive()
    {
        const QString path = dir.file(u"pack.tar"_s);
        // The 0755 mode matters: opening tool.sh from the archive later has to produce a copy
        // without those bits.
        tarWith(path,
            QJsonArray {fileEntry(u"notes.txt"_s, "notes"), fileEntry(u"tool.sh"_s, "#!/bin/sh\necho hi\n", 0755)});
        return path;
    }

    AppModel& archiveOnTheLeft(const QString& right)
    {
        AppModel& tab = tabOn(dir.path(), right);
        // The empty inner path names the root of the archive, whereas a path with no inner part
        // names the archive as a plain file.
        tab.left().navigate(VirtualPath(archive(), QString()));
        // The listing arrives asynchronously, and pick() or mark() need its rows.
        settle();
        return tab;
    }
};

TEST_F(AppModelCommandsTest, ArchivesAreReadFromButNeverWrittenTo)
{
    dir.mkdir(u"out"_s);
    AppModel& tab = archiveOnTheLeft(dir.file(u"out"_s));
    pick(tab.left(), u"notes.txt"_s);

    // The refusal is immediate, so the failure is read without settling and no operation has been
    // started.
    tab.perform(AppModel::Action::move);
    EXPECT_EQ(tab.failure(), u"Move operations on archives are not supported yet."_s);
    EXPECT_EQ(tab.runningOperations(), 0);

    // Clears the refusal, so that the empty failure checked below speaks for the copy alone.
    tab.setFailure(std::nullopt);
    tab.perform(AppModel::Action::copy);
    settle();
    EXPECT_EQ(tab.failure(), std::nullopt);
    EXPECT_EQ(contents(dir.file(u"out/notes.txt"_s)), "notes");
    // The receiving panel moves its cursor to the item that arrived.
    EXPECT_EQ(cursorName(tab.right()), u"notes.txt"_s);
}

TEST_F(AppModelCommandsTest, ACopyTellsWhatItLeftOutOfAnArchive)
{
    const QString path = dir.file(u"dev.tar"_s);
    // A device node sits next to an ordinary file, so one item has to be left out while its
    // neighbour is still extracted.
    tarWith(path,
        QJsonArray {folderEntry(u"dev"_s), specialEntry(u"dev/null"_s, u"chardev"_s), fileEntry(u"dev/ok"_s, "ok")});
    dir.mkdir(u"out"_s);
    AppModel& tab = tabOn(dir.path(), dir.file(u"out"_s));
    tab.left().navigate(VirtualPath(path, QString()));
    settle();
    pick(tab.left(), u"dev"_s);

    tab.perform(AppModel::Action::copy);
    settle();
    // A partial result is reported through failure() although the copy ran to its end; the text
    // counts the items left out and gives a reason for each.
    EXPECT_EQ(tab.failure(), u"1 item left out:\n“"_s + path + u"/dev/null”: devices are not extracted"_s);
    EXPECT_EQ(contents(dir.file(u"out/dev/ok"_s)), "ok");
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"out/dev/null"_s)));
}

TEST_F(AppModelCommandsTest, NothingIsExtractedOutsideTheHomeFolder)
{
    // A temporary folder separate from dir, which plays the home folder here.
    TempDir outside;
    AppModel& tab = archiveOnTheLeft(outside.path());
    pick(tab.left(), u"notes.txt"_s);

    // The destination is checked before an operation starts, so nothing has to settle before the
    // refusal is read.
    tab.perform(AppModel::Action::copy);

    ASSERT_TRUE(tab.failure());
    EXPECT_TRUE(tab.failure()->startsWith(u"Files from an archive aren’t extracted to “"_s + outside.path()));
    EXPECT_EQ(tab.runningOperations(), 0);
    EXPECT_FALSE(QFileInfo::exists(outside.file(u"notes.txt"_s)));
}

TEST_F(AppModelCommandsTest, OpeningAsksBeforeAnythingWouldRun)
{
    dir.write(u"a/doc.txt"_s);
    const QString program = dir.write(u"a/run.sh"_s, "#!/bin/sh\n");
    // The execute bit is added to the existing permissions and is what makes run.sh count as a
    // program. The .desktop file gets no such bit, yet it is held back as well.
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
    dir.write(u"a/app.desktop"_s, "[Desktop Entry]\n");
    AppModel& tab = tabOn(dir.file(u"a"_s), dir.file(u"a"_s));
    mark(tab.left(), {u"doc.txt"_s, u"run.sh"_s, u"app.desktop"_s});

    tab.openSelection();
    // The selection is split: the document opens at once, while the two items that could run wait
    // together in one request. They are listed as app.desktop, run.sh although they were marked
    // the other way round.
    EXPECT_EQ(opened, QStringList {dir.file(u"a/doc.txt"_s)});
    ASSERT_TRUE(tab.launchRequest());
    EXPECT_EQ(tab.launchRequest()->paths, (QStringList {dir.file(u"a/app.desktop"_s), dir.file(u"a/run.sh"_s)}));
    EXPECT_TRUE(tab.needsAttention());

    // Empties the record of opened paths, so that doc.txt is not mixed with what the confirmation
    // opens.
    opened.clear();
    tab.confirmLaunch();
    EXPECT_FALSE(tab.launchRequest());
    EXPECT_EQ(opened, (QStringList {dir.file(u"a/app.desktop"_s), dir.file(u"a/run.sh"_s)}));

    // A chosen editor only shows text: nothing to ask.
    const QString editor = dir.write(u"bin/editor"_s);
    settings.setEditorApp(editor);
    opened.clear();
    // The same three rows are still marked, so with an editor set all three go to it, including
    // the two that needed a confirmation before.
    tab.openSelection();
    EXPECT_FALSE(tab.launchRequest());
    EXPECT_EQ(openedWith, editor);
    EXPECT_EQ(opened.size(), 3);
}

TEST_F(AppModelCommandsTest, AFailedLaunchSaysWhyInTheFailureAlert)
{
    // A desktop that knows no application for anything.
    const TempDir desktop;
    const ScopedEnv dataDirs("XDG_DATA_DIRS", desktop.path().toUtf8());
    const ScopedEnv dataHome("XDG_DATA_HOME", desktop.path().toUtf8());
    const ScopedEnv configDirs("XDG_CONFIG_DIRS", desktop.path().toUtf8());
    const ScopedEnv configHome("XDG_CONFIG_HOME", desktop.path().toUtf8());
    // Zero bytes under a made-up suffix give neither the name nor the content of a familiar file
    // type.
    dir.write(u"a/blob.quon-unknown"_s, QByteArray(64, '\0'));
    AppModel& tab = tabOn(dir.file(u"a"_s), dir.file(u"a"_s));
    // Puts the real opener in place, so the failure text comes from an actual attempt to find an
    // application.
    tab.opener = &FileOpener::open;
    mark(tab.left(), {u"blob.quon-unknown"_s});

    tab.openSelection();
    ASSERT_TRUE(tab.failure());
    EXPECT_TRUE(tab.failure()->startsWith(u"Could not open “blob.quon-unknown”: "_s)) << tab.failure()->toStdString();
    // The prefix alone would satisfy the check above; a longer text shows that a reason follows
    // it.
    EXPECT_GT(tab.failure()->size(), u"Could not open “blob.quon-unknown”: "_s.size());
}

TEST_F(AppModelCommandsTest, ArchivedItemsOpenFromACopyThatCannotRun)
{
    dir.write(u"local.txt"_s);
    AppModel& tab = archiveOnTheLeft(dir.path());
    mark(tab.left(), {u"notes.txt"_s, u"tool.sh"_s});

    // Nothing is opened yet: items in an archive have no path on disk to hand to an application,
    // so the tab first asks to make copies.
    tab.openSelection();
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_TRUE(tab.localCopyRequest());
    EXPECT_EQ(tab.localCopyRequest()->verb, u"Open"_s);

    tab.confirmLocalCopies();
    EXPECT_FALSE(tab.localCopyRequest());
    // Confirming clears the request at once, but the files open after extraction has finished, so
    // the test turns the event loop until both have arrived.
    ASSERT_TRUE(turnedUntil([&] { return opened.size() == 2; }));
    settle();
    EXPECT_FALSE(tab.launchRequest()) << "the copies lost their execute bits";
    for (const QString& copy : opened) {
        SCOPED_TRACE(copy.toStdString());
        EXPECT_FALSE(copy.startsWith(dir.path()));
        EXPECT_FALSE(QFileInfo(copy).permissions() & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
    }
    // The last path opened is the copy of tool.sh; its mode changed on the way but its bytes did
    // not.
    EXPECT_EQ(contents(opened.last()), "#!/bin/sh\necho hi\n");
}

TEST_F(AppModelCommandsTest, LocalCopiesNameThePanelsPlaceAndRefuseClashes)
{
    const QString pack = dir.file(u"same.tar"_s);
    // The two entries share a name but not a folder, so they clash once they are copied into one
    // destination.
    tarWith(pack, QJsonArray {fileEntry(u"a/same.txt"_s, "a"), fileEntry(u"b/same.txt"_s, "b")});
    const QString local = dir.write(u"local.txt"_s, "local");
    AppModel& tab = tabOn(dir.path(), dir.path());
    tab.left().navigate(VirtualPath(pack, u"a"_s));
    settle();
    // As on a one-core machine: the copy waits on the pool it runs in.
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int threads = pool.maxThreadCount();
    // With a single thread, a pool task that blocked while waiting for another pool task would
    // never finish. The limit belongs to the whole process, so the guard restores it even when an
    // ASSERT leaves the test early.
    pool.setMaxThreadCount(1);
    const auto restore = qScopeGuard([&] { pool.setMaxThreadCount(threads); });
    // A copy this small may end before the confirmation returns.
    QStringList destinations;
    const QMetaObject::Connection started
        = QObject::connect(&OperationCenter::shared(), &OperationCenter::runningChanged, [&] {
              for (const auto& operation : OperationCenter::shared().running())
                  destinations << operation->destination();
          });
    // The connection is on a shared object that outlives the test, while its lambda writes to a
    // local list. This guard is declared after the list and so runs before the list is destroyed.
    const auto disconnect = qScopeGuard([&] { QObject::disconnect(started); });

    // The local paths follow the copies.
    QStringList handed;
    // The local file is passed first and the archived one second, but they come back in the
    // opposite order. The request speaks of 1 file because local.txt needs no copy.
    tab.withLocalFiles({VirtualPath(local), VirtualPath(pack, u"a/same.txt"_s)}, tab.left(), u"Open"_s,
        [&](const QStringList& paths) { handed = paths; });
    ASSERT_TRUE(tab.localCopyRequest());
    EXPECT_TRUE(tab.localCopyRequest()->message().startsWith(
        u"This works on files on this disk. "_s + tab.left().path() + u" is not one, so 1 file"_s))
        << tab.localCopyRequest()->message().toStdString();
    tab.confirmLocalCopies();
    // value(0) yields an empty string if no operation was ever recorded, so the check fails
    // instead of reading past the list.
    EXPECT_EQ(destinations.value(0), u"temporary folder"_s);
    ASSERT_TRUE(turnedUntil([&] { return !handed.isEmpty(); }));
    ASSERT_EQ(handed.size(), 2);
    EXPECT_TRUE(handed[0].endsWith(u"/1/same.txt"_s)) << handed[0].toStdString();
    EXPECT_EQ(handed[1], local);
    settle();

    // Two items of one name, as search hits of two folders would be: the engine's refusal, not a question.
    bool continued = false;
    tab.withLocalCopies(u"Diff"_s,
        {tab.copyGroup({VirtualPath(pack, u"a/same.txt"_s), VirtualPath(pack, u"b/same.txt"_s)}, tab.left())},
        [&](const QList<QStringList>&) { continued = true; });
    tab.confirmLocalCopies();
    // Waiting for either outcome lets a wrongly raised question fail the next check at once rather
    // than run into the timeout.
    ASSERT_TRUE(turnedUntil([&] { return tab.failure().has_value() || !tab.overwriteQueue().questions().isEmpty(); }));
    EXPECT_TRUE(tab.overwriteQueue().questions().isEmpty());
    EXPECT_EQ(tab.failure(), u"Already exists at the destination: same.txt"_s);
    settle();
    // The continuation must not run after a failed copy, since it would be given paths that were
    // not completed.
    EXPECT_FALSE(continued);
}

TEST_F(AppModelCommandsTest, TheDestinationProbeSaysWhatIsThere)
{
    dir.write(u"a/f"_s);
    AppModel& tab = tabOn(dir.file(u"a"_s), dir.file(u"a"_s));
    // A path that does not exist and an entry inside an archive both give no kind, even though
    // notes.txt is really in that tar.
    const std::pair<VirtualPath, std::optional<FileEntry::Kind>> cases[] = {
        {VirtualPath(dir.file(u"a"_s)), FileEntry::Kind::directory},
        {VirtualPath(dir.file(u"a/f"_s)), FileEntry::Kind::file},
        {VirtualPath(dir.file(u"a/none"_s)), std::nullopt},
        {VirtualPath(archive(), u"notes.txt"_s), std::nullopt},
    };
    for (const auto& [place, kind] : cases) {
        SCOPED_TRACE(place.display().toStdString());
        QFuture<std::optional<FileEntry::Kind>> probe = tab.kind(place);
        EXPECT_EQ(settled(probe).result(), kind);
    }
}

TEST_F(AppModelCommandsTest, CopyPathsPutsOnePathPerLine)
{
    dir.write(u"a/one"_s);
    dir.write(u"a/two"_s);
    AppModel& tab = tabOn(dir.file(u"a"_s), dir.file(u"a"_s));
    mark(tab.left(), {u"one"_s, u"two"_s});

    tab.copyPaths();

    // The separator stands between the paths and not after the last one.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), dir.file(u"a/one"_s) + u'\n' + dir.file(u"a/two"_s));
}

TEST_F(AppModelCommandsTest, DropsMoveIntoTheFolderOrRowButNotOntoThemselves)
{
    const QString file = dir.write(u"a/f.txt"_s, "f");
    dir.mkdir(u"a/inner"_s);
    AppModel& tab = tabOn(dir.file(u"a"_s), dir.path());

    // The last argument chooses between moving (false) and copying (true). The file already lies
    // in the left panel's folder, so a move there starts nothing.
    tab.drop({file}, tab.left(), false);
    EXPECT_EQ(tab.runningOperations(), 0) << "dropped where it already is";

    // This overload takes a row: dropping on a folder's row targets that folder instead of the one
    // the panel shows.
    tab.drop({file}, rowOf(tab.left(), u"inner"_s), tab.left(), false);
    settle();
    EXPECT_EQ(contents(dir.file(u"a/inner/f.txt"_s)), "f");
    EXPECT_FALSE(QFileInfo::exists(file));

    // Dropped as a copy, so the file has to exist in both places afterwards.
    tab.drop({dir.file(u"a/inner/f.txt"_s)}, tab.right(), true);
    settle();
    EXPECT_EQ(contents(dir.file(u"f.txt"_s)), "f");
    EXPECT_EQ(contents(dir.file(u"a/inner/f.txt"_s)), "f");

    // Row 9999 lies past the end of the listing; the drop is turned down with a failure text.
    tab.drop({dir.file(u"f.txt"_s)}, 9999, tab.left(), true);
    EXPECT_EQ(tab.failure(), u"Cannot drop into an archive."_s);
}

TEST_F(AppModelCommandsTest, ReleaseWaitsForTheBookkeepingOfRunningOperations)
{
    // Large enough that the copy is still running when the pause comes, even on a busy machine.
    constexpr qint64 size = qint64(256) << 20;
    dir.mkdir(u"a"_s);
    dir.mkdir(u"b"_s);
    {
        QFile big(dir.file(u"a/x"_s));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        // Allocates real blocks; merely setting the size could leave a sparse file that copies
        // much faster. The enclosing braces close the file before the copy begins.
        ASSERT_EQ(::posix_fallocate(big.handle(), 0, size), 0);
    }
    AppModel& tab = tabOn(dir.file(u"a"_s), dir.file(u"b"_s));
    pick(tab.left(), u"x"_s);
    tab.perform(AppModel::Action::copy);
    ASSERT_EQ(OperationCenter::shared().running().size(), 1);
    // Holding the control by shared pointer lets the test resume the copy after it has given up
    // the tab.
    const std::shared_ptr<OperationControl> control = OperationCenter::shared().running().first()->control();
    control->pause();

    // The QPointer turns null when the tab is destroyed, which makes its lifetime visible without
    // keeping it alive.
    const QPointer<AppModel> released = releaseTab();
    // Gives a deletion queued on the event loop time to happen, so that a tab surviving this wait
    // is really being held by its operation.
    turnFor(std::chrono::milliseconds(100));
    ASSERT_TRUE(released) << "the paused copy still runs";
    EXPECT_TRUE(released->closed());
    // Without this the copy would stay paused and the wait for the tab's destruction could not
    // succeed.
    control->resume();

    EXPECT_TRUE(turnedUntil([&] { return released.isNull(); }));
    EXPECT_EQ(QFileInfo(dir.file(u"b/x"_s)).size(), size);
}

} // namespace
} // namespace quon::test
