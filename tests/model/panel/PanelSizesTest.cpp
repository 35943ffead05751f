/*
 * Checks how a panel's folder totals are chosen for measuring, kept and thrown away. Applying a
 * listing sets the place and its starting states; a request then turns the chosen folders to
 * computing and starts walks through the size source that belongs to that place. Most tests use a
 * slow source that records its calls, so the walks are still open when the states are read and the
 * order of calls can be compared. The last test runs real walks through a cache and reads the
 * stored totals back.
 */
#include "model/panel/PanelSizes.h"
#include "SlowSizeSource.h"
#include "core/fs/DirectorySizeCache.h"
#include "core/fs/FreeSpace.h"
#include "support/CoreApplication.h"
#include "support/TempDir.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace quon {
namespace {

using namespace std::chrono_literals;
using test::SlowSizeSource;
using test::turnedUntil;
using Kind = FileEntry::Kind;
using Sizes = PanelSizes::Sizes;

FileEntry row(const QString& name, Kind kind = Kind::directory)
{
    return FileEntry(name, 0, 0, kind, 0755, 0, 0, false, false);
}

// Puts the parent row first, so folders(3) has four rows and row 0 is not one of the numbered
// folders.
QList<FileEntry> folders(int count)
{
    QList<FileEntry> rows {row(u".."_qs)};
    for (int i = 0; i < count; ++i)
        rows.append(row(u"d" + QString::number(i)));
    return rows;
}

const VirtualPath base(u"/data/base"_qs);

class PanelSizesTest : public ::testing::Test {
protected:
    PanelSizesTest() { test::coreApplication(); }

    // Declared before panel, because members are built in that order and the lookup below copies
    // this pointer.
    std::shared_ptr<SlowSizeSource> source = std::make_shared<SlowSizeSource>();
    PanelSizes panel {
        [source = source](const VirtualPath& place) -> SizeSourceHandle { return place.isLocal() ? source : nullptr; }};
};

TEST_F(PanelSizesTest, ChoosesTheRowsARequestMeasures)
{
    const QList<FileEntry> rows {
        row(u".."_qs), row(u"new"_qs), row(u"old"_qs), row(u"done"_qs), row(u"busy"_qs), row(u"f"_qs, Kind::file)};
    // new and f have no state at all. The other three cover a total from earlier, a settled total
    // and a walk in progress.
    const Sizes before {{u"old"_qs, DirectorySizeState::remembered(5)}, {u"done"_qs, DirectorySizeState::known(9)},
        {u"busy"_qs, DirectorySizeState::computing()}};
    struct Case {
        const char* what;
        int cursor;
        bool force;
        QStringList walked;
    };
    const Case cases[] = {
        {"all folders, known kept", 0, false, {u"new"_qs, u"old"_qs}},
        {"all folders, known again", 0, true, {u"new"_qs, u"old"_qs, u"done"_qs}},
        {"one new folder", 1, false, {u"new"_qs}},
        {"a remembered total is measured", 2, false, {u"old"_qs}},
        {"a known total is kept", 3, false, {}},
        {"a known total forced", 3, true, {u"done"_qs}},
        {"a folder being measured", 4, true, {}},
        {"a file", 5, false, {}},
        {"past the last row", 6, false, {}},
        {"no row", -1, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new source for each case keeps its call log free of earlier cases.
        auto fresh = std::make_shared<SlowSizeSource>();
        PanelSizes sizes([fresh](const VirtualPath&) { return fresh; });
        sizes.applyListing(base, before);
        // Attached after the listing is applied, so that it counts just the signals of the
        // request.
        QSignalSpy changes(&sizes, &PanelSizes::sizesChanged);
        sizes.request(rows, c.cursor, c.force);
        // When no walk is expected this holds at once. The result is not checked here, because a
        // missing walk shows up in the comparison below.
        turnedUntil([&] { return fresh->started.size() == c.walked.size(); }, 1s);

        QStringList walked;
        // Cuts off the base path and its slash: /data/base/new becomes new.
        for (const QString& path : fresh->started)
            walked.append(path.mid(base.real.size() + 1));
        EXPECT_EQ(walked, c.walked);
        // One signal covers the whole request, however many folders it starts.
        EXPECT_EQ(changes.size(), c.walked.isEmpty() ? 0 : 1);
        for (const QString& name : c.walked)
            EXPECT_EQ(sizes.directorySizes().value(name), DirectorySizeState::computing());
        // Forcing drops each stored subtree before any walk starts.
        QStringList forgetFirst;
        if (c.force) {
            for (const QString& name : c.walked)
                forgetFirst.append(u"forget /data/base/" + name);
            for (const QString& name : c.walked)
                forgetFirst.append(u"walk /data/base/" + name);
        } else {
            for (const QString& name : c.walked)
                forgetFirst.append(u"walk /data/base/" + name);
        }
        // The comparison is ordered: a forced request for all folders must log forget for new, old
        // and done, and then walk for the same three.
        EXPECT_EQ(fresh->calls, forgetFirst);
    }
}

TEST_F(PanelSizesTest, ASecondRequestSkipsFoldersStillBeingMeasured)
{
    panel.applyListing(base, {});
    panel.request(folders(3), 0, false);
    QSignalSpy changes(&panel, &PanelSizes::sizesChanged);
    // Even with force, the three open walks are neither dropped nor doubled. The short turn of the
    // loop gives an unwanted fourth walk time to show.
    panel.request(folders(3), 0, true);
    test::turnFor(20ms);
    EXPECT_EQ(source->started.size(), 3);
    EXPECT_EQ(changes.size(), 0);
}

TEST_F(PanelSizesTest, PlacesWithoutSizesIgnoreRequests)
{
    // A path inside an archive is not local, so the lookup yields no source.
    const VirtualPath archive(u"/data/a.zip"_qs, u"inner"_qs);
    panel.applyListing(archive, {});
    QSignalSpy changes(&panel, &PanelSizes::sizesChanged);
    panel.request(folders(3), 0, false);
    panel.invalidate(); // empties the map, forgets nothing
    EXPECT_TRUE(source->calls.isEmpty());
    // The static lookup is given its own source function and must still settle, with an empty
    // result, when that function returns null.
    auto cached = PanelSizes::cachedSizes(
        folders(3), archive, [&](const VirtualPath& p) -> SizeSourceHandle { return p.isLocal() ? source : nullptr; });
    EXPECT_TRUE(test::settled(cached).result().isEmpty());
}

TEST_F(PanelSizesTest, RefreshTakesTheCacheStatesButKeepsRowsBeingMeasured)
{
    panel.applyListing(base, {{u"d1"_qs, DirectorySizeState::remembered(1)}});
    // This list has no parent row, so row 0 is d0 itself, and it stays in the computing state.
    panel.request(QList<FileEntry> {row(u"d0"_qs)}, 0, false);
    source->stored
        = {{u"/data/base/d0"_qs, DirectorySizeState::known(40)}, {u"/data/base/d1"_qs, DirectorySizeState::known(10)}};

    panel.refresh(folders(3));
    // d1 moves from the remembered 1 to the stored 10. d0 ignores the stored 40, since its walk
    // will deliver a newer total. d2 has nothing stored and gets no entry.
    const Sizes expected {{u"d0"_qs, DirectorySizeState::computing()}, {u"d1"_qs, DirectorySizeState::known(10)}};
    ASSERT_TRUE(turnedUntil([&] { return panel.directorySizes() == expected; }));
}

TEST_F(PanelSizesTest, InvalidateForgetsTheListedTreeInTheCache)
{
    panel.applyListing(base, {{u"d1"_qs, DirectorySizeState::known(1)}});
    QSignalSpy changes(&panel, &PanelSizes::sizesChanged);
    panel.invalidate();
    EXPECT_TRUE(panel.directorySizes().isEmpty());
    // One call for the listed folder covers the whole tree; the rows are not forgotten one by one.
    EXPECT_EQ(source->forgotten, QStringList {base.real});
    EXPECT_EQ(changes.size(), 1);
}

// The real cache: a folder that could not be read all the way stays a lower bound.
TEST(PanelSizesCacheTest, WalksThroughTheCacheAndKeepsPartialTotalsPartial)
{
    test::coreApplication();
    test::TempDir dir;
    dir.write(u"tree/a/one"_qs, QByteArray(1000, 'x'));
    dir.write(u"tree/b/two"_qs, QByteArray(234, 'y'));
    DirectorySizeCache cache(nullptr);

    CacheSizeSource local(cache, std::nullopt);
    auto walked = local.measure(dir.file(u"tree"_qs));
    // The total adds up files from both subfolders: 1000 + 234 = 1234. This walk must finish
    // first, because the lookup that follows reads what it left in the cache.
    EXPECT_EQ(test::settled(walked).result(), DirectorySizeState::known(1234));
    auto states = PanelSizes::cachedSizes({row(u"tree"_qs), row(u"none"_qs)}, VirtualPath(dir.path()),
        [&](const VirtualPath&) { return std::make_shared<CacheSizeSource>(cache, std::nullopt); });
    // The result is keyed by row name, and a row without a stored total is left out.
    EXPECT_EQ(test::settled(states).result(), (Sizes {{u"tree"_qs, DirectorySizeState::known(1234)}}));

    // No root-mode file system to list with here: nothing could be read.
    CacheSizeSource root(cache, RemoteHost::root());
    auto unread = root.measure(u"/srv"_qs);
    EXPECT_EQ(test::settled(unread).result(), DirectorySizeState::known(0, true));
}

} // namespace
} // namespace quon
