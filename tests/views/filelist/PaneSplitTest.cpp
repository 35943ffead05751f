/*
 * These tests cover a split of two panes, from the arithmetic that places the divider to a drag in
 * a shown widget. The position is kept as a fraction of the room left after the divider, which
 * takes 7 pixels, so it carries over to another size or orientation. A drag moves the panes at
 * once, but the fraction reaches the defaults only on release.
 */
#include "widgets/PaneSplit.h"

#include "model/settings/UserDefaults.h"
#include "support/GuiApplication.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

using quon::PaneSplit;
using quon::UserDefaults;
using quon::test::TempDir;

TEST(PaneSplit, LeadClampsToTheMinimumAndHalvesASmallRoom)
{
    struct Case {
        double length;
        std::optional<double> fraction;
        bool showsSecond;
        double lead;
    };
    // The room is the length less 7 for the divider: 507 leaves 500, and 0.3 of that is 150. With
    // 207 the room is 200, so 60 is raised to the minimum of 100. A length of 3 would leave a
    // negative room, which counts as 0.
    const Case cases[] = {
        {507, 0.3, true, 150}, // a fraction of the room without the divider
        {507, std::nullopt, true, 250}, // the initial fraction
        {507, 0.01, true, 100}, {507, 0.99, true, 400}, // each pane keeps its minimum
        {207, 0.3, true, 100}, {7, 0.3, true, 0}, {3, 0.3, true, 0}, // no room for both: halves
        {507, 0.3, false, 507}, // alone: the whole length, no divider
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        EXPECT_DOUBLE_EQ(PaneSplit::lead(c.length, c.fraction, 0.5, 100, c.showsSecond), c.lead);
    }
    // 250 - 400 is below the minimum and gives 100, while 250 + 400 stops at 500 - 100 = 400.
    EXPECT_DOUBLE_EQ(PaneSplit::dragLead(250, -400, 500, 100), 100);
    EXPECT_DOUBLE_EQ(PaneSplit::dragLead(250, 400, 500, 100), 400);
    // A room of 150 cannot hold two minimums of 100, so the drag is ignored and each pane gets 75.
    EXPECT_DOUBLE_EQ(PaneSplit::dragLead(250, 30, 150, 100), 75);
}

TEST(PaneSplit, StoredFractionCountsOnlyANumberStrictlyInside)
{
    TempDir dir;
    UserDefaults defaults(dir.write(QStringLiteral("d.json"),
        R"({"half": 0.5, "zero": 0, "one": 1, "minus": -0.2, "text": "0.5", "word": "abc", "two": 2.0})"));
    EXPECT_EQ(PaneSplit::storedFraction(QStringLiteral("half"), defaults), 0.5);
    // The ends 0 and 1 are refused because they would leave one pane without room, and a number
    // written as text does not count.
    for (const char* key : {"zero", "one", "minus", "text", "word", "two", "absent"})
        EXPECT_EQ(PaneSplit::storedFraction(QString::fromUtf8(key), defaults), std::nullopt) << key;
}

TEST(PaneSplit, RestoresOnShowAndStoresOnlyWhenADragEnds)
{
    quon::test::guiApplication();
    TempDir dir;
    UserDefaults defaults(dir.write(QStringLiteral("d.json"), R"({"split": "wide"})"));
    QStringList written;
    QObject::connect(&defaults, &UserDefaults::written, [&](const QString& key) { written << key; });
    auto* left = new QLabel(QStringLiteral("left"));
    auto* right = new QLabel(QStringLiteral("right"));
    PaneSplit split(Qt::Horizontal, 0.5, 50, QStringLiteral("split"), left, right, defaults);
    split.resize(407, 200);
    split.show();
    // An invalid stored value is ignored.
    EXPECT_EQ(split.fraction(), std::nullopt);
    EXPECT_EQ(left->width(), 200);
    EXPECT_EQ(split.divider()->x(), 200);

    QWidget* divider = split.divider();
    QTest::mousePress(divider, Qt::LeftButton, {}, QPoint(3, 100));
    // The press was at x 3, so this move to 103 drags the divider 100 pixels, from 200 to 300. The
    // event has to report the left button as held.
    QMouseEvent move(QEvent::MouseMove, QPointF(103, 100), divider->mapToGlobal(QPointF(103, 100)), Qt::NoButton,
        Qt::LeftButton, {});
    QApplication::sendEvent(divider, &move);
    EXPECT_EQ(left->width(), 300);
    EXPECT_TRUE(written.isEmpty());
    QTest::mouseRelease(divider, Qt::LeftButton, {}, QPoint(103, 100));
    EXPECT_EQ(written, QStringList {QStringLiteral("split")});
    // The lead of 300 in a room of 407 - 7 = 400 gives 0.75. The divider has already moved, so the
    // release point lies further right on screen, yet it must not shift the result.
    EXPECT_DOUBLE_EQ(defaults.object(QStringLiteral("split")).toDouble(), 0.75);

    split.setShowsSecond(false);
    EXPECT_EQ(left->width(), 407);
    EXPECT_FALSE(divider->isVisible());
    split.setShowsSecond(true);
    EXPECT_EQ(left->width(), 300);

    // The next split restores the proportion, not the length.
    PaneSplit again(Qt::Vertical, 0.5, 50, QStringLiteral("split"), new QLabel, new QLabel, defaults);
    again.resize(100, 807);
    again.show();
    EXPECT_EQ(again.fraction(), 0.75);
    // The room is 807 - 7 = 800, and 0.75 of it is 600.
    EXPECT_EQ(again.divider()->y(), 600);
    EXPECT_TRUE(quon::test::saveScreenshots(&split, QStringLiteral("pane-split")));
}
