/*
 * Counts the signals of the shared settings navigation while its tab and its "open with" choice
 * are set to equal and to different values.
 */
#include "model/settingswindow/SettingsNavigation.h"
#include "support/PrintQString.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace quon {
namespace {

using namespace Qt::StringLiterals;

// Observers hear of a different value only: an equal one starts no fit pass.
TEST(SettingsNavigation, OnlyADifferentValueNotifies)
{
    // The object is shared by the whole program, so the test expects the starting tab and puts it
    // back at the end.
    SettingsNavigation& navigation = SettingsNavigation::shared();
    EXPECT_EQ(navigation.tab(), u"general"_s);
    QSignalSpy tabs(&navigation, &SettingsNavigation::tabChanged);
    QSignalSpy choices(&navigation, &SettingsNavigation::openWithChanged);
    navigation.setTab(u"general"_s);
    navigation.setTab(u"font"_s);
    navigation.setTab(u"font"_s);
    EXPECT_EQ(tabs.count(), 1);

    const QUuid rule = QUuid::createUuid();
    navigation.setOpenWith(OpenWithChoice::ruleWith(rule));
    navigation.setOpenWith(OpenWithChoice::ruleWith(rule));
    navigation.setOpenWith(OpenWithChoice::ruleWith(QUuid::createUuid()));
    navigation.setOpenWith(OpenWithChoice::text());
    navigation.setOpenWith(OpenWithChoice::text());
    navigation.setOpenWith(std::nullopt);
    navigation.setOpenWith(std::nullopt);
    // Seven calls, four changes: the first rule, a second rule with another id, text, and none.
    // Each repeat is silent.
    EXPECT_EQ(choices.count(), 4);
    // Leaves the tab as it was found for whatever runs next in this process.
    navigation.setTab(u"general"_s);
}

} // namespace
} // namespace quon
