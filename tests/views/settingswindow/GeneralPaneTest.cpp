/*
 * Drives a real settings pane with simulated clicks and compares its controls with the settings
 * behind them, in both directions. The first test opens two tabs on one folder, four panels in
 * all, waits for their listings, then switches the name order and checks rows and cursors. It
 * works on the shared settings, so it sets the order it needs at the start and leaves it switched
 * on. The second uses a store of its own and gives the pane no tabs.
 */
#include "views/settingswindow/GeneralPane.h"
#include "PaneInput.h"
#include "model/panel/PanelModel.h"
#include "model/settings/AppSettings.h"
#include "model/settings/SettingsStore.h"
#include "model/tab/AppModel.h"
#include "support/PrintQString.h"
#include "support/TempDir.h"
#include "widgets/SegmentSwitch.h"

#include <QCheckBox>
#include <gtest/gtest.h>

namespace quon {
namespace {

using namespace Qt::StringLiterals;

QStringList rowNames(const PanelModel& panel)
{
    QStringList names;
    for (const FileEntry& entry : panel.entries())
        names << entry.name;
    // Without the parent row, the size and order checks below deal with the three written files
    // alone.
    names.removeAll(u".."_s);
    return names;
}

QString cursorName(const PanelModel& panel)
{
    // The reported index may lie outside the list, as the 99 below does, and at() must not be
    // called with such an index.
    const int row = panel.selectedIndex();
    return row >= 0 && row < panel.entries().size() ? panel.entries().at(row).name : u"(none)"_s;
}

void clickSegment(SegmentSwitch& segments, int index)
{
    QTest::mouseClick(&segments, Qt::LeftButton, {}, segments.segmentRect(index).center());
}

// The name order only switches the core's comparison on the program's own settings.
TEST(GeneralPane, TheNumericSortSortsEveryPanelOfEveryTabAndKeepsTheirCursors)
{
    AppSettings& settings = AppSettings::shared();
    settings.setNumericNameSort(true);
    test::TempDir dir;
    for (const char* name : {"foto10", "foto2", "photo"})
        dir.write(QString::fromLatin1(name), "x");
    QList<AppModel*> tabs;
    for (int i = 0; i < 2; ++i) {
        TabState state;
        state.leftHome = dir.path();
        state.rightHome = dir.path();
        tabs.append(new AppModel(state, &settings));
        tabs.last()->start();
    }
    QList<PanelModel*> panels;
    for (AppModel* tab : tabs)
        panels << &tab->left() << &tab->right();
    // The listings arrive while the event loop turns, so the test waits for the three names in
    // each panel before it looks for rows.
    ASSERT_TRUE(test::turnedUntil([&] {
        return std::all_of(panels.begin(), panels.end(),
            [](PanelModel* panel) { return !panel->isNavigating() && rowNames(*panel).size() == 3; });
    }));
    for (PanelModel* panel : panels) {
        const auto& rows = panel->entries();
        const auto foto10
            = std::find_if(rows.begin(), rows.end(), [](const FileEntry& e) { return e.name == u"foto10"; });
        // The index counts every row, ".." included. If the file were absent it would equal the
        // list's size, and cursorName would give "(none)" and stop the test.
        const int row = int(foto10 - rows.begin());
        panel->reportSelection(row, {row}); // as the list reports its cursor
        ASSERT_EQ(cursorName(*panel), u"foto10"_s);
    }
    // A cursor past the end of its list keeps no file, and the panel still sorts.
    tabs.last()->right().reportSelection(99, {});

    // The pane asks for the tabs through this function, which refers to the local list instead of
    // copying it.
    GeneralPane pane(settings, [&tabs] { return tabs; });
    pane.show();
    ASSERT_TRUE(pane.numericSort().isChecked());
    const QString kept = u"foto10"_s;
    test::tick(pane.numericSort());
    EXPECT_FALSE(settings.numericNameSort());
    for (PanelModel* panel : panels) {
        // Without numbers, names compare character by character: "foto10" comes before "foto2"
        // because 1 is less than 2. With numbers, 2 comes before 10.
        EXPECT_EQ(rowNames(*panel), QStringList({u"foto10"_s, u"foto2"_s, u"photo"_s}));
        if (panel != &tabs.last()->right())
            EXPECT_EQ(cursorName(*panel), kept);
    }
    EXPECT_EQ(tabs.last()->right().selectedIndex(), 99);
    test::tick(pane.numericSort());
    EXPECT_TRUE(settings.numericNameSort());
    EXPECT_EQ(rowNames(tabs.first()->right()), QStringList({u"foto2"_s, u"foto10"_s, u"photo"_s}));
    EXPECT_EQ(cursorName(tabs.first()->right()), kept);
    // The tabs were created without an owner, so the test closes and deletes each one itself.
    for (AppModel* tab : tabs) {
        tab->closeTab();
        delete tab;
    }
}

TEST(GeneralPane, TheThemeAndTheQuestionFollowTheirSettingsBothWays)
{
    test::SettingsStore store(R"({"theme": "sepia"})");
    AppSettings& settings = store.settings();
    GeneralPane pane(settings, nullptr);
    pane.show();
    // A theme of no known name reads as dark.
    EXPECT_EQ(pane.themeSwitch().selection(), u"dark"_s);
    const QStringList titles {u"Follow system"_s, u"Light"_s, u"Dark"_s};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pane.themeSwitch().segments().at(i).title, titles.at(i));
    // Segment 1 is Light, counted from 0 in the order of the titles above.
    clickSegment(pane.themeSwitch(), 1);
    EXPECT_EQ(settings.theme(), AppSettings::Theme::light);
    EXPECT_EQ(store.defaults().text(u"theme"_s), u"light"_s);
    // The other direction: a change made in the settings has to reach the open pane without a
    // click.
    settings.setTheme(AppSettings::Theme::system);
    EXPECT_EQ(pane.themeSwitch().selection(), u"system"_s);

    ASSERT_TRUE(pane.confirmOperations().isChecked());
    test::tick(pane.confirmOperations());
    EXPECT_FALSE(settings.confirmOperations());
    settings.setConfirmOperations(true);
    EXPECT_TRUE(pane.confirmOperations().isChecked());
    // With no tabs yet the name order is stored all the same.
    test::tick(pane.numericSort());
    EXPECT_FALSE(settings.numericNameSort());
}

} // namespace
} // namespace quon
