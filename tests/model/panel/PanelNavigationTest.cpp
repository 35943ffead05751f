/*
 * Checks how a panel moves from place to place: what it lists, where the cursor lands, and what
 * remains when a listing is late, stopped or fails. A navigation lists in the background and its
 * result is applied on the event loop, so tests settle the panel before they look at it. Where the
 * order of arrival matters, a lister with gates holds chosen folders back until the test releases
 * them. A result is applied only if its navigation is still the current one; a failed listing
 * leaves the former rows in place.
 */
#include "PanelFixture.h"

#include "core/fs/PathText.h"
#include "core/remote/SFTPFileSystem.h"
#include "core/sftp/SFTPConnections.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>

using namespace Qt::Literals::StringLiterals;

namespace quon::test {
namespace {

class PanelNavigationTest : public PanelFixture { };

TEST_F(PanelNavigationTest, ListsWithParentRowAndDropsItAtTheRoot)
{
    dir.write(u"b.txt"_s, "bb");
    dir.mkdir(u"a"_s);
    auto panel = makePanel();
    open(*panel, dir.path());
    EXPECT_EQ(names(panel->entries()), (QStringList {u".."_s, u"a"_s, u"b.txt"_s}));
    // One folder, one file and the two bytes of b.txt; the parent row is not counted.
    EXPECT_EQ(panel->stats(), (PanelStats {1, 1, 2}));
    EXPECT_TRUE(published.testFlag(PanelModel::entriesChanged));
    EXPECT_EQ(stateChanges, 0) << "the panel was made at this place";

    open(*panel, QStringLiteral("/"));
    EXPECT_FALSE(names(panel->entries()).contains(u".."_s));
    EXPECT_EQ(stateChanges, 1) << "the place changed";
}

TEST_F(PanelNavigationTest, OfTwoQuickNavigationsOnlyTheSecondLands)
{
    const QString first = dir.mkdir(u"first"_s);
    const QString second = dir.mkdir(u"second"_s);
    dir.write(u"second/only-here"_s);
    // Both held: a listing that is done before its navigation awaits it lands at once.
    auto lister = std::make_shared<GatedLister>(QStringList {first, second});
    // Built directly and not through makePanel, so that it lists through the gated lister.
    PanelModel panel(dir.path(), EntrySort::name, true, lister);
    panel.navigate(first);
    panel.navigate(second);
    // Both listings are still held here, so the banner has to name the later target.
    EXPECT_EQ(panel.activity() ? panel.activity()->text : u"no banner"_s, QStringLiteral("Reading second…"));
    lister->release(second);
    settle(panel);
    EXPECT_EQ(panel.location().real, second);

    lister->release(first); // the first listing now arrives late
    // The worker has to finish and the loop has to deliver what it posted; without both waits the
    // check below could pass before the late result had arrived.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(panel.location().real, second);
    EXPECT_TRUE(names(panel.entries()).contains(u"only-here"_s));
}

TEST_F(PanelNavigationTest, StoppingTheBannerDropsTheResultSilently)
{
    dir.write(u"kept"_s);
    const QString other = dir.mkdir(u"other"_s);
    // Only the other folder is gated, so the first listing of the test folder completes as usual.
    auto lister = std::make_shared<GatedLister>(QStringList {other});
    PanelModel panel(dir.path(), EntrySort::name, true, lister);
    panel.navigate(dir.path());
    settle(panel);

    panel.navigate(other);
    ASSERT_TRUE(panel.activity() && panel.activity()->stop);
    // The listing is still held at this point: stopping clears the banner and the navigating state
    // at once, without waiting for the worker.
    panel.activity()->stop();
    EXPECT_FALSE(panel.activity());
    EXPECT_FALSE(panel.isNavigating());

    lister->release(other);
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    // The result has now been given its chance to arrive, and the old place, its rows and the
    // empty error message must have survived it.
    EXPECT_EQ(panel.location().real, dir.path());
    EXPECT_TRUE(names(panel.entries()).contains(u"kept"_s));
    EXPECT_FALSE(panel.errorMessage());
}

// A host that lists new names for ever: Stop on the banner ends the listing on
// the host too, so the session is free for the next request at once.
TEST_F(PanelNavigationTest, StoppingAnEndlessRemoteListingEndsItOnTheHost)
{
    const QString log = dir.file(u"requests"_s);
    // Each session starts the fake peer with the path of a request log and the word endless; the
    // log is how the test sees what reaches the host.
    SFTPConnections pool([log](const RemoteHost&) {
        return std::make_shared<SFTPSession>(QStringLiteral(QUON_FAKE_SFTP_PEER), QStringList {log, u"endless"_s});
    });
    FileSystems::installRemote(
        [&pool](const RemoteHost& host) { return std::make_shared<const SFTPFileSystem>(host, pool); });
    // The installed factory refers to the local pool. The guard is declared after the pool and so
    // runs before the pool is destroyed, leaving no factory behind that points to it.
    const auto uninstall = qScopeGuard([] { FileSystems::installRemote({}); });
    // Reads the log again on each call, since the peer goes on writing to it; a log that cannot be
    // opened yet counts as no requests.
    const auto requests = [&] {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)
                                              : QStringList();
    };
    auto panel = makePanel();
    panel->navigate(VirtualPath(RemoteHost(u"ann"_s, u"flood.example"_s, std::nullopt), u"/d"_s));
    // More than ten requests show that the listing is well under way, so Stop interrupts a running
    // one.
    ASSERT_TRUE(turnedUntil([&] { return requests().size() > 10; }));
    ASSERT_TRUE(panel->activity() && panel->activity()->stop);
    panel->activity()->stop();

    // CLOSE has to be the last request: one further read after it would mean that the listing went
    // on.
    EXPECT_TRUE(turnedUntil([&] { return requests().last().startsWith(u"CLOSE "_s); }))
        << requests().last().toStdString();
    // Stopping ends the listing but keeps the connection for later requests.
    EXPECT_TRUE(pool.isConnected(RemoteHost(u"ann"_s, u"flood.example"_s, std::nullopt)));
}

TEST_F(PanelNavigationTest, UnlistablePlaceKeepsRowsAndShowsTheError)
{
    dir.write(u"file.txt"_s);
    auto panel = makePanel();
    open(*panel, dir.path(), QStringLiteral("file.txt"));
    const QList<FileEntry> before = panel->entries();

    // As root no permission bit stops a read; a file in place of a folder fails the same path.
    open(*panel, dir.file(u"file.txt"_s));
    EXPECT_EQ(panel->errorMessage(), QStringLiteral("file.txt: Not a directory"));
    EXPECT_EQ(panel->entries(), before);
    EXPECT_EQ(panel->location().real, dir.path());
    // The cursor stays on its row as well, because the failed navigation never replaced the
    // listing.
    EXPECT_EQ(panel->selectedIndex(), rowOf(*panel, u"file.txt"_s));
    EXPECT_FALSE(panel->activity());

    if (!isRoot()) {
        const QString locked = dir.mkdir(u"locked"_s);
        QFile::setPermissions(locked, {});
        open(*panel, locked);
        EXPECT_EQ(panel->errorMessage(), QStringLiteral("locked: Permission denied"));
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The kept place can still be listed, and a successful listing clears the old message.
    panel->reload();
    settle(*panel);
    EXPECT_FALSE(panel->errorMessage());
}

TEST_F(PanelNavigationTest, DeletedFolderFallsBackToNearestExistingAncestor)
{
    const QString deep = dir.mkdir(u"a/b/c"_s);
    dir.write(u"a/b/c/x"_s);
    dir.write(u"a/keep"_s);
    auto panel = makePanel();
    open(*panel, deep, QStringLiteral("x"));
    // Both c and its parent b go, so the search for a place that exists has to climb two levels to
    // a.
    QDir(dir.file(u"a/b"_s)).removeRecursively();
    const int changesBefore = stateChanges;

    // The name keep exists in the folder fallen back to, so row 0 alone being selected proves that
    // the names to highlight are set aside after a fallback.
    panel->navigate(panel->location(), std::nullopt, true, true, {QStringLiteral("keep")});
    settle(*panel);
    EXPECT_EQ(panel->location().real, dir.file(u"a"_s));
    EXPECT_EQ(panel->selectedIndex(), 0);
    EXPECT_EQ(panel->selectedRows(), PanelModel::RowSet {0}) << "nothing is highlighted after a fallback";
    EXPECT_GT(stateChanges, changesBefore);
}

TEST_F(PanelNavigationTest, NearestExistingRules)
{
    dir.write(u"archive.zip"_s);
    struct Case {
        const QString what;
        VirtualPath place;
        std::optional<QString> expected;
    };
    // No value means stay at the place given. For archives only the archive file itself is looked
    // for, so a missing path inside an existing one is no reason to leave. The remote and root
    // cases use a path that is gone locally, which shows that the local disk does not decide for
    // them.
    const Case cases[] = {
        {u"existing folder"_s, VirtualPath(dir.path()), std::nullopt},
        {u"gone folder"_s, VirtualPath(dir.file(u"gone/deeper"_s)), dir.path()},
        {u"gone, relative"_s, VirtualPath(QStringLiteral("no/such/place")), QStringLiteral("/")},
        {u"inside an existing archive"_s, VirtualPath(dir.file(u"archive.zip"_s), QStringLiteral("gone")),
            std::nullopt},
        {u"inside a gone archive"_s, VirtualPath(dir.file(u"gone.zip"_s), QStringLiteral("x")), dir.path()},
        {u"remote"_s, VirtualPath(RemoteHost(std::nullopt, u"h"_s, std::nullopt), dir.file(u"gone"_s)), std::nullopt},
        {u"root mode"_s, VirtualPath(RemoteHost::root(), dir.file(u"gone"_s)), std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<VirtualPath> found = PanelListing::nearestExisting(c.place);
        EXPECT_EQ(found ? std::optional(found->real) : std::nullopt, c.expected) << qPrintable(c.what);
        if (found) {
            EXPECT_TRUE(found->isLocal()) << qPrintable(c.what);
        }
    }
}

TEST_F(PanelNavigationTest, CursorAfterRelisting)
{
    for (const QString& name : {u"a"_s, u"b"_s, u"c"_s, u"d"_s})
        dir.write(name);
    auto panel = makePanel();
    open(*panel, dir.path(), QStringLiteral("d")); // row 4

    QFile::remove(dir.file(u"d"_s));
    panel->reload();
    settle(*panel);
    // The cursor was on row 4 and the rows now end with c at row 3.
    EXPECT_EQ(panel->selectedIndex(), 3) << "kept row number limited to the last row";

    // Unlike reload, this call does not ask to keep the cursor, so there is no old row number to
    // fall back on.
    panel->navigate(panel->location(), QStringLiteral("missing"));
    settle(*panel);
    EXPECT_EQ(panel->selectedIndex(), 0) << "a missing name without a kept cursor goes to row 0";

    panel->reload(QStringLiteral("b"));
    settle(*panel);
    EXPECT_EQ(panel->selectedIndex(), rowOf(*panel, u"b"_s));
}

TEST_F(PanelNavigationTest, RelistingKeepsQuickFilterAndPresentMarksNewPlaceDropsThem)
{
    dir.write(u"doc1"_s);
    dir.write(u"doc2"_s);
    dir.write(u"other"_s);
    dir.mkdir(u"sub"_s);
    auto panel = makePanel();
    open(*panel, dir.path());
    panel->toggleMark(rowOf(*panel, u"doc1"_s));
    panel->toggleMark(rowOf(*panel, u"doc2"_s));
    panel->startQuickFilter(QStringLiteral("doc"));

    QFile::remove(dir.file(u"doc2"_s));
    dir.write(u"doc3"_s);
    panel->reload();
    settle(*panel);
    // The mark of doc2 goes with its file, and doc3, which is new, fits the filter but gains no
    // mark.
    EXPECT_EQ(panel->marked(), PanelModel::Names {u"doc1"_s});
    EXPECT_EQ(names(panel->entries()), (QStringList {u".."_s, u"doc1"_s, u"doc3"_s}));

    // Marks and filter belong to the place they were made in, so entering another folder clears
    // both and closes the bar.
    open(*panel, dir.file(u"sub"_s));
    EXPECT_TRUE(panel->marked().isEmpty());
    EXPECT_FALSE(panel->quickFilter());
    EXPECT_FALSE(panel->footBar());
}

} // namespace
} // namespace quon::test
