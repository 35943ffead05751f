/*
 * Checks small building blocks of the settings editors one at a time, without the settings window
 * around them. The title test is a plain function call; the others build a widget, act on it and
 * look at its state or size. The boxed list and the menu preview are shown and waited for first,
 * because visibility and layout sizes count only for a window on screen.
 */
#include "model/settingswindow/DefaultAppTitle.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "views/settingswindow/BoxedList.h"
#include "views/settingswindow/DetailHeader.h"
#include "views/settingswindow/MenuPreview.h"
#include "views/settingswindow/RowControls.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace quon {
namespace {

using namespace Qt::StringLiterals;

// The desktop of this program has one application, the default for text (main.cpp).
TEST(EditorParts, TheDefaultAppsTitleNamesItOnlyWhenThereIsOne)
{
    EXPECT_EQ(defaultAppTitle(u"txt"_s), u"Quon Notes (Default)"_s);
    // Three different inputs lead to the plain title: no extension, an empty one, and one that no
    // application is the default for.
    EXPECT_EQ(defaultAppTitle(std::nullopt), u"Default App"_s);
    EXPECT_EQ(defaultAppTitle(u""_s), u"Default App"_s);
    EXPECT_EQ(defaultAppTitle(u"zzq-no-type"_s), u"Default App"_s);
}

TEST(EditorParts, RowControlsOfTheOnlyRowOnlyRemove)
{
    // Both sets of controls report into these two variables, so the totals at the end also show
    // whether the disabled button sent anything.
    QList<int> moves;
    int removed = 0;
    // The two flags mark the row as first and as last. A lone row is both, which disables the two
    // move buttons and leaves removal.
    RowControls only(
        true, true, [&](int step) { moves << step; }, [&] { ++removed; });
    EXPECT_FALSE(only.earlier().isEnabled());
    EXPECT_FALSE(only.later().isEnabled());
    EXPECT_TRUE(only.remove().isEnabled());
    EXPECT_EQ(only.remove().toolTip(), u"Remove"_s);
    RowControls middle(
        false, false, [&](int step) { moves << step; }, [&] { ++removed; });
    middle.show();
    // The last click goes to a disabled button. It must add no move, so the list holds just -1
    // from earlier and 1 from later.
    for (QToolButton* button : {&middle.earlier(), &middle.later(), &middle.remove(), &only.earlier()})
        QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(moves, QList<int>({-1, 1}));
    EXPECT_EQ(removed, 1);
}

TEST(EditorParts, AnEmptyBoxedListShowsOnlyItsText)
{
    auto* rows = new QLabel(u"a row"_s);
    BoxedList list(u"No applications yet"_s, rows);
    list.setEmpty(true);
    list.show();
    // isVisible() is true only when the parents are visible too, so the list has to be on screen
    // before its parts are asked.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    EXPECT_TRUE(list.emptyLabel().isVisible());
    EXPECT_FALSE(rows->isVisible());
    EXPECT_GE(list.height(), 44);
    list.setEmpty(false);
    EXPECT_FALSE(list.emptyLabel().isVisible());
    EXPECT_TRUE(rows->isVisible());
}

TEST(EditorParts, TheMenuPreviewDrawsEverySeparatorAndAWideEnoughBox)
{
    QWidget pane;
    auto* column = new QVBoxLayout(&pane);
    auto* header = new DetailHeader(u"File Type"_s,
        u"The applications of a kind of file, in the order of its Open With submenu. The first one opens on a "
        u"double click when Quondeck opens nothing itself."_s);
    column->addWidget(header);
    // A "-" stands for a separator. Two of the three are neighbours, and all three must be drawn,
    // so adjacent ones are not merged into one.
    auto* preview = new MenuPreview({u"Quon Notes (Default)"_s, u"-"_s, u"-"_s, u"x"_s, u"-"_s, u"Edit This List…"_s});
    column->addWidget(preview);
    column->addStretch(1);
    pane.resize(320, 360);
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    EXPECT_EQ(preview->box().findChildren<QFrame*>(u"divider"_s).size(), 3);
    EXPECT_GE(preview->box().width(), 180);
    // The explanation wraps and is never cut.
    EXPECT_GE(header->text().height(), header->text().heightForWidth(header->text().width()));
    // Being taller than one line of the font shows that the text did wrap at this width; the check
    // above alone would also pass for a single line.
    EXPECT_GT(header->text().height(), header->text().fontMetrics().height());
    EXPECT_TRUE(test::saveScreenshots(&pane, u"settings-editor-parts"_s));
}

} // namespace
} // namespace quon
