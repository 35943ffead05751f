/*
 * Checks that the update checkbox in the general pane and the launch setting stay in step. The
 * setting starts as false, a click must reach both the settings object and the stored defaults,
 * and a change made in the settings must come back to the checkbox. The labels of the section are
 * then searched for the privacy note.
 */
#include "views/settingswindow/UpdatesSection.h"
#include "model/settings/AppSettings.h"
#include "model/settings/SettingsStore.h"
#include "model/update/UpdateCheck.h"
#include "views/settingswindow/GeneralPane.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace quon {
namespace {

using namespace Qt::StringLiterals;

TEST(UpdatesSection, TheGeneralPanesToggleFollowsTheLaunchSettingBothWaysAndSaysWhatIsSent)
{
    test::SettingsStore store(R"({"checkForUpdatesAtLaunch": false})");
    AppSettings& settings = store.settings();
    GeneralPane pane(settings, nullptr);
    auto* section = pane.findChild<UpdatesSection*>();
    ASSERT_TRUE(section);
    QCheckBox& toggle = section->checkAtLaunch();
    EXPECT_FALSE(toggle.isChecked());
    toggle.click();
    EXPECT_TRUE(settings.checkForUpdatesAtLaunch());
    EXPECT_EQ(store.defaults().flagObject(u"checkForUpdatesAtLaunch"_s), true);
    settings.setCheckForUpdatesAtLaunch(false);
    EXPECT_FALSE(toggle.isChecked());

    QStringList notes;
    for (const QLabel* label : section->findChildren<QLabel*>())
        notes.append(label->text());
    EXPECT_TRUE(notes.contains(UpdateCheck::privacyNote()));
}

} // namespace
} // namespace quon
