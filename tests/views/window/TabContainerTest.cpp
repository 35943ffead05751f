/*
 * Selects, moves and closes tabs in a TabsModel and checks what a TabContainer over it does with
 * the DualPanelView it makes for a tab. The tabs are stored first, then opened as a model, then
 * shown in a container. Pointers to the views are kept across the changes, so a view that was
 * rebuilt rather than kept would be noticed.
 */
#include "views/window/TabContainer.h"
#include "model/program/TabsFixture.h"
#include "views/window/DualPanelView.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>

namespace quon {
namespace {

class TabContainerTest : public test::TabsFixture {
protected:
    // The container over `model`, shown in a window of its own.
    TabContainer& showContainer(TabsModel& model)
    {
        // The layout hands the container to `window`, which then deletes it. A widget takes one
        // layout, so this runs once per test.
        auto* container = new TabContainer(model, settings);
        (new QVBoxLayout(&window))->addWidget(container);
        window.resize(1000, 600);
        window.show();
        return *container;
    }

    QWidget window;
};

TEST_F(TabContainerTest, ContentIsMadeOnFirstSelectionAndKeptHiddenUntilTheTabCloses)
{
    const TabState a = savedTab(dir.path(), dir.path());
    const TabState b = savedTab(dir.path(), dir.path());
    const TabState c = savedTab(dir.path(), dir.path());
    store({a, b, c}, b.id);
    TabsModel& model = open();
    TabContainer* container = &showContainer(model);
    // Of the three tabs, the selected b alone has content; a is not selected in this test and
    // stays unstarted.
    EXPECT_EQ(container->hostCount(), 1);
    DualPanelView* second = container->host(b.id);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->isVisible());
    EXPECT_TRUE(model.tab(b.id)->started());
    EXPECT_FALSE(model.tab(a.id)->started());

    model.select(c.id);
    EXPECT_EQ(container->hostCount(), 2);
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(container->host(b.id), second);
    EXPECT_TRUE(container->host(c.id)->isVisible());
    EXPECT_TRUE(container->host(c.id)->isActive());
    EXPECT_FALSE(second->isActive());

    // A move changes nothing of the content.
    model.move(c.id, a.id);
    EXPECT_EQ(container->host(b.id), second);

    model.close(b.id, false);
    // b was hidden when it was closed; c is the one view left.
    EXPECT_EQ(container->host(b.id), nullptr);
    EXPECT_EQ(container->hostCount(), 1);
}

TEST_F(TabContainerTest, EachTabGetsItsKeyboardFocusBack)
{
    const TabState a = savedTab(dir.path(), dir.path());
    const TabState b = savedTab(dir.path(), dir.path());
    store({a, b}, a.id);
    TabsModel& model = open();
    TabContainer* container = &showContainer(model);
    window.activateWindow();
    // The active list takes the keyboard first; then a field inside tab A
    // holds the focus when A is left.
    DualPanelView* first = container->host(a.id);
    // Waits until the first tab has taken the focus, so that this cannot happen later and pull it
    // away from the field.
    ASSERT_TRUE(test::turnedUntil([&] { return first->isAncestorOf(QApplication::focusWidget()); }));
    auto* field = new QLineEdit(first);
    field->show();
    field->setFocus();
    ASSERT_TRUE(test::turnedUntil([&] { return field->hasFocus(); }));
    model.select(b.id);
    EXPECT_TRUE(test::turnedUntil([&] { return !field->hasFocus(); }));
    model.select(a.id);
    EXPECT_TRUE(test::turnedUntil([&] { return field->hasFocus(); }));
}

} // namespace
} // namespace quon
