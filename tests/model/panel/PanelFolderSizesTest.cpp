// Folder sizes and free space as a panel shows them, from listing to arrival.
#include "PanelFixture.h"
#include "SlowSizeSource.h"
#include "core/fs/DirectorySizeCache.h"
#include "core/fs/DirectorySizeStore.h"
#include "support/ArchiveFixtures.h"
#include "support/Shell.h"
#include "support/TmpfsMount.h"

#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace quon::test {
namespace {

using namespace std::chrono_literals;
using Sizes = QHash<QString, DirectorySizeState>;

// The walks are played by a source that reports a total only when the test says so, which puts the
// order of arrival in the test's hands. One test swaps in the real cache.
class PanelFolderSizesTest : public PanelFixture {
protected:
    PanelServices slowSizes()
    {
        PanelServices services;
        // Copies the shared pointer, so the panel's services keep the source alive without
        // referring to the fixture. Places that aren't local get no source, hence no sizes.
        services.sizeScope = [source = source](const VirtualPath& place) -> SizeSourceHandle {
            return place.isLocal() ? source : nullptr;
        };
        return services;
    }

    // Folders d0 … d<count-1> and one file "f" in `folder`.
    void fill(const QString& folder, int count) const
    {
        for (int i = 0; i < count; ++i)
            dir.mkdir(folder + u"/d" + QString::number(i));
        dir.write(folder + u"/f");
    }

    // The source knows a walk by its full path, while the panel's sizes are keyed by the name in
    // the row.
    QString walkOf(const QString& name) const { return dir.path() + u'/' + name; }

    std::shared_ptr<SlowSizeSource> source = std::make_shared<SlowSizeSource>();
};

TEST_F(PanelFolderSizesTest, FourWalksAtATimeEachTotalShownAndSortedAsItArrives)
{
    fill(QString(), 10);
    auto panel = makePanel(EntrySort::size, false, slowSizes());
    open(*panel, dir.path());
    ASSERT_EQ(panel->entries().first().name, u".."_s);

    // Marking ten folders as computing has to cost one revision, not ten.
    const int before = panel->revision();
    panel->requestDirectorySizes(false);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(panel->directorySizes().value(u"d" + QString::number(i)), DirectorySizeState::computing());
    EXPECT_EQ(panel->revision(), before + 1);
    EXPECT_EQ(source->started.size(), 4);

    // The cursor rides on "d7" while the totals reorder the folders around it.
    panel->reportSelection(rowOf(*panel, u"d7"_s), {rowOf(*panel, u"d7"_s)});
    // A folder's turn may come only once its walk has started. d5 stands third, when 4 + 2 = 6
    // walks have started, and d9 seventh, when all ten have. Changing the order can break that.
    const QList<int> order {2, 0, 5, 1, 3, 4, 9, 6, 8, 7};
    for (qsizetype done = 0; done < order.size(); ++done) {
        const QString name = u"d" + QString::number(order[done]);
        ASSERT_TRUE(source->started.contains(walkOf(name))) << qPrintable(name);
        // Cleared before each total, so the flag checked below must come from this one.
        published = {};
        // The total grows with the number, from 100 for d0 to 190 for d9, so the expected order by
        // size can be read from the names.
        source->finish(walkOf(name), DirectorySizeState::known(100 + order[done] * 10));
        ASSERT_TRUE(turnedUntil([&] { return panel->directorySizes().value(name).bytes().has_value(); }));
        EXPECT_LE(source->inFlight, PanelSizes::window);
        // Each finished walk lets one more start: five have started after the first total, and ten
        // after the sixth, where the count stops.
        EXPECT_EQ(source->started.size(), std::min<qsizetype>(10, done + 1 + PanelSizes::window));
        // The total can be read before its change is published, so the loop turns once more before
        // the flag is checked.
        QCoreApplication::processEvents();
        EXPECT_TRUE(published.testFlag(PanelModel::directorySizesChanged));
        EXPECT_EQ(panel->entries().value(panel->selectedIndex()).name, u"d7"_s);
        // Measured folders first, largest first; the others keep their place behind them.
        EXPECT_EQ(panel->entries().value(1).name,
            u"d" + QString::number(*std::max_element(order.begin(), order.begin() + done + 1)));
    }
    // The loop checked that the limit holds; this checks that it was reached, so the walks did run
    // side by side.
    EXPECT_EQ(source->mostInFlight, PanelSizes::window);
    EXPECT_EQ(names(panel->entries()).mid(1, 3), (QStringList {u"d9"_s, u"d8"_s, u"d7"_s}));
}

TEST_F(PanelFolderSizesTest, TotalsArrivingAfterThePanelLeftAreDroppedButStillMeasured)
{
    fill(u"here"_s, 6);
    const QString elsewhere = dir.mkdir(u"elsewhere"_s);
    dir.mkdir(u"elsewhere/x"_s);
    // Put in the source beforehand, so this total comes with the listing and without a request.
    source->stored.insert(elsewhere + u"/x", DirectorySizeState::remembered(7));
    auto panel = makePanel(EntrySort::name, true, slowSizes());
    open(*panel, dir.file(u"here"_s));
    panel->requestDirectorySizes(false);
    // Leaves while walks are running and others still wait for a place.
    open(*panel, elsewhere);
    const Sizes shown {{u"x"_s, DirectorySizeState::remembered(7)}};
    EXPECT_EQ(panel->directorySizes(), shown);

    for (int i = 0; i < 6; ++i) {
        // Four walks run at first. The fifth and sixth appear once earlier ones finish, even
        // though the panel has moved on.
        ASSERT_TRUE(turnedUntil([&] { return source->started.size() > i; }));
        source->finish(source->started[i], DirectorySizeState::known(1));
    }
    // Gives late totals time to arrive, so the check below would catch one that got through.
    turnFor(50ms);
    EXPECT_EQ(source->started.size(), 6); // the cache still learns every total
    EXPECT_EQ(panel->directorySizes(), shown);
}

TEST_F(PanelFolderSizesTest, SearchResultsMeasureTheHitFoldersOnTheRootsDisk)
{
    dir.mkdir(u"sub/deep"_s);
    auto panel = makePanel(EntrySort::name, true, slowSizes());
    open(*panel, dir.path());
    // Searches for a name that isn't there, so the results hold just the hits added below.
    panel->startSearch(FileSearchQuery {u"nothing at all"_s, FileSearchQuery::NameMode::wildcard, false, {},
                           FileSearchQuery::ContentMode::text, false, false, true},
        VirtualPath(dir.path()));
    // A search still running could add to the results or change them while the hits are set up.
    ASSERT_TRUE(turnedUntil([&] { return !panel->search()->running; }));
    const auto folder = [](const QString& name, const VirtualPath& place) {
        return FileSearchHit {place, FileEntry(name, 0, 0, FileEntry::Kind::directory, 0755, 0, 0, false, false)};
    };
    // A hit's name is its path from the search root, and its place says where it really lies. The
    // last one lies inside an archive.
    panel->addFound(
        {folder(u"sub"_s, VirtualPath(dir.file(u"sub"_s))), folder(u"sub/deep"_s, VirtualPath(dir.file(u"sub/deep"_s))),
            folder(u"docs.zip/a"_s, VirtualPath(dir.file(u"docs.zip"_s), u"a"_s))});
    panel->reportSelection(0, {0});
    panel->requestDirectorySizes(false);
    // The folder inside the archive has no size; the others are walked where they lie.
    EXPECT_EQ(source->started, (QStringList {walkOf(u"sub"_s), walkOf(u"sub/deep"_s)}));
    EXPECT_FALSE(panel->directorySizes().contains(u"docs.zip/a"_s));
    source->finish(walkOf(u"sub/deep"_s), DirectorySizeState::known(42));
    // The total is filed under the hit's relative name and arrives although the walk of the parent
    // folder hasn't finished.
    ASSERT_TRUE(turnedUntil([&] { return panel->directorySizes().value(u"sub/deep"_s).bytes() == 42; }));
}

// The real cache over a size database of its own: a total measured in one run
// comes back remembered in the next, and the listing sorts by it.
TEST_F(PanelFolderSizesTest, AListingBringsRememberedTotals)
{
    dir.write(u"big/data"_s, QByteArray(5000, 'b'));
    dir.write(u"small/data"_s, QByteArray(50, 's'));
    dir.mkdir(u"empty"_s);
    // The database lies in the listed folder and so is a row itself, which is why the last check
    // looks at four rows only.
    const QString database = dir.file(u"sizes.sqlite"_s);
    // Both runs open the same file under the same key; that is all that carries totals from one to
    // the next.
    const auto openCache = [&] {
        return std::make_unique<DirectorySizeCache>(
            DirectorySizeStore::open(database, u"user"_s, QDateTime::currentDateTime()));
    };
    const auto services = [](DirectorySizeCache& cache) {
        PanelServices result;
        // Holds the cache by reference, so a panel using these services has to go before its cache
        // does.
        result.sizeScope = [&cache](const VirtualPath&) -> SizeSourceHandle {
            return std::make_shared<CacheSizeSource>(cache, std::nullopt);
        };
        return result;
    };

    // The braces below end the first panel before its cache is reset.
    auto earlier = openCache();
    {
        auto panel = makePanel(EntrySort::name, true, services(*earlier));
        open(*panel, dir.path());
        panel->requestDirectorySizes(false);
        // Every walk ends before its cache goes.
        for (const QString& name : {u"big"_s, u"small"_s, u"empty"_s})
            ASSERT_TRUE(turnedUntil([&] { return panel->directorySizes().value(name).bytes().has_value(); }));
        EXPECT_EQ(panel->directorySizes().value(u"big"_s), DirectorySizeState::known(5000));
    }
    // Lets go of the first cache before the second opens the same database, so the totals have to
    // come from the file.
    earlier.reset();

    auto later = openCache();
    auto panel = makePanel(EntrySort::size, false, services(*later));
    // No sizes are requested this time. The totals come with the listing and count as remembered
    // rather than known, the empty folder's 0 included.
    open(*panel, dir.path());
    const Sizes remembered {{u"big"_s, DirectorySizeState::remembered(5000)},
        {u"small"_s, DirectorySizeState::remembered(50)}, {u"empty"_s, DirectorySizeState::remembered(0)}};
    EXPECT_EQ(panel->directorySizes(), remembered);
    EXPECT_EQ(names(panel->entries()).mid(0, 4), (QStringList {u".."_s, u"big"_s, u"small"_s, u"empty"_s}));
}

// A file system of the test's own, so no other writer moves the figure.
TEST_F(PanelFolderSizesTest, FreeSpaceIsWhatDfShowsAsAvailable)
{
    TmpfsMount volume("tmpfs", "size=2m");
    ASSERT_TRUE(volume.mounted()) << qPrintable(volume.error());
    // Asks df for the available space in bytes; tail drops the header line so that the number
    // alone is parsed.
    const auto df = [&] {
        return shell(u"df -B1 --output=avail "_s + shellQuote(volume.path()) + u" | tail -n 1"_s)
            .output.trimmed()
            .toLongLong();
    };
    auto panel = makePanel();
    // Before the first listing there is no figure at all.
    EXPECT_FALSE(panel->freeSpace());
    open(*panel, volume.path());
    const qint64 empty = df();
    ASSERT_TRUE(turnedUntil([&] { return panel->freeSpace() == empty; })) << panel->freeSpace().value_or(-1);

    // Read off the main thread: the figure shown never goes blank while the new one is read.
    QFile file(volume.file(u"half"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1024 * 1024, 'h'));
    // Closing writes out what is still buffered, so the reload and df both see the full megabyte
    // gone.
    file.close();
    QList<std::optional<qint64>> shown;
    // Notes the figure at each published change, since a blank that lasted a moment would be
    // missed by looking at the end alone.
    QObject::connect(panel.get(), &PanelModel::changed, [&](PanelModel::Changes) { shown.append(panel->freeSpace()); });
    panel->reload();
    const qint64 filled = df();
    EXPECT_LT(filled, empty);
    ASSERT_TRUE(turnedUntil([&] { return panel->freeSpace() == filled; }));
    EXPECT_FALSE(shown.contains(std::nullopt));

    // Inside an archive there is no volume figure.
    sampleArchive(volume.path(), writtenFormats().front());
    open(*panel, volume.path());
    const QString archive = volume.file(QString::fromLatin1(writtenFormats().front().file));
    panel->navigate(VirtualPath(archive, QString()));
    settle(*panel);
    ASSERT_TRUE(panel->isInsideArchive()) << qPrintable(panel->errorMessage().value_or(QString()));
    // The figure may go blank after the listing has settled, so this waits for it.
    ASSERT_TRUE(turnedUntil([&] { return !panel->freeSpace(); }));
}

} // namespace
} // namespace quon::test
