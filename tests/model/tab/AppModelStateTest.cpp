/*
 * Checks how a tab comes to life from a TabState and when it asks for its state to be saved. Each
 * test builds a tab with makeTab, which lists nothing until start is called, then turns the event
 * loop and reads the panels, tabState or the fixture's count of saves. The waits of 700 ms give a
 * delayed save time to arrive before the count is read.
 */
#include "TabFixture.h"

using namespace Qt::StringLiterals;

namespace quon::test {
namespace {

using AppModelStateTest = TabFixture;

TEST_F(AppModelStateTest, StartRestoresTheSavedSideAndListsTheOtherOnce)
{
    dir.write(u"left/a.txt"_s);
    dir.write(u"left/b.txt"_s);
    dir.write(u"right/c.txt"_s);
    TabState state;
    PanelSavedState saved;
    saved.path = dir.file(u"left"_s);
    saved.cursor = u"b.txt"_s;
    state.left = saved;
    state.leftHome = dir.path();
    state.rightHome = dir.file(u"right"_s);
    AppModel& tab = makeTab(state);
    EXPECT_TRUE(tab.left().entries().isEmpty()) << "nothing is listed before the tab is shown";

    tab.start();
    // The second start must change nothing: the generations of 1 below show that each side was
    // listed once.
    tab.start();
    settle();

    EXPECT_EQ(tab.left().location(), VirtualPath(dir.file(u"left"_s)));
    EXPECT_EQ(cursorName(tab.left()), u"b.txt"_s);
    EXPECT_EQ(tab.right().location(), VirtualPath(dir.file(u"right"_s)));
    EXPECT_TRUE(names(tab.right()).contains(u"c.txt"_s));
    EXPECT_EQ(tab.left().generation(), 1);
    EXPECT_EQ(tab.right().generation(), 1);
}

TEST_F(AppModelStateTest, ABurstOfSideSwitchesGivesOneSaveAndNoneBeforeStart)
{
    AppModel& tab = makeTab(TabState {});
    tab.setActiveIsLeft(false);
    tab.setActiveIsLeft(true);
    turnFor(std::chrono::milliseconds(700));
    EXPECT_EQ(saves, 0) << "a tab that has not started saves nothing";

    tab.start();
    settle();
    turnFor(std::chrono::milliseconds(700));
    // A save caused by starting is dropped from the count here, so that the burst below is counted
    // alone.
    saves = 0;
    tab.setActiveIsLeft(false);
    tab.setActiveIsLeft(true);
    // The tab was left on its left side, so the burst must end on the right one to leave a change
    // worth saving.
    tab.setActiveIsLeft(false);
    ASSERT_TRUE(turnedUntil([this] { return saves > 0; }));
    turnFor(std::chrono::milliseconds(700));
    EXPECT_EQ(saves, 1);

    tab.setActiveIsLeft(false);
    tab.setMode(AppMode::files);
    turnFor(std::chrono::milliseconds(700));
    EXPECT_EQ(saves, 1) << "setting the value a field holds saves nothing";
}

TEST_F(AppModelStateTest, TheSavedStateFallsBackWhereAPanelHasNoneOfItsOwn)
{
    dir.write(u"left/a.txt"_s);
    TabState state;
    PanelSavedState initial;
    // The right side has only a saved state and the left side only a home, so each shows one half
    // of the fallback.
    initial.path = u"/gone/elsewhere"_s;
    state.right = initial;
    state.leftHome = dir.file(u"left"_s);
    AppModel& tab = makeTab(state);
    EXPECT_EQ(tab.tabState().right, initial) << "before start the initial states stand";
    EXPECT_EQ(tab.tabState().left, std::nullopt);

    tab.start();
    settle();
    ASSERT_TRUE(tab.tabState().left);
    EXPECT_EQ(tab.tabState().left->path, dir.file(u"left"_s));
    EXPECT_EQ(tab.tabState().id, tab.id());
    EXPECT_EQ(tab.tabState().id, state.id);

    tab.noteLocalPlace(u"/tmp"_s, tab.right());
    EXPECT_EQ(tab.tabState().rightHome, u"/tmp"_s);
    ASSERT_TRUE(turnedUntil([this] { return saves > 0; }));
    // The first note was a change and gives a save. The count is cleared after it, so only the
    // repeated note could raise it.
    saves = 0;
    tab.noteLocalPlace(u"/tmp"_s, tab.right());
    turnFor(std::chrono::milliseconds(700));
    EXPECT_EQ(saves, 0) << "the same place again changes nothing";
}

} // namespace
} // namespace quon::test
