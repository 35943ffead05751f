/*
 * Runs the commands of a tab's AppModel against its two panels and checks what they leave behind:
 * preview modes, docking, zoom, a synced or reread listing, and a file search begun during an
 * edit. Each test opens a tab on a temporary folder, calls one or more commands, and reads the
 * result from the panels or from the shared settings. Listings, previews and searches finish later
 * on the event loop, so those tests wait for a condition before they check.
 */
#include "TabFixture.h"
#include "model/preview/PreviewEditor.h"
#include "model/tab/FileSearchEntry.h"

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace quon::test {
namespace {

using AppModelActionsTest = TabFixture;

// The preview flags of a panel: visible, raw, hex.
struct Flags {
    bool visible = false;
    bool raw = false;
    bool hex = false;
    // The defaulted comparison covers all three flags, so a case fails if a toggle gets visibility
    // right but leaves the wrong mode behind.
    bool operator==(const Flags&) const = default;
};

Flags flagsOf(const PanelModel& panel)
{
    return {panel.preview().visible(), panel.preview().raw(), panel.preview().hex()};
}

void setFlags(PanelModel& panel, Flags flags)
{
    // The mode is set before visibility, so a preview that becomes visible here already has its
    // final mode.
    panel.preview().setRaw(flags.raw);
    panel.preview().setHex(flags.hex);
    panel.preview().setVisible(flags.visible);
}

TEST_F(AppModelActionsTest, PreviewTogglesMoveBetweenHiddenNormalRawAndHex)
{
    AppModel& tab = tabOn(dir.path(), dir.path());
    using Toggle = void (AppModel::*)(PanelModel&);
    struct Case {
        const char* what;
        Toggle toggle;
        Flags before;
        Flags after;
    };
    // Hex is a form of raw here, so its raw flag is set too. hidden takes the defaults, all false.
    const Flags hidden, normal {true, false, false}, raw {true, true, false}, hex {true, true, true};
    // togglePreview hides only from the normal view; from raw or hex it goes back to normal.
    // toggleRawPreview hides from both raw and hex but leaves their flags set, so {false, true,
    // true} is a hidden preview that still remembers hex.
    const Case cases[] = {
        {"toggle shows", &AppModel::togglePreview, hidden, normal},
        {"toggle hides", &AppModel::togglePreview, normal, {false, false, false}},
        {"toggle on raw shows normal", &AppModel::togglePreview, raw, normal},
        {"toggle on hex shows normal", &AppModel::togglePreview, hex, normal},
        {"raw shows raw", &AppModel::toggleRawPreview, normal, raw},
        {"raw on raw hides", &AppModel::toggleRawPreview, raw, {false, true, false}},
        {"raw on hex hides", &AppModel::toggleRawPreview, hex, {false, true, true}},
        {"show", &AppModel::showPreview, hex, normal},
        {"hex", &AppModel::showHexPreview, hidden, hex},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every flag is set afresh for each case, so no row depends on the one before it.
        setFlags(tab.right(), c.before);
        (tab.*c.toggle)(tab.right());
        EXPECT_EQ(flagsOf(tab.right()), c.after);
    }
}

TEST_F(AppModelActionsTest, DockingOnePreviewUndocksTheOtherAndActivatesItsPanel)
{
    AppModel& tab = tabOn(dir.path(), dir.path());
    tab.toggleDockedPreview(tab.left());
    EXPECT_TRUE(tab.left().preview().docked());
    EXPECT_TRUE(tab.activeIsLeft());

    tab.toggleDockedPreview(tab.right());
    EXPECT_FALSE(tab.left().preview().docked());
    EXPECT_TRUE(tab.right().preview().visible());
    EXPECT_TRUE(tab.right().preview().docked());
    EXPECT_FALSE(tab.activeIsLeft());

    // Undocking leaves the right panel active; the focus does not go back to the left.
    tab.toggleDockedPreview(tab.right());
    EXPECT_FALSE(tab.right().preview().docked());
    EXPECT_FALSE(tab.activeIsLeft());
}

TEST_F(AppModelActionsTest, ZoomAndFontSizeStayInTheirRanges)
{
    AppModel& tab = tabOn(dir.path(), dir.path());
    tab.left().setShowsThumbnails(true);
    // Each zoom step is 16 for thumbnails and the upper limit is 320, so 300 + 2 × 16 = 332 is cut
    // to 320, and one step back gives 304.
    settings.setThumbnailSize(300);
    tab.zoomActivePanel(2);
    EXPECT_EQ(settings.thumbnailSize(), 320);
    tab.zoomActivePanel(-1);
    EXPECT_EQ(settings.thumbnailSize(), 304);

    tab.left().setShowsThumbnails(false);
    // Without thumbnails the same command changes the font size, one point a step: 47 + 3 = 50 is
    // held at 48. At the lower end, 12 - 20 = -8 is raised to 8.
    settings.setFontSize(47);
    tab.zoomActivePanel(3);
    EXPECT_EQ(settings.fontSize(), 48);
    settings.setFontSize(12);
    tab.changeFontSize(-20);
    EXPECT_EQ(settings.fontSize(), 8);

    const bool fullWindow = settings.previewFullWindow();
    tab.toggleFullWindowPreview(tab.left());
    EXPECT_EQ(settings.previewFullWindow(), !fullWindow);
}

TEST_F(AppModelActionsTest, TheOtherPanelFollowsAndARereadKeepsTheCursorFile)
{
    dir.write(u"a/one"_s);
    dir.write(u"a/two"_s);
    AppModel& tab = tabOn(dir.file(u"a"_s), dir.path());
    pick(tab.left(), u"two"_s);

    tab.syncOtherPanel();
    settle();
    EXPECT_EQ(tab.right().location(), tab.left().location());

    // By name 0-first comes before both other files, so "two" moves down a row. A cursor restored
    // by row number would land on another file.
    dir.write(u"a/0-first"_s);
    tab.rereadActivePanel();
    settle();
    EXPECT_TRUE(names(tab.left()).contains(u"0-first"_s));
    EXPECT_EQ(cursorName(tab.left()), u"two"_s);
}

TEST_F(AppModelActionsTest, AFileSearchFinishesThePreviewEditFirstAndCancelKeepsTheListing)
{
    dir.write(u"a/one.txt"_s, "one\n");
    AppModel& tab = tabOn(dir.file(u"a"_s), dir.path());
    PanelModel& panel = tab.left();
    pick(panel, u"one.txt"_s);
    panel.preview().setVisible(true);
    ASSERT_TRUE(turnedUntil([&] { return panel.preview().path() == dir.file(u"a/one.txt"_s); }));
    QCoro::waitFor(panel.preview().beginEditing());
    ASSERT_TRUE(panel.preview().editor());
    panel.preview().editor()->setStoredText(u"mine\n"_s);
    // One answer is used up per question: the first search is cancelled, the second discards the
    // edit. The hook is static and refers to this local list, so it is cleared at the end of the
    // test.
    QList<PanelPreview::LeaveChoice> answers {PanelPreview::LeaveChoice::cancel, PanelPreview::LeaveChoice::discard};
    PanelPreview::askToLeave
        = [&](const QString&, std::function<void(int)> answer) { answer(int(answers.takeFirst())); };
    const FileSearchQuery query {u"*.txt"_s, FileSearchQuery::NameMode::wildcard, false, {},
        FileSearchQuery::ContentMode::text, false, false, true};

    tab.fileSearch().runFileSearch(query, dir.path());
    ASSERT_TRUE(turnedUntil([&] { return answers.size() == 1 && !panel.preview().askingAboutEdit(); }));
    // A search begun despite the cancel would show up only after some turns of the event loop, so
    // the test waits a little before it checks that there is none.
    turnFor(std::chrono::milliseconds(50));
    EXPECT_FALSE(panel.search());
    EXPECT_EQ(names(panel), (QStringList {u".."_s, u"one.txt"_s}));
    ASSERT_TRUE(panel.preview().editor());
    EXPECT_TRUE(panel.preview().editor()->isDirty());

    tab.fileSearch().runFileSearch(query, dir.path());
    ASSERT_TRUE(turnedUntil([&] { return panel.search().has_value(); }));
    // An empty list shows that the second search asked exactly once. With the edit discarded the
    // editor is gone and the search may run.
    EXPECT_TRUE(answers.isEmpty());
    EXPECT_FALSE(panel.preview().editor());
    PanelPreview::askToLeave = nullptr;
}

} // namespace
} // namespace quon::test
