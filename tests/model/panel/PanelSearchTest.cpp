/*
 * Checks how a panel shows search hits in place of a folder listing. A search starts from a
 * folder, its hits arrive while the event loop turns, and the tests wait for the running flag to
 * drop before they compare the finished rows. A hit joins a row name, here the path relative to
 * the searched folder, to a full location: marks and duplicate checks go by the name, dropping and
 * renaming by the location. The two sorting tests feed hits in by hand after a search that matches
 * nothing, so they control the batches themselves.
 */
#include "PanelFixture.h"

#include "core/base/FileName.h"

#include <QFile>

using namespace quon;
using namespace Qt::Literals::StringLiterals;

namespace {

class PanelSearchTest : public quon::test::PanelFixture {
protected:
    // Three levels of folders, so that hits need relative paths as names, and one file that is not
    // .txt, so that a pattern has something to leave out.
    PanelSearchTest()
    {
        for (const char* name : {"a.txt", "b.txt", "sub/c.txt", "sub/deep/d.txt", "e.md"})
            dir.write(QString::fromUtf8(name), "x");
    }

    static FileSearchQuery named(const QString& name)
    {
        return FileSearchQuery {name, FileSearchQuery::NameMode::wildcard, false, {},
            FileSearchQuery::ContentMode::text, false, false, true};
    }

    // Starts a search and turns the event loop until it has ended.
    void searched(PanelModel& panel, const QString& name)
    {
        panel.startSearch(named(name), VirtualPath(dir.path()));
        // Tests that search() holds a value before reading running, because the lambda may run
        // while it is empty.
        EXPECT_TRUE(test::turnedUntil([&] { return panel.search() && !panel.search()->running; }));
        QCoreApplication::processEvents();
    }

    // Builds a hit without touching the disk: the row is named by the relative path, while the
    // location is the full path under dir.
    FileSearchHit hit(const QString& relative) const
    {
        FileEntry entry(relative, 1, 0, FileEntry::Kind::file, 0644, 0, 0, false, false);
        return {VirtualPath(dir.file(relative)), entry};
    }
};

} // namespace

TEST_F(PanelSearchTest, StartingClearsThePanelAndHitsComeInOnce)
{
    auto panel = makePanel();
    open(*panel, dir.path());
    // Sets a mark and a filter first, so that the checks after startSearch prove that both are
    // cleared.
    panel->toggleMark(rowOf(*panel, u"a.txt"_s));
    panel->startQuickFilter(u"zzz"_s);
    panel->startSearch(named(u"*.txt"_s), VirtualPath(dir.path()));
    // No event has been processed since startSearch, so the clearing must happen inside the call
    // itself; only the parent row is left.
    EXPECT_EQ(names(panel->allEntries()), QStringList {u".."_s});
    EXPECT_TRUE(panel->marked().isEmpty());
    EXPECT_FALSE(panel->quickFilter().has_value());
    ASSERT_TRUE(panel->activity().has_value());
    EXPECT_EQ(panel->activity()->text, u"Searching "_s + dir.path() + u"…"_s);

    EXPECT_TRUE(test::turnedUntil([&] { return !panel->search()->running; }));
    // e.md does not match, and files in subfolders are told apart by their relative path.
    EXPECT_EQ(
        names(panel->entries()), (QStringList {u".."_s, u"a.txt"_s, u"b.txt"_s, u"sub/c.txt"_s, u"sub/deep/d.txt"_s}));
    EXPECT_FALSE(panel->activity().has_value());
    EXPECT_EQ(panel->search()->scanning, dir.path());
    EXPECT_EQ(panel->itemLocation(u"sub/c.txt"_s), VirtualPath(dir.file(u"sub/c.txt"_s)));
    // The panel still counts as being in the searched folder, even though its rows come from
    // deeper down.
    EXPECT_EQ(panel->location(), VirtualPath(dir.path()));

    // A name already shown keeps its first place, within a batch and across batches.
    FileSearchHit twin = hit(u"a.txt"_s);
    // Same row name as a hit already shown but another location, so the lookup below reveals which
    // of the two was kept.
    twin.location = VirtualPath(u"/elsewhere/a.txt"_s);
    panel->addFound({twin, hit(u"x.txt"_s), hit(u"x.txt"_s)});
    EXPECT_EQ(panel->itemLocation(u"a.txt"_s), VirtualPath(dir.file(u"a.txt"_s)));
    EXPECT_EQ(names(panel->allEntries()).count(u"x.txt"_s), 1);

    // A query the engine refuses leaves only the parent row and says why.
    FileSearchQuery bad = named(u"("_s);
    bad.nameMode = FileSearchQuery::NameMode::regex;
    panel->startSearch(bad, VirtualPath(dir.path()));
    // The refusal arrives through the event loop, so the wait is for the message, not for the
    // flag.
    EXPECT_TRUE(test::turnedUntil([&] { return panel->errorMessage().has_value(); }));
    EXPECT_TRUE(panel->errorMessage()->startsWith(u"Invalid regular expression: "_s));
    EXPECT_EQ(names(panel->entries()), QStringList {u".."_s});
    EXPECT_FALSE(panel->search()->running);
}

TEST_F(PanelSearchTest, AnOlderSearchsLateBatchesChangeNothing)
{
    auto panel = makePanel();
    searched(*panel, u"*.txt"_s);
    panel->startSearch(named(u"*.md"_s), VirtualPath(dir.path()));
    panel->startSearch(named(u"*.md"_s), VirtualPath(dir.path())); // the first walk of *.md is superseded
    EXPECT_TRUE(test::turnedUntil([&] { return !panel->search()->running; }));
    // Keeps the loop turning after the last search has ended, giving batches of the superseded
    // walk time to arrive. If they were accepted, they could change the rows compared next.
    test::turnFor(std::chrono::milliseconds(100));
    EXPECT_EQ(names(panel->entries()), (QStringList {u".."_s, u"e.md"_s}));
}

TEST_F(PanelSearchTest, StopKeepsTheRowsAndNavigatingLeaves)
{
    auto panel = makePanel();
    searched(*panel, u"*"_s);
    // Taken before the stop for comparison. This search has already ended, so stopping must leave
    // both the rows and the search itself in place.
    const QStringList found = names(panel->entries());
    panel->stopSearch();
    EXPECT_FALSE(panel->search()->running);
    EXPECT_EQ(names(panel->entries()), found);
    panel->startQuickFilter(u"a"_s);
    // Going up from search results returns to the listing of the searched folder, not to its
    // parent: the location stays dir and the plain row sub appears. The quick filter goes with the
    // search.
    panel->goUp();
    settle(*panel);
    EXPECT_FALSE(panel->search().has_value());
    EXPECT_FALSE(panel->quickFilter().has_value());
    EXPECT_EQ(panel->location(), VirtualPath(dir.path()));
    EXPECT_TRUE(names(panel->entries()).contains(u"sub"_s));
}

TEST_F(PanelSearchTest, RemovedHitsGoWithEverythingBelowThem)
{
    auto panel = makePanel();
    // The pattern * matches folders too, so sub and sub/deep are rows of their own beside the
    // files.
    searched(*panel, u"*"_s);
    panel->toggleMark(rowOf(*panel, u"sub/deep/d.txt"_s));
    panel->toggleMark(rowOf(*panel, u"a.txt"_s));
    // Naming sub/deep takes two rows, the folder and sub/deep/d.txt below it, while sub and
    // sub/c.txt stay. The path that matches no hit is passed over. Marks on dropped rows must go
    // too, or they would refer to names no longer shown.
    panel->dropHits(
        {VirtualPath(dir.file(u"sub/deep"_s)), VirtualPath(dir.file(u"a.txt"_s)), VirtualPath(u"/nowhere"_s)});
    EXPECT_EQ(names(panel->entries()), (QStringList {u".."_s, u"sub"_s, u"b.txt"_s, u"e.md"_s, u"sub/c.txt"_s}));
    EXPECT_TRUE(panel->marked().isEmpty());

    // Renaming keeps the hit's folder, its mark and the cursor on it.
    panel->toggleMark(rowOf(*panel, u"sub/c.txt"_s));
    panel->renameHit(VirtualPath(dir.file(u"sub/c.txt"_s)), VirtualPath(dir.file(u"sub/z.txt"_s)));
    EXPECT_EQ(panel->marked(), PanelModel::Names {u"sub/z.txt"_s});
    EXPECT_EQ(panel->entries().at(panel->selectedIndex()).name, u"sub/z.txt"_s);
    EXPECT_EQ(panel->itemLocation(u"sub/z.txt"_s), VirtualPath(dir.file(u"sub/z.txt"_s)));

    // Files removed outside go at the next re-read; a dangling link stays.
    QFile::remove(dir.file(u"b.txt"_s));
    // The name has to be free before symlink can create it. The link's target does not exist, so a
    // check that follows links would take this hit for a removed file.
    QFile::remove(dir.file(u"e.md"_s));
    ::symlink("missing", FileName::encode(dir.file(u"e.md"_s)).constData());
    panel->reload();
    EXPECT_TRUE(test::turnedUntil([&] { return !names(panel->entries()).contains(u"b.txt"_s); }));
    EXPECT_TRUE(names(panel->entries()).contains(u"e.md"_s));
}

TEST_F(PanelSearchTest, BatchesLandWhereAFullSortPutsThem)
{
    // Mixes letter case, accents, a leading dot, paths and digit runs such as 9, 10, 1 and 01,
    // where a merge could easily disagree with a sort.
    const QStringList names {u"b10.txt"_s, u"B2.txt"_s, u"a"_s, u"é.txt"_s, u"e.txt"_s, u"sub/x"_s, u"Z"_s, u"a1"_s,
        u"a01"_s, u".h"_s, u"sub/ä"_s, u"10"_s, u"9"_s};
    for (const EntrySort key : {EntrySort::name, EntrySort::size, EntrySort::modified})
        for (const bool ascending : {true, false}) {
            auto panel = makePanel(key, ascending);
            panel->startSearch(named(u"nothing at all"_s), VirtualPath(dir.path()));
            EXPECT_TRUE(test::turnedUntil([&] { return !panel->search()->running; }));
            // The search found nothing, so this holds just the parent row. It then grows in
            // arrival order and is sorted afresh for each comparison.
            QList<FileEntry> all {panel->allEntries()};
            // Thirteen names in steps of four give batches of 4, 4, 4 and 1, so later ones must
            // merge into rows already sorted.
            for (qsizetype start = 0; start < names.size(); start += 4) {
                FileSearchHits batch;
                for (qsizetype i = start; i < std::min(start + 4, names.size()); ++i) {
                    // Indexes 2, 7 and 12 become folders: a, a1 and 9. The sizes run 0, 2, 4, 1, 3
                    // and repeat, so equal keys occur and ties must be broken just as in the full
                    // sort.
                    const bool folder = i % 5 == 2;
                    FileEntry entry(names[i], (i * 37) % 5, (i * 11) % 3,
                        folder ? FileEntry::Kind::directory : FileEntry::Kind::file, 0644, 0, 0, false, false);
                    batch.append({VirtualPath(dir.file(names[i])), entry});
                    all.append(entry);
                }
                panel->addFound(batch);
                EXPECT_EQ(panel->allEntries(), key.sorted(all, ascending, EntrySort::numericNames()))
                    << int(key.key) << ascending << start;
            }
        }
}

// Long lists take hits in the background; rows that change meanwhile send
// the hits round again, and they still land where a full sort puts them.
TEST_F(PanelSearchTest, ManyHitsMergeInTheBackgroundAroundOtherChanges)
{
    auto panel = makePanel(EntrySort::name, true);
    panel->startSearch(named(u"nothing at all"_s), VirtualPath(dir.path()));
    ASSERT_TRUE(test::turnedUntil([&] { return !panel->search()->running; }));
    QList<FileEntry> all {panel->allEntries()};
    for (int start = 0; start < 9000; start += 3000) {
        FileSearchHits batch;
        for (int i = start; i < start + 3000; ++i) {
            // The remainder spreads neighbouring hits over 97 folders, for example d0/f0.txt,
            // d62/f1.txt and d27/f2.txt, so each batch scatters across the list. The running
            // number keeps names unique.
            const QString name = u"d%1/f%2.txt"_s.arg((i * 7919) % 97).arg(i);
            batch.append(hit(name));
            all.append(batch.last().entry);
        }
        panel->addFound(batch);
    }
    // Called without turning the loop after the batches, so the drop can meet hits that are still
    // being merged. It covers the 93 files whose number is a multiple of 97.
    panel->dropHits({VirtualPath(dir.file(u"d0"_s))});
    all.removeIf([](const FileEntry& row) { return row.name.startsWith(u"d0/"); });
    ASSERT_TRUE(test::turnedUntil([&] { return panel->allEntries().size() == all.size(); }));
    EXPECT_EQ(panel->allEntries(), EntrySort(EntrySort::name).sorted(all, true, EntrySort::numericNames()));
    // The parent row is not counted as a file: 8908 rows hold 8907 files.
    EXPECT_EQ(panel->stats().files, all.size() - 1);
}
