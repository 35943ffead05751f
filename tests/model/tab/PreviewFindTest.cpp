// Which panel's preview "Find…", "Find Next" and "Find Previous" reach in a tab,
// and the palette's entries that do the same.
#include "model/tab/PreviewFind.h"
#include "TabFixture.h"
#include "model/preview/PreviewEditor.h"
#include "model/preview/PreviewSearch.h"
#include "model/tab/FileSearchEntry.h"

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace quon::test {
namespace {

// The tests separate two questions: searchablePanel() tells where a find bar could open,
// searchedPanel() where a visible one is already in use. Both give a null pointer when no panel
// qualifies.
class PreviewFindTest : public TabFixture {
protected:
    // A tab whose two panels preview `name` of one folder.
    AppModel& previewing(const QString& name)
    {
        // Both panels list the same folder, so the file can be picked in either and the two
        // previews differ just in what a test does to them.
        AppModel& tab = tabOn(dir.path(), dir.path());
        for (PanelModel* panel : {&tab.left(), &tab.right()}) {
            pick(*panel, name);
            panel->preview().setVisible(true);
            EXPECT_TRUE(turnedUntil([&] { return panel->preview().path() == dir.file(name); }));
        }
        return tab;
    }
    // Gives the null pointer a panel type, so that EXPECT_EQ can compare it with the panels
    // returned by the tab.
    static const PanelModel* nothing() { return nullptr; }
};

TEST_F(PreviewFindTest, TheFocusedPreviewComesFirstThenTheActiveThenTheOther)
{
    dir.write(u"notes.txt"_s, "one two one\n");
    AppModel& tab = previewing(u"notes.txt"_s);
    tab.setActiveIsLeft(true);
    EXPECT_EQ(tab.searchablePanel(), &tab.left());
    // No bar is open yet, so there is nothing to step through although the left preview could be
    // searched.
    EXPECT_EQ(tab.searchedPanel(), nothing());
    EXPECT_FALSE(PreviewFind::canStep(tab));

    for (PanelModel* panel : {&tab.left(), &tab.right()})
        panel->preview().search().open();
    // Keyboard focus outranks the active side: the left panel is active, yet the right one is
    // chosen until its focus goes.
    tab.right().preview().setFocused(true);
    EXPECT_EQ(tab.searchedPanel(), &tab.right());
    EXPECT_EQ(tab.searchablePanel(), &tab.right());
    tab.right().preview().setFocused(false);
    EXPECT_EQ(tab.searchedPanel(), &tab.left());

    // Only the searched panel steps.
    PreviewFind::next(tab);
    PreviewFind::previous(tab);
    // The count rises with each request and the flag holds the latest direction: next makes it 1,
    // previous makes it 2 and leaves the flag false.
    EXPECT_EQ(tab.left().preview().search().step(), (PreviewSearch::Step {2, false}));
    EXPECT_EQ(tab.right().preview().search().step().count, 0);

    // A hidden bar is not searched: the other panel's is.
    tab.left().preview().closeFindBar();
    EXPECT_EQ(tab.searchedPanel(), &tab.right());
    // This toggle closes the last visible bar, and the next one opens it again.
    tab.right().preview().toggleFindBar();
    EXPECT_EQ(tab.searchedPanel(), nothing());
    tab.right().preview().toggleFindBar();
    EXPECT_TRUE(tab.right().preview().search().isVisible());
}

TEST_F(PreviewFindTest, RenderedTreesAndHexEditsAreNotSearchable)
{
    dir.write(u"page.html"_s, "<p>hello</p>\n");
    dir.write(u"data.json"_s, "{\"a\": 1}\n");
    dir.write(u"notes.txt"_s, "one\n");
    AppModel& tab = previewing(u"page.html"_s);
    tab.setActiveIsLeft(true);
    tab.left().preview().toggleAlternateView(); // rendered
    ASSERT_TRUE(tab.left().preview().options().alternateView);
    EXPECT_EQ(tab.searchablePanel(), &tab.right()); // the right one shows the raw text
    tab.right().preview().toggleAlternateView();
    EXPECT_EQ(tab.searchablePanel(), nothing());
    // Raw wins over the alternate view, which is still switched on here.
    tab.left().preview().setRaw(true); // switched to raw it is
    EXPECT_EQ(tab.searchablePanel(), &tab.left());

    pick(tab.left(), u"notes.txt"_s);
    ASSERT_TRUE(turnedUntil([&] { return tab.left().preview().path() == dir.file(u"notes.txt"_s); }));
    // Hex has to be on before editing begins, because the editor is expected to start in hex mode.
    tab.left().preview().setHex(true);
    QCoro::waitFor(tab.left().preview().beginEditing());
    ASSERT_TRUE(tab.left().preview().editor());
    ASSERT_EQ(tab.left().preview().editor()->mode(), PreviewEditor::Mode::hex);
    // The right panel still shows the rendered page, so it cannot step in for the left one.
    EXPECT_EQ(tab.searchablePanel(), nothing());
    tab.left().preview().openFindBar(); // its bytes: no bar
    EXPECT_FALSE(tab.left().preview().search().isVisible());

    // A hidden preview is not searchable either.
    tab.left().preview().finishEditing([] {});
    tab.left().preview().setVisible(false);
    // With the editor finished and hex off, being hidden is what still keeps the left preview from
    // being searchable.
    tab.left().preview().setHex(false);
    EXPECT_EQ(tab.searchablePanel(), nothing());
}

TEST_F(PreviewFindTest, FindOpensFindFilesUnlessTheKeyboardIsInAPreview)
{
    dir.write(u"notes.txt"_s, "one two one\n");
    AppModel& tab = previewing(u"notes.txt"_s);
    tab.setActiveIsLeft(false);
    // The right panel is active but its preview lacks the keyboard, so the command asks for a file
    // search and leaves the find bar closed.
    PreviewFind::find(tab);
    EXPECT_TRUE(tab.fileSearch().request().has_value());
    EXPECT_FALSE(tab.right().preview().search().isVisible());
    // Cleared so that the check after the next find shows that no new request was made.
    tab.fileSearch().setRequest(std::nullopt);

    // The focused left preview takes the command although the right panel is active.
    tab.left().preview().setFocused(true);
    EXPECT_FALSE(tab.fileSearch().findsFiles());
    PreviewFind::find(tab);
    EXPECT_FALSE(tab.fileSearch().request().has_value());
    EXPECT_TRUE(tab.left().preview().search().isVisible());
    // The bar is asked to take the keyboard by raising a number, so a repeated find is noticed
    // even though the bar is already visible.
    EXPECT_EQ(tab.left().preview().search().focusRequest(), 1);
    PreviewFind::find(tab); // again: the keyboard back into the bar
    EXPECT_EQ(tab.left().preview().search().focusRequest(), 2);
    tab.left().preview().setFocused(false);

    // The preview over the whole window searches too.
    settings.setPreviewFullWindow(true);
    // No preview has the focus now; the full-window setting alone redirects the command, to the
    // active right panel.
    EXPECT_FALSE(tab.fileSearch().findsFiles());
    PreviewFind::find(tab);
    EXPECT_TRUE(tab.right().preview().search().isVisible());
    settings.setPreviewFullWindow(false);
}

TEST_F(PreviewFindTest, ThePalettesEntriesFollowTheSearchablePanels)
{
    dir.write(u"notes.txt"_s, "one\n");
    AppModel& tab = previewing(u"notes.txt"_s);
    tab.setActiveIsLeft(true);
    // Fetches the commands afresh on each call, so the answer follows the current state. An
    // unknown id is reported as a failure, since a plain false would pass for a disabled entry.
    const auto enabled = [&tab](const QString& id) {
        for (const AppCommand& command : tab.commands())
            if (command.id == id)
                return command.isEnabled;
        ADD_FAILURE() << id.toStdString();
        return false;
    };
    EXPECT_TRUE(enabled(u"preview.find"_s));
    EXPECT_FALSE(enabled(u"preview.findNext"_s));
    EXPECT_FALSE(enabled(u"preview.findPrevious"_s));
    ASSERT_TRUE(tab.runCommand(u"preview.find"_s));
    EXPECT_TRUE(tab.left().preview().search().isVisible());
    EXPECT_TRUE(enabled(u"preview.findNext"_s));
    ASSERT_TRUE(tab.runCommand(u"preview.findNext"_s));
    ASSERT_TRUE(tab.runCommand(u"preview.findPrevious"_s));
    // Next and then previous through the palette leave the same step as the direct calls do: two
    // requests, the last one backwards.
    EXPECT_EQ(tab.left().preview().search().step(), (PreviewSearch::Step {2, false}));

    for (PanelModel* panel : {&tab.left(), &tab.right()})
        panel->preview().setVisible(false);
    // The left find bar was open until now, so hiding the previews is enough to disable stepping
    // as well.
    EXPECT_FALSE(enabled(u"preview.find"_s));
    EXPECT_FALSE(enabled(u"preview.findNext"_s));
}

} // namespace
} // namespace quon::test
