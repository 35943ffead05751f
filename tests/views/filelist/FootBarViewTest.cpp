/*
 * Checks the bar under a file list that either filters the list or marks files by a mask. The
 * fixture holds three files and puts the bar at the foot of a panel window. Each test opens a mode
 * through the panel, types into the field or edits the FootBar state, and calls settle() so that
 * the panel and the bar catch up. Results are read from both sides: the status text and visibility
 * of the bar, and the entries and marks of the panel.
 */
#include "PanelWindow.h"

#include "support/Screenshot.h"
#include "views/filelist/FootBarView.h"
#include "widgets/BarField.h"
#include "widgets/ToolbarButton.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace quon;

namespace {

struct FootBarWindow : test::PanelWindow {
    FootBarWindow()
        : PanelWindow({QStringLiteral("apple.txt"), QStringLiteral("banana.txt"), QStringLiteral("cherry.jpg")})
    {
        layout->addStretch();
        layout->addWidget(bar);
        show();
    }
    QString status() const { return bar->statusLabel()->text(); }
    // Needs the panel of the base class, which is built before it, and is itself ready when the
    // constructor body adds it to the layout.
    FootBarView* bar = new FootBarView(panel);
};

} // namespace

TEST(FootBarView, FilterShowsCountsWithoutTheParentRow)
{
    FootBarWindow w;
    EXPECT_FALSE(w.bar->isVisible());
    w.panel.startQuickFilter(QStringLiteral("ban"));
    w.settle();
    ASSERT_TRUE(w.bar->isVisible());
    EXPECT_EQ(w.bar->field()->text(), QStringLiteral("ban"));
    EXPECT_TRUE(w.bar->field()->hasFocus());
    // Only banana.txt contains "ban". The panel has four entries with the parent row, which is
    // left out of the total.
    EXPECT_EQ(w.status(), QStringLiteral("1 of 3"));
    EXPECT_TRUE(w.bar->toggles().at(1)->isVisible()); // whole words: filter only
    EXPECT_FALSE(w.bar->toggles().at(3)->isVisible()); // folders too: select only

    w.bar->field()->selectAll();
    QTest::keyClick(w.bar->field(), Qt::Key_Backspace);
    w.settle();
    EXPECT_EQ(w.status(), QString()); // an empty filter shows no counts

    QTest::keyClicks(w.bar->field(), QStringLiteral(".txt"));
    w.settle();
    EXPECT_EQ(w.status(), QStringLiteral("2 of 3"));
    QTest::keyClick(w.bar->field(), Qt::Key_Return); // the filter stays
    w.settle();
    EXPECT_TRUE(w.bar->isVisible());
    // The parent row passes the filter, so two matching files make three entries; after Escape
    // there are four again.
    EXPECT_EQ(w.panel.entries().size(), 3);
    QTest::keyClick(w.bar->field(), Qt::Key_Escape);
    w.settle();
    EXPECT_FALSE(w.bar->isVisible());
    EXPECT_EQ(w.panel.entries().size(), 4);
}

TEST(FootBarView, AnInvalidPatternIsShownAndKeepsTheMaskOpen)
{
    FootBarWindow w;
    w.panel.startSelectByMask(true, false);
    w.settle();
    // Sets the mode and the text in one edit. The single "(" opens a group that is never closed,
    // which makes it invalid as a regular expression.
    w.bar->edit([](FootBar& bar) {
        bar.regex = true;
        bar.text = QStringLiteral("(");
    });
    w.settle();
    EXPECT_EQ(w.status(), QStringLiteral("Invalid regular expression"));
    // The message has to stand out from normal text, whichever colour the theme gives it, so the
    // two colours are compared with each other.
    EXPECT_NE(
        w.bar->statusLabel()->palette().color(QPalette::WindowText), w.bar->palette().color(QPalette::WindowText));
    QTest::keyClick(w.bar->field(), Qt::Key_Return);
    w.settle();
    EXPECT_TRUE(w.bar->isVisible());
    EXPECT_TRUE(w.panel.marked().isEmpty());
    EXPECT_TRUE(w.bar->field()->hasFocus());
    QTest::keyClick(w.bar->field(), Qt::Key_Down); // does nothing in a select mode
    EXPECT_TRUE(w.bar->isVisible());
}

TEST(FootBarView, AMaskMarksOnReturnAndCloses)
{
    FootBarWindow w;
    w.panel.startSelectByMask(true, false);
    w.settle();
    EXPECT_TRUE(w.bar->field()->hasFocus());
    EXPECT_EQ(w.status(), QString()); // never counts in a select mode
    QTest::keyClicks(w.bar->field(), QStringLiteral("*.txt")); // replaces the proposed mask, all selected
    EXPECT_EQ(w.bar->field()->text(), QStringLiteral("*.txt"));
    QTest::keyClick(w.bar->field(), Qt::Key_Return);
    w.settle();
    EXPECT_FALSE(w.bar->isVisible());
    EXPECT_EQ(w.panel.marked(), (QSet<QString> {QStringLiteral("apple.txt"), QStringLiteral("banana.txt")}));

    // With false as the first argument the mask takes marks away: "a*" matches apple.txt, so of
    // the two marked files banana.txt remains.
    w.panel.startSelectByMask(false, false);
    w.settle();
    w.bar->field()->setText(QStringLiteral("a*"));
    // The mask goes into the field and into the bar's state, so both agree when Return is pressed.
    w.bar->edit([](FootBar& bar) { bar.text = QStringLiteral("a*"); });
    QTest::keyClick(w.bar->field(), Qt::Key_Return);
    w.settle();
    EXPECT_EQ(w.panel.marked(), QSet<QString> {QStringLiteral("banana.txt")});
}

TEST(FootBarView, Screenshots)
{
    FootBarWindow w;
    w.panel.startQuickFilter(QStringLiteral("an"));
    w.settle();
    // A fixed size for the picture only.
    w.bar->resize(640, 30);
    EXPECT_TRUE(test::saveScreenshots(w.bar, QStringLiteral("footbar-filter")));
    // Starts the select mode while the filter is still open, so the bar has to switch from one
    // mode to the other.
    w.panel.startSelectByMask(true, true);
    w.settle();
    w.bar->edit([](FootBar& bar) {
        bar.regex = true;
        bar.text = QStringLiteral("(");
    });
    w.settle();
    EXPECT_TRUE(test::saveScreenshots(w.bar, QStringLiteral("footbar-select-invalid")));
}
