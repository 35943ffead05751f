/*
 * Checks how a panel decides which rows are marked, shown and acted on. The cases list a temporary
 * folder of real files, then drive the model with selection reports, toggled marks, masks,
 * inversions and text typed into the foot bar. Marks are held as names while selections are row
 * numbers, so tests look a row up by name in the list as it then stands. Actions take the marks
 * first, then the selection, then the cursor row, and rows hidden by a quick filter drop out. The
 * revision counter tells whether a call changed anything.
 */
#include "PanelFixture.h"

using namespace Qt::Literals::StringLiterals;

namespace quon::test {
namespace {

class PanelMarksTest : public PanelFixture {
protected:
    // Files a.txt, B.TXT, c.jpg, d.png, README.md, old-readme, and folders notes.txt, sub.
    std::unique_ptr<PanelModel> listed()
    {
        // Folders sort before files and names sort without regard to case, so the rows come out as
        // .., notes.txt, sub, a.txt, B.TXT, c.jpg, d.png, old-readme, README.md, numbered 0 to 8.
        for (const QString& name : {u"a.txt"_s, u"B.TXT"_s, u"c.jpg"_s, u"d.png"_s, u"README.md"_s, u"old-readme"_s})
            dir.write(name);
        // A folder whose name fits *.txt lets the mask cases show that folders are taken only when
        // asked for.
        dir.mkdir(u"notes.txt"_s);
        dir.mkdir(u"sub"_s);
        auto panel = makePanel();
        open(*panel, dir.path());
        return panel;
    }
};

TEST_F(PanelMarksTest, ToggleMarkSkipsParentRowAndRowsPastTheEnd)
{
    auto panel = listed();
    const int revision = panel->revision();
    panel->toggleMark(0); // u".."_s
    // With nine rows the size is 9, one past the last row, 8.
    panel->toggleMark(int(panel->entries().size()));
    EXPECT_EQ(panel->revision(), revision);
    EXPECT_TRUE(panel->marked().isEmpty());

    panel->toggleMark(rowOf(*panel, u"c.jpg"_s));
    EXPECT_EQ(panel->marked(), PanelModel::Names {u"c.jpg"_s});
    panel->toggleMark(rowOf(*panel, u"c.jpg"_s));
    EXPECT_TRUE(panel->marked().isEmpty());
    // The two valid toggles raise the revision by one each; the two ignored ones added nothing.
    EXPECT_EQ(panel->revision(), revision + 2);
}

TEST_F(PanelMarksTest, InvertSeedsOnlyFromAMultiRowSelection)
{
    auto panel = listed();
    const PanelModel::Names files {u"a.txt"_s, u"B.TXT"_s, u"c.jpg"_s, u"d.png"_s, u"README.md"_s, u"old-readme"_s};
    const int a = rowOf(*panel, u"a.txt"_s), c = rowOf(*panel, u"c.jpg"_s), d = rowOf(*panel, u"d.png"_s);

    // Three selected rows count as if they were marked, so the inversion leaves them out and marks
    // the other files: B.TXT, README.md and old-readme. The folders stay out because the argument
    // is false.
    panel->reportSelection(a, {a, c, d});
    panel->invertMarks(false);
    EXPECT_EQ(panel->marked(), (files - PanelModel::Names {u"a.txt"_s, u"c.jpg"_s, u"d.png"_s}));

    auto single = listed();
    // One selected row is merely where the cursor stands, so it is no seed, and a.txt gets marked
    // with the other files.
    single->reportSelection(a, {a});
    single->invertMarks(false);
    EXPECT_EQ(single->marked(), files);
    // With folders included, the six marked files lose their marks and the two unmarked folders
    // gain theirs.
    single->invertMarks(true);
    EXPECT_EQ(single->marked(), (PanelModel::Names {u"notes.txt"_s, u"sub"_s}));
}

TEST_F(PanelMarksTest, SelectByMaskRules)
{
    struct Case {
        const QString text;
        bool includeFolders;
        PanelModel::Names expected;
    };
    // Masks ignore case, so *.txt takes B.TXT. Text without a wildcard matches anywhere in the
    // name, so readme finds old-readme too. Semicolons separate masks, and text made only of
    // separators and spaces matches nothing yet still counts as a valid mask.
    const Case cases[] = {
        {u"*.txt"_s, false, {u"a.txt"_s, u"B.TXT"_s}},
        {u"*.txt"_s, true, {u"a.txt"_s, u"B.TXT"_s, u"notes.txt"_s}},
        {u"readme"_s, false, {u"README.md"_s, u"old-readme"_s}},
        {u"*.jpg; *.png"_s, false, {u"c.jpg"_s, u"d.png"_s}},
        {u" ;, "_s, false, {}},
        {u""_s, false, {u"a.txt"_s, u"B.TXT"_s, u"c.jpg"_s, u"d.png"_s, u"README.md"_s, u"old-readme"_s}},
        {u""_s, true,
            {u"a.txt"_s, u"B.TXT"_s, u"c.jpg"_s, u"d.png"_s, u"README.md"_s, u"old-readme"_s, u"notes.txt"_s,
                u"sub"_s}},
    };
    for (const Case& c : cases) {
        // A new panel for each case, since marks would otherwise add up from one mask to the next.
        auto panel = listed();
        EXPECT_TRUE(panel->mark(NameFilter {c.text, NameFilter::Kind::mask}, true, c.includeFolders))
            << qPrintable(c.text);
        EXPECT_EQ(panel->marked(), c.expected) << qPrintable(c.text);
    }
}

TEST_F(PanelMarksTest, BadMaskReturnsFalseAndKeepsMarks)
{
    auto panel = listed();
    panel->toggleMark(rowOf(*panel, u"c.jpg"_s));
    const int revision = panel->revision();
    // This pattern cannot be used, so the call has to fail before it touches the marks: c.jpg
    // stays marked and the revision stands still.
    EXPECT_FALSE(panel->mark(NameFilter {u"["_s, NameFilter::Kind::mask, false, false, true}, true, false));
    EXPECT_EQ(panel->marked(), PanelModel::Names {u"c.jpg"_s});
    EXPECT_EQ(panel->revision(), revision);

    // The second argument chooses between marking and unmarking; false takes the mark off the rows
    // that match.
    EXPECT_TRUE(panel->mark(NameFilter {u"c.jpg"_s, NameFilter::Kind::mask}, false, false));
    EXPECT_TRUE(panel->marked().isEmpty()) << "unmarking by mask";
}

TEST_F(PanelMarksTest, QuickFilterRules)
{
    for (const QString& name : {u"doc"_s, u"docs"_s, u"my doc.txt"_s, u"Doctor"_s, u"readme"_s})
        dir.write(name);
    dir.mkdir(u"docfolder"_s);
    auto panel = makePanel();
    open(*panel, dir.path());

    struct Case {
        const QString text;
        bool wholeWord;
        bool regex;
        QStringList shown;
        bool invalid;
    };
    // Whole words end at a space or a dot, so doc is found in "my doc.txt" but not in docs or
    // Doctor. The anchored expression drops "my doc.txt". An invalid expression hides nothing and
    // only raises the flag, and the parent row stays whatever the filter.
    const Case cases[] = {
        {u"doc"_s, false, false, {u".."_s, u"docfolder"_s, u"doc"_s, u"docs"_s, u"Doctor"_s, u"my doc.txt"_s}, false},
        {u"doc"_s, true, false, {u".."_s, u"doc"_s, u"my doc.txt"_s}, false},
        {u"^d.c"_s, false, true, {u".."_s, u"docfolder"_s, u"doc"_s, u"docs"_s, u"Doctor"_s}, false},
        {u"["_s, false, true, {u".."_s, u"docfolder"_s, u"doc"_s, u"docs"_s, u"Doctor"_s, u"my doc.txt"_s, u"readme"_s},
            true},
        {u"zzz"_s, false, false, {u".."_s}, false},
    };
    for (const Case& c : cases) {
        FootBar bar;
        bar.text = c.text;
        bar.wholeWord = c.wholeWord;
        bar.regex = c.regex;
        panel->setFootBar(bar);
        // The rows are read with no turn of the event loop in between, so applying the bar has to
        // filter them at once.
        panel->applyFootBar();
        EXPECT_EQ(names(panel->entries()), c.shown) << qPrintable(c.text);
        EXPECT_EQ(panel->quickFilterInvalid(), c.invalid) << qPrintable(c.text);
        // The full listing keeps its seven entries, the parent row, one folder and five files,
        // however few are shown.
        EXPECT_EQ(panel->allEntries().size(), 7) << qPrintable(c.text);
    }
}

TEST_F(PanelMarksTest, FilterBarKeepsTheCursorFileAndClosingRestoresAllRows)
{
    auto panel = listed();
    panel->reportSelection(rowOf(*panel, u"README.md"_s), {rowOf(*panel, u"README.md"_s)});
    panel->startQuickFilter(QStringLiteral("read"));
    // Text typed while the filter bar is open is appended, read and m giving readm, and each call
    // raises the focus token by one.
    panel->startQuickFilter(QStringLiteral("m"));
    EXPECT_EQ(panel->footBar()->text, QStringLiteral("readm"));
    EXPECT_EQ(panel->footBar()->focusToken, 2);
    EXPECT_EQ(names(panel->entries()), (QStringList {u".."_s, u"old-readme"_s, u"README.md"_s}));
    // The cursor follows the file and not the row number: README.md moves from row 8 of the full
    // list to row 2 of the filtered one.
    EXPECT_EQ(panel->selectedIndex(), rowOf(*panel, u"README.md"_s));

    panel->closeFootBar();
    EXPECT_FALSE(panel->footBar());
    EXPECT_EQ(panel->entries(), panel->allEntries());
    EXPECT_EQ(panel->selectedIndex(), rowOf(*panel, u"README.md"_s));

    panel->startQuickFilter(QStringLiteral("zzz"));
    EXPECT_EQ(panel->selectedIndex(), 0) << "only the .. row is left";
    panel->startQuickFilter(QStringLiteral("q"));
    panel->closeFootBar();
    // Once the filter has pushed the cursor to the parent row, closing the bar does not bring it
    // back to README.md.
    EXPECT_EQ(panel->selectedIndex(), 0);
}

TEST_F(PanelMarksTest, TypingReplacesASelectBarWithAFilterBar)
{
    auto panel = listed();
    panel->reportSelection(rowOf(*panel, u"c.jpg"_s), {rowOf(*panel, u"c.jpg"_s)});
    panel->startSelectByMask(true, false);
    // The mask offered at the start comes from the extension of the file under the cursor, here
    // c.jpg.
    EXPECT_EQ(panel->footBar()->text, QStringLiteral("*.jpg"));
    EXPECT_EQ(panel->footBar()->mode, FootBar::Mode::select(true));
    EXPECT_EQ(panel->entries(), panel->allEntries()) << "a select bar filters nothing";

    panel->startQuickFilter(QStringLiteral("d"));
    EXPECT_EQ(panel->footBar()->mode, FootBar::Mode::filter());
    // The typed letter starts a new text; it is not appended to the *.jpg of the select bar.
    EXPECT_EQ(panel->footBar()->text, QStringLiteral("d"));
}

TEST_F(PanelMarksTest, ActionRowsRules)
{
    auto panel = listed();
    const int a = rowOf(*panel, u"a.txt"_s), c = rowOf(*panel, u"c.jpg"_s);

    panel->reportSelection(0, {});
    EXPECT_TRUE(panel->actionableEntries().isEmpty()) << "the cursor on .. takes nothing";
    EXPECT_FALSE(panel->selectionStats());

    panel->reportSelection(c, {});
    // With nothing selected, the cursor row alone is acted on.
    EXPECT_EQ(panel->actionRows(), PanelModel::RowSet {c});
    EXPECT_EQ(panel->actionablePaths(), QStringList {dir.file(u"c.jpg"_s)});

    panel->reportSelection(a, {0, a, c});
    // The parent row may be part of the action rows, but it is left out when they are turned into
    // entries.
    EXPECT_EQ(panel->actionRows(), (PanelModel::RowSet {0, a, c}));
    EXPECT_EQ(names(panel->actionableEntries()), (QStringList {u"a.txt"_s, u"c.jpg"_s}));

    panel->toggleMark(c);
    panel->toggleMark(rowOf(*panel, u"d.png"_s));
    EXPECT_EQ(names(panel->actionableEntries()), (QStringList {u"c.jpg"_s, u"d.png"_s}))
        << "marks win over the selection";

    panel->startQuickFilter(QStringLiteral("README"));
    // The marked c.jpg and d.png are hidden by the filter, and no other row steps in for them.
    EXPECT_TRUE(panel->actionRows().empty()) << "hidden marks take part in nothing";
    EXPECT_TRUE(panel->actionableLocations().isEmpty());
}

// An inversion remembers the rows it marked; what it remembers must give way
// to every later change of the marks or the rows.
TEST_F(PanelMarksTest, RowsMarkedByAnInversionFollowLaterChanges)
{
    auto panel = listed();
    // Works the expected names out afresh from the marked names in row order, as a check on the
    // rows the inversion remembered.
    const auto marked = [&] {
        QStringList result;
        for (const FileEntry& entry : panel->entries())
            if (entry.name != u".." && panel->marked().contains(entry.name))
                result.append(entry.name);
        return result;
    };
    panel->toggleMark(rowOf(*panel, u"sub"_s));
    panel->invertMarks(false);
    EXPECT_EQ(names(panel->actionableEntries()), marked());
    EXPECT_TRUE(marked().contains(u"sub"_s)) << "a marked folder stays marked";

    panel->toggleMark(rowOf(*panel, u"c.jpg"_s));
    EXPECT_EQ(names(panel->actionableEntries()), marked());

    // Only notes.txt and c.jpg were unmarked before this, so they are what the full inversion
    // leaves marked.
    panel->invertMarks(true);
    EXPECT_EQ(names(panel->actionableEntries()), (QStringList {u"notes.txt"_s, u"c.jpg"_s}));

    // Rows shown again after a filter, and rows listed anew, move the remembered ones.
    panel->startQuickFilter(u"READ"_s);
    // The inversion touches only the two rows shown and keeps the hidden marks of notes.txt and
    // c.jpg, which makes four. The two rows remembered as 1 and 2 under the filter are 7 and 8
    // once it closes.
    panel->invertMarks(false);
    panel->closeFootBar();
    EXPECT_EQ(names(panel->actionableEntries()), marked());
    EXPECT_EQ(marked().size(), 4);

    panel->invertMarks(true);
    // The new file takes row 3, where the marked a.txt stood, so row numbers kept from before the
    // listing would give it a mark by mistake.
    dir.write(u"0.txt"_s);
    open(*panel, dir.path());
    EXPECT_EQ(names(panel->actionableEntries()), marked());
    EXPECT_FALSE(marked().contains(u"0.txt"_s));
}

TEST_F(PanelMarksTest, SelectionStatsCountsUnsizedFolders)
{
    dir.write(u"ten"_s, QByteArray(10, 'x'));
    dir.write(u"twenty"_s, QByteArray(20, 'x'));
    dir.mkdir(u"busy"_s);
    dir.mkdir(u"known"_s);
    auto panel = makePanel();
    open(*panel, dir.path());
    panel->setDirectorySizes(
        {{u"busy"_s, DirectorySizeState::computing()}, {u"known"_s, DirectorySizeState::known(5)}});
    const int ten = rowOf(*panel, u"ten"_s), twenty = rowOf(*panel, u"twenty"_s), busy = rowOf(*panel, u"busy"_s);

    panel->reportSelection(ten, {ten, twenty, busy});
    // The figures are items, bytes and folders of unknown size: 10 + 20 bytes, while busy is
    // counted but adds none. A known folder adds its size, so the next selection gives 10 + 5 =
    // 15.
    EXPECT_EQ(panel->selectionStats(), (SelectionStats {3, 30, 1}));
    panel->reportSelection(ten, {ten, rowOf(*panel, u"known"_s)});
    EXPECT_EQ(panel->selectionStats(), (SelectionStats {2, 15, 0}));
}

TEST_F(PanelMarksTest, UnmarkDropsTheMarksOfPlacesActedOn)
{
    auto panel = listed();
    panel->toggleMark(rowOf(*panel, u"a.txt"_s));
    panel->toggleMark(rowOf(*panel, u"c.jpg"_s));
    const int revision = panel->revision();
    // A place that has no mark here must not publish a change.
    panel->unmark({VirtualPath(dir.file(u"elsewhere"_s))});
    EXPECT_EQ(panel->revision(), revision);
    panel->unmark({VirtualPath(dir.file(u"a.txt"_s))});
    EXPECT_EQ(panel->marked(), PanelModel::Names {u"c.jpg"_s});
    EXPECT_EQ(panel->revision(), revision + 1);
}

} // namespace
} // namespace quon::test
