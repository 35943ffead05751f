/*
 * Checks how a panel reconciles the cursor and selection a view reports with its own rows, and
 * what Enter, going up and local paths do from there. The tests report a row, activate it or go
 * up, let the listing settle, then read the location, cursor and preview back from the panel. Row
 * numbers in the expectations rest on the fixed listing that listed() builds. Places on a host are
 * listed from the local disk, which has to be set up before the first test and undone after the
 * last.
 */
#include "PanelFixture.h"

#include "support/HostsOnLocalDisk.h"

using namespace Qt::Literals::StringLiterals;

namespace quon::test {
namespace {

class PanelCursorTest : public PanelFixture {
protected:
    static void SetUpTestSuite() { serveHostsFromLocalDisk(); }
    static void TearDownTestSuite() { stopServingHosts(); }

    // Gives the rows 0 "..", 1 sub, 2 a, 3 b, 4 c and 5 PHOTOS.ZIP. Adding a file here shifts the
    // numbers used throughout the tests.
    std::unique_ptr<PanelModel> listed()
    {
        for (const QString& name : {u"a"_s, u"b"_s, u"c"_s})
            dir.write(name);
        dir.write(u"PHOTOS.ZIP"_s, "a zip by its name only\n");
        dir.mkdir(u"sub"_s);
        auto panel = makePanel();
        open(*panel, dir.path()); // .., sub, a, b, c, PHOTOS.ZIP
        return panel;
    }
};

TEST_F(PanelCursorTest, MoveCursorRequestsCarryGrowingTokens)
{
    auto panel = listed();
    // Taken as a baseline, since opening the folder may have used up tokens already.
    const int token = panel->cursorRequest().token;
    panel->reload(QStringLiteral("b"));
    settle(*panel);
    panel->reload(QStringLiteral("b"));
    settle(*panel);
    // Both reloads aim at row 3, yet the token grows by two: a repeated request still counts as
    // new, so a view can tell it from one it has already followed.
    EXPECT_EQ(panel->cursorRequest(), (CursorRequest {3, {3}, token + 2, false}));
}

TEST_F(PanelCursorTest, SelectionReportsAreReconciledByName)
{
    auto panel = listed();
    // The cursor, names, index and rows are what the view reports; the expected values are what
    // the panel holds afterwards.
    struct Case {
        const QString what;
        QString cursor;
        PanelModel::Names names;
        int index;
        PanelModel::RowSet rows;
        int expectedIndex;
        PanelModel::RowSet expectedRows;
        int expectedStateChanges;
    };
    // In the stale case the view says a and c are at rows 1 and 4, with the cursor at 4. By name a
    // is at row 2 and c at 4, so the panel takes cursor 2 and rows {2, 4}. Rows sent without names
    // shrink to the cursor's row, and a cursor name that isn't listed leaves the earlier state
    // alone.
    const Case cases[] = {
        {u"same files, same rows: nothing"_s, u"b"_s, {u"b"_s}, 3, {3}, 3, {3}, 0},
        {u"same files, new rows"_s, u"c"_s, {u"b"_s, u"c"_s}, 4, {3, 4}, 4, {3, 4}, 2},
        {u"stale rows re-found"_s, u"a"_s, {u"a"_s, u"c"_s}, 4, {1, 4}, 2, {2, 4}, 2},
        {u"rows without names"_s, u"b"_s, {}, 3, {3, 4}, 3, {3}, 1},
        {u"cursor file gone"_s, u"deleted"_s, {u"deleted"_s}, 1, {1}, 3, {3}, 0},
    };
    for (const Case& c : cases) {
        // Puts every case back on b at row 3. The counter is cleared after this, so the reset
        // itself isn't counted.
        panel->reportSelection(3, {3});
        stateChanges = 0;
        panel->reportSelection(c.cursor, c.names, c.index, c.rows);
        EXPECT_EQ(panel->selectedIndex(), c.expectedIndex) << qPrintable(c.what);
        EXPECT_EQ(panel->selectedRows(), c.expectedRows) << qPrintable(c.what);
        EXPECT_EQ(stateChanges, c.expectedStateChanges) << qPrintable(c.what);
    }
}

TEST_F(PanelCursorTest, ActivationRules)
{
    auto panel = listed();
    bool fetched = false;
    // Stands in for fetching a remote archive; a call for the local zip below would set the flag.
    panel->opensArchiveCopy = [&](const VirtualPath&) { fetched = true; };

    panel->reportSelection(rowOf(*panel, u"a"_s), {});
    panel->activateSelection();
    EXPECT_TRUE(panel->preview().visible()) << "Enter on a file shows the preview";
    panel->activateSelection();
    EXPECT_FALSE(panel->preview().visible()) << "and hides it again";
    panel->preview().setVisible(true);
    // Docking changes what Enter does on a visible preview: it asks for the focus instead of
    // hiding it.
    panel->preview().setDocked(true);
    panel->activateSelection();
    EXPECT_EQ(panel->preview().focusRequest(), 1) << "a docked preview takes the focus";
    EXPECT_TRUE(panel->preview().visible());

    // The name alone, upper case included, makes Enter try the file as an archive; the failure
    // shows up when it is read.
    panel->reportSelection(rowOf(*panel, u"PHOTOS.ZIP"_s), {});
    panel->activateSelection();
    settle(*panel);
    EXPECT_FALSE(fetched) << "a local archive opens in place";
    // Not an archive after all: the message names it and the rows stay.
    EXPECT_TRUE(panel->errorMessage().value_or(QString()).startsWith(u"Can't open PHOTOS.ZIP: "_s))
        << panel->errorMessage().value_or(QString()).toStdString();
    EXPECT_EQ(panel->location(), VirtualPath(dir.path()));
    EXPECT_EQ(rowOf(*panel, u"PHOTOS.ZIP"_s), 5);

    panel->reportSelection(rowOf(*panel, u"sub"_s), {});
    panel->activateSelection();
    settle(*panel);
    EXPECT_EQ(panel->location().real, dir.file(u"sub"_s));

    // Entering sub left the cursor on its first row, so this Enter goes back up.
    panel->activateSelection(); // on u".."_s
    settle(*panel);
    EXPECT_EQ(panel->location().real, dir.path());
    EXPECT_EQ(panel->entries().value(panel->selectedIndex()).name, QStringLiteral("sub"));

    open(*panel, dir.file(u"sub"_s)); // empty but for u".."_s
    // The folder has the single row 0, so 5 lies outside it.
    panel->reportSelection(5, {});
    panel->activateSelection();
    // Navigation is flagged as soon as it starts, which settle() relies on too, so no event loop
    // turn is needed before this check.
    EXPECT_FALSE(panel->isNavigating()) << "Enter outside the rows does nothing";
}

TEST_F(PanelCursorTest, ArchivesElsewhereGoThroughALocalCopy)
{
    dir.write(u"remote/a.zip"_s);
    auto panel = makePanel();
    panel->navigate(VirtualPath(exampleHost, dir.file(u"remote"_s)));
    settle(*panel);
    std::optional<VirtualPath> fetched;
    // Keeps the place handed over, to show that the hook gets the archive's remote address and not
    // a local path.
    panel->opensArchiveCopy = [&](const VirtualPath& place) { fetched = place; };
    panel->reportSelection(rowOf(*panel, u"a.zip"_s), {});
    panel->activateSelection();
    ASSERT_TRUE(fetched);
    EXPECT_EQ(*fetched, VirtualPath(exampleHost, dir.file(u"remote/a.zip"_s)));
    EXPECT_FALSE(panel->savedState()) << "a remote panel saves nothing";
    // On a local panel -1 means the folder itself; a remote folder has no local path to give.
    EXPECT_FALSE(panel->localPath(-1));
}

TEST_F(PanelCursorTest, GoingUpStopsAtEveryRoot)
{
    auto panel = makePanel();
    for (const VirtualPath& root : {VirtualPath(QStringLiteral("/")), VirtualPath(exampleHost, QStringLiteral("/"))}) {
        panel->navigate(root);
        settle(*panel);
        ASSERT_EQ(panel->location(), root);
        EXPECT_FALSE(names(panel->entries()).contains(u".."_s));
        // With no ".." row in a root, the command is the one way left to try going up, and it must
        // not start a listing.
        panel->goUp();
        EXPECT_FALSE(panel->isNavigating()) << root.display().toStdString();
    }
}

TEST_F(PanelCursorTest, LocalPaths)
{
    auto panel = listed();
    // -1 asks for the panel's folder, while the ".." row and a row past the end give nothing.
    EXPECT_EQ(panel->localPath(-1), dir.path());
    EXPECT_EQ(panel->localPath(rowOf(*panel, u"a"_s)), dir.file(u"a"_s));
    EXPECT_FALSE(panel->localPath(0)) << "..";
    EXPECT_FALSE(panel->localPath(99));
    panel->reportSelection(rowOf(*panel, u"b"_s), {});
    EXPECT_EQ(panel->selectedPath(), dir.file(u"b"_s));
}

} // namespace
} // namespace quon::test
