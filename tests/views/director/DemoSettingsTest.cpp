// The settings a screenshot run stores before its first scene, and what a reset
// brings back.
#include "views/director/DemoSettings.h"
#include "core/sql/ConnectionStore.h"
#include "core/sql/MemorySecrets.h"
#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"
#include "support/TempDir.h"
#include "views/director/DirectorStage.h"

#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>

namespace quon {
namespace {

class DemoSettingsTest : public ::testing::Test {
protected:
    test::TempDir folder;
    UserDefaults defaults {folder.file(u"Quondeck.json"_qs)};
    AppSettings settings {defaults};
    ConnectionStore connections {folder.file(u"state.sqlite"_qs), std::make_shared<MemorySecrets>()};
};

TEST_F(DemoSettingsTest, StoresTheDemoPlacesAndOneDemoStoreLeavingAnExistingOneAlone)
{
    DemoSettings first(u"/srv/demo"_qs, settings, connections);
    QStringList places;
    for (const QuickAccess& place : settings.quickAccess())
        places.append(place.name + u'=' + place.path);
    EXPECT_EQ(places,
        (QStringList {
            u"Orion=/srv/demo/orion"_qs, u"Photos=/srv/demo/photos"_qs, u"Store=/srv/demo/data/store.sqlite"_qs}));
    EXPECT_FALSE(settings.checkForUpdatesAtLaunch());
    ASSERT_EQ(connections.profiles().size(), 1);
    EXPECT_EQ(connections.profiles().first().database, u"/srv/demo/data/store.sqlite"_qs);

    // A second run, over another demo folder, finds the profile and keeps it as it is.
    DemoSettings second(u"/elsewhere"_qs, settings, connections);
    ASSERT_EQ(connections.profiles().size(), 1);
    EXPECT_EQ(connections.profiles().first().database, u"/srv/demo/data/store.sqlite"_qs);
}

TEST_F(DemoSettingsTest, AResetBringsBackTheThemeAndPaneColoursOfTheStart)
{
    settings.setTheme(AppSettings::Theme::dark);
    settings.setPaneBackground(AppSettings::PaneKind::filesLeft, QColor(u"#102030"_qs));
    DemoSettings demo(u"/srv/demo"_qs, settings, connections);
    settings.setPaneBackground(AppSettings::PaneKind::filesLeft, QColor(u"#ff0000"_qs));
    // A pane without a colour at the start that got one loses it again.
    settings.setPaneBackground(AppSettings::PaneKind::sqlEditor, QColor(u"#00ff00"_qs));
    settings.setTheme(AppSettings::Theme::light);
    DirectorStage stage {[] { return nullptr; }, [] { return nullptr; }, DirectorEnvironment({}), {}, {}, {}};
    QCoro::waitFor(demo.reset(stage));
    EXPECT_EQ(settings.theme(), AppSettings::Theme::dark);
    EXPECT_EQ(settings.paneBackground(AppSettings::PaneKind::filesLeft), QColor(u"#102030"_qs));
    EXPECT_EQ(settings.paneBackground(AppSettings::PaneKind::sqlEditor), std::nullopt);
}

} // namespace
} // namespace quon
