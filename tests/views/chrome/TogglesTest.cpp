/*
 * Checks the small switches of the window's chrome: which symbol and tooltip each shows for its
 * state, and what a click on it does. The theme toggle writes to the settings, the root toggle
 * takes its key text from the keymap, and the segment switch only announces a choice and leaves
 * its selection to the owner. The widgets are built directly on the stack, driven with synthesized
 * clicks and read back at once.
 */
#include "ChromeFixture.h"
#include "model/keys/KeyStroke.h"
#include "model/settings/Appearance.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "views/chrome/RootToggle.h"
#include "views/chrome/ThemeToggle.h"
#include "widgets/SegmentSwitch.h"

#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>

using namespace quon;

namespace {

using TogglesTest = quon::test::ChromeFixture;

} // namespace

TEST_F(TogglesTest, TheThemeToggleSwitchesToTheOtherThemeOfWhatShows)
{
    ThemeToggle toggle(settings);
    // What shows before the click, from palette and setting, and the theme stored after it.
    struct Case {
        QPalette palette;
        AppSettings::Theme before;
        Symbol symbol;
        const char* tooltip;
        AppSettings::Theme after;
    };
    // The system theme in a dark appearance shows the sun and goes light.
    const Case cases[] = {
        {Appearance::darkPalette(), AppSettings::Theme::system, Symbol::sun, "Switch to the light theme",
            AppSettings::Theme::light},
        {Appearance::lightPalette(), AppSettings::Theme::system, Symbol::moon, "Switch to the dark theme",
            AppSettings::Theme::dark},
        {Appearance::darkPalette(), AppSettings::Theme::dark, Symbol::sun, "Switch to the light theme",
            AppSettings::Theme::light},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tooltip);
        settings.setTheme(c.before);
        // The palette is set on the toggle alone, so each row can pretend a light or dark
        // appearance without changing the application's.
        toggle.setPalette(c.palette);
        EXPECT_EQ(toggle.symbol(), c.symbol);
        EXPECT_EQ(toggle.toolTip(), QString::fromUtf8(c.tooltip));
        QTest::mouseClick(&toggle, Qt::LeftButton);
        // With the system theme the click stores a definite one: a dark palette gives light, a
        // light palette gives dark.
        EXPECT_EQ(settings.theme(), c.after);
    }
    // Without focus on click, the keyboard stays with the widget that had it.
    EXPECT_EQ(toggle.focusPolicy(), Qt::NoFocus);
}

TEST_F(TogglesTest, TheRootToggleNamesItsKeyAndFollowsARebinding)
{
    RootToggle toggle(keymap);
    EXPECT_EQ(toggle.symbol(), Symbol::lock);
    EXPECT_EQ(toggle.toolTip(), QStringLiteral("Root mode: work as root in the active panel (Ctrl+Alt+R)"));
    toggle.setRootMode(true);
    EXPECT_EQ(toggle.symbol(), Symbol::lockOpen);
    EXPECT_EQ(toggle.toolTip(), QStringLiteral("Leave root mode (Ctrl+Alt+R)"));

    // Set after the toggle was built, so the tooltip has to follow the keymap by itself. The key
    // written here reads Ctrl+Shift+F12 in the tooltip.
    keymap.set({*KeyStroke::fromText(QStringLiteral("⇧⌘#111"))}, QStringLiteral("ui.root"));
    EXPECT_EQ(toggle.toolTip(), QStringLiteral("Leave root mode (Ctrl+Shift+F12)"));
    // An empty set unbinds the command, and the brackets stay with nothing between them.
    keymap.set({}, QStringLiteral("ui.root"));
    EXPECT_EQ(toggle.toolTip(), QStringLiteral("Leave root mode ()"));
    toggle.setRootMode(false);
    EXPECT_EQ(toggle.toolTip(), QStringLiteral("Root mode: work as root in the active panel ()"));
}

TEST_F(TogglesTest, ASegmentClickChoosesItsValueEvenWhenSelected)
{
    enum class View { rows, structure, query };
    SegmentSwitch segments({
        {QVariant::fromValue(int(View::rows)), QStringLiteral("Content"), Symbol::database, QStringLiteral("Rows")},
        {QVariant::fromValue(int(View::structure)), QStringLiteral("Structure"), Symbol::folder,
            QStringLiteral("Columns")},
        {QVariant::fromValue(int(View::query)), QStringLiteral("Query"), Symbol::terminal, QStringLiteral("SQL")},
    });
    // The second segment is selected beforehand, so the first click below hits a segment that is
    // already chosen.
    segments.setSelection(int(View::structure));
    QSignalSpy chosen(&segments, &SegmentSwitch::chosen);
    // One pixel inside the corner, so the edge of the segment counts as part of it.
    QTest::mouseClick(&segments, Qt::LeftButton, {}, segments.segmentRect(1).topLeft() + QPoint(1, 1));
    QTest::mouseClick(&segments, Qt::LeftButton, {}, segments.segmentRect(2).center());
    // Between segments, and pressed on one but released on another: nothing.
    QTest::mouseClick(&segments, Qt::LeftButton, {}, QPoint(segments.segmentRect(1).right() + 2, 10));
    QTest::mousePress(&segments, Qt::LeftButton, {}, segments.segmentRect(0).center());
    QTest::mouseRelease(&segments, Qt::LeftButton, {}, segments.segmentRect(2).center());
    // Five gestures would be too many to tell apart by luck: just the two full clicks on a segment
    // are announced, in their order.
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(chosen[0][0].toInt(), int(View::structure));
    EXPECT_EQ(chosen[1][0].toInt(), int(View::query));
    EXPECT_EQ(segments.selection().toInt(), int(View::structure)); // the owner sets it

    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    layout->addWidget(&segments);
    RootToggle root(keymap);
    root.setRootMode(true);
    layout->addWidget(&root);
    RootToggle plain(keymap);
    layout->addWidget(&plain);
    EXPECT_TRUE(quon::test::saveScreenshots(&row, QStringLiteral("segments-and-toggles")));
    layout->removeWidget(&segments);
    layout->removeWidget(&root);
    layout->removeWidget(&plain);
    // The layout made the row the parent of these widgets. They live on the stack, and segments
    // outlives the row, so the row's destructor would delete it as a child if it were still
    // attached.
    segments.setParent(nullptr);
    root.setParent(nullptr);
    plain.setParent(nullptr);
}
