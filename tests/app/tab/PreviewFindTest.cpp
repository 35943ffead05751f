// Which panel's preview "Find…", "Find Next" and "Find Previous" reach in a tab,
// and the palette's entries that do the same.
#include "app/tab/PreviewFind.h"
#include "TabFixture.h"
#include "app/preview/PreviewEditor.h"
#include "app/preview/PreviewSearch.h"
#include "app/tab/FileSearchEntry.h"

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace quon::test {
namespace {

// Gives the tests a tab in which both panels start out alike, so that focus, the active side and
// the view settings alone decide which preview is reached.
class PreviewFindTest : public TabFixture {
protected:
    // A tab whose two panels preview `name` of one folder.
    AppModel& previewing(const QString& name)
    {
        AppModel& tab = tabOn(dir.path(), dir.path());
        for (PanelModel* panel : {&tab.left(), &tab.right()}) {
            pick(*panel, name);
            panel->setPreviewVisible(true);
            // The preview loads while the event loop turns, so the path is waited for before a
            // test relies on it.
            EXPECT_TRUE(turnedUntil([&] { return panel->previewPath() == dir.file(name); }));
        }
        return tab;
    }
    // A typed null, so that EXPECT_EQ compares two panel pointers.
    static const PanelModel* nothing() { return nullptr; }
};

// Tells apart the searchable panel, where a search could open, and the searched one, whose find
// bar is already open. With no bar open there is a searchable panel but nothing to step through.
TEST_F(PreviewFindTest, TheFocusedPreviewComesFirstThenTheActiveThenTheOther)
{
    dir.write(u"notes.txt"_s, "one two one\n");
    AppModel& tab = previewing(u"notes.txt"_s);
    tab.setActiveIsLeft(true);
    EXPECT_EQ(tab.searchablePanel(), &tab.left());
    EXPECT_EQ(tab.searchedPanel(), nothing());
    EXPECT_FALSE(PreviewFind::canStep(tab));

    for (PanelModel* panel : {&tab.left(), &tab.right()})
        panel->previewSearch().open();
    // Both bars are open and the left panel is active, so only the keyboard focus can make the
    // right one win.
    tab.right().setPreviewFocused(true);
    EXPECT_EQ(tab.searchedPanel(), &tab.right());
    EXPECT_EQ(tab.searchablePanel(), &tab.right());
    tab.right().setPreviewFocused(false);
    EXPECT_EQ(tab.searchedPanel(), &tab.left());

    // Only the searched panel steps.
    PreviewFind::next(tab);
    PreviewFind::previous(tab);
    // Both directions add to one count: next makes it 1 and previous makes it 2, with false left
    // as the direction of the last step.
    EXPECT_EQ(tab.left().previewSearch().step(), (PreviewSearch::Step {2, false}));
    EXPECT_EQ(tab.right().previewSearch().step().count, 0);

    // A hidden bar is not searched: the other panel's is.
    tab.left().closeFindBar();
    EXPECT_EQ(tab.searchedPanel(), &tab.right());
    // The first toggle hides the last open bar, which leaves nothing searched; the second brings
    // it back.
    tab.right().toggleFindBar();
    EXPECT_EQ(tab.searchedPanel(), nothing());
    tab.right().toggleFindBar();
    EXPECT_TRUE(tab.right().previewSearch().isVisible());
}

// Walks one tab through the views that offer no text to search: rendered pages, bytes under edit
// and hidden previews. When the active panel drops out the other is taken, and when both do there
// is none.
TEST_F(PreviewFindTest, RenderedTreesAndHexEditsAreNotSearchable)
{
    dir.write(u"page.html"_s, "<p>hello</p>\n");
    dir.write(u"data.json"_s, "{\"a\": 1}\n");
    dir.write(u"notes.txt"_s, "one\n");
    AppModel& tab = previewing(u"page.html"_s);
    tab.setActiveIsLeft(true);
    tab.left().toggleAlternateView(); // rendered
    ASSERT_TRUE(tab.left().previewOptions().alternateView);
    EXPECT_EQ(tab.searchablePanel(), &tab.right()); // the right one shows the raw text
    tab.right().toggleAlternateView();
    EXPECT_EQ(tab.searchablePanel(), nothing());
    // The alternate view was switched on above and is not switched off here; the raw setting alone
    // makes the panel searchable again.
    tab.left().setPreviewRaw(true); // switched to raw it is
    EXPECT_EQ(tab.searchablePanel(), &tab.left());

    pick(tab.left(), u"notes.txt"_s);
    ASSERT_TRUE(turnedUntil([&] { return tab.left().previewPath() == dir.file(u"notes.txt"_s); }));
    tab.left().setPreviewHex(true);
    // Editing starts in a coroutine, so the test waits for it to end before it looks at the
    // editor.
    QCoro::waitFor(tab.left().beginEditing());
    ASSERT_TRUE(tab.left().editor());
    ASSERT_EQ(tab.left().editor()->mode(), PreviewEditor::Mode::hex);
    EXPECT_EQ(tab.searchablePanel(), nothing());
    tab.left().openFindBar(); // its bytes: no bar
    EXPECT_FALSE(tab.left().previewSearch().isVisible());

    // A hidden preview is not searchable either.
    tab.left().finishEditing([] {});
    tab.left().setPreviewVisible(false);
    // Hex is switched off again so that being hidden is what rules the left panel out. The right
    // one still shows its rendered page.
    tab.left().setPreviewHex(false);
    EXPECT_EQ(tab.searchablePanel(), nothing());
}

// The same command has two targets. With the focus in the panels it asks for a file search, and
// with the focus in a preview, or a preview filling the window, it opens that preview's find bar.
TEST_F(PreviewFindTest, FindOpensFindFilesUnlessTheKeyboardIsInAPreview)
{
    dir.write(u"notes.txt"_s, "one two one\n");
    AppModel& tab = previewing(u"notes.txt"_s);
    tab.setActiveIsLeft(false);
    PreviewFind::find(tab);
    EXPECT_TRUE(tab.fileSearch().request().has_value());
    EXPECT_FALSE(tab.right().previewSearch().isVisible());
    // The request is cleared so that the next check can tell whether a new one was made.
    tab.fileSearch().setRequest(std::nullopt);

    tab.left().setPreviewFocused(true);
    EXPECT_FALSE(tab.fileSearch().findsFiles());
    PreviewFind::find(tab);
    EXPECT_FALSE(tab.fileSearch().request().has_value());
    EXPECT_TRUE(tab.left().previewSearch().isVisible());
    // The request is a counter and not a flag, so asking again while the bar is already open still
    // shows as a change, from 1 to 2.
    EXPECT_EQ(tab.left().previewSearch().focusRequest(), 1);
    PreviewFind::find(tab); // again: the keyboard back into the bar
    EXPECT_EQ(tab.left().previewSearch().focusRequest(), 2);
    tab.left().setPreviewFocused(false);

    // The preview over the whole window searches too.
    settings.setPreviewFullWindow(true);
    EXPECT_FALSE(tab.fileSearch().findsFiles());
    PreviewFind::find(tab);
    // No preview has the focus now, so the active panel, here the right one, gets the bar.
    EXPECT_TRUE(tab.right().previewSearch().isVisible());
    settings.setPreviewFullWindow(false);
}

TEST_F(PreviewFindTest, ThePalettesEntriesFollowTheSearchablePanels)
{
    dir.write(u"notes.txt"_s, "one\n");
    AppModel& tab = previewing(u"notes.txt"_s);
    tab.setActiveIsLeft(true);
    // Asks for the commands anew at each call, because their enabled state changes as the test
    // goes on. An unknown id fails the test, so a misspelt one can't pass for a disabled command.
    const auto enabled = [&tab](const QString& id) {
        for (const AppCommand& command : tab.commands())
            if (command.id == id)
                return command.isEnabled;
        ADD_FAILURE() << id.toStdString();
        return false;
    };
    EXPECT_TRUE(enabled(u"preview.find"_s));
    // Stepping needs an open bar, so it stays disabled until the find command below has opened
    // one.
    EXPECT_FALSE(enabled(u"preview.findNext"_s));
    EXPECT_FALSE(enabled(u"preview.findPrevious"_s));
    ASSERT_TRUE(tab.runCommand(u"preview.find"_s));
    EXPECT_TRUE(tab.left().previewSearch().isVisible());
    EXPECT_TRUE(enabled(u"preview.findNext"_s));
    ASSERT_TRUE(tab.runCommand(u"preview.findNext"_s));
    ASSERT_TRUE(tab.runCommand(u"preview.findPrevious"_s));
    // One step forward and one back through the palette count as two, just as they do when
    // PreviewFind is called directly.
    EXPECT_EQ(tab.left().previewSearch().step(), (PreviewSearch::Step {2, false}));

    for (PanelModel* panel : {&tab.left(), &tab.right()})
        panel->setPreviewVisible(false);
    // With both previews hidden there is nowhere to open a bar, and the left one's earlier search
    // no longer enables stepping.
    EXPECT_FALSE(enabled(u"preview.find"_s));
    EXPECT_FALSE(enabled(u"preview.findNext"_s));
}

} // namespace
} // namespace quon::test
