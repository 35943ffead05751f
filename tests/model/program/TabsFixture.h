#pragma once

#include "model/ops/OperationCenter.h"
#include "model/panel/PanelModel.h"
#include "model/program/TabsModel.h"
#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"
#include "model/tab/AppModel.h"
#include "support/CoreApplication.h"
#include "support/ProgramHome.h"
#include "support/TempDir.h"

#include <QJsonArray>
#include <gtest/gtest.h>
#include <memory>

namespace quon::test {

// Closes every tab and, once their work has stopped, the tabs model.
inline void closeTabs(std::unique_ptr<TabsModel>& tabs)
{
    if (!tabs)
        return;
    for (AppModel* tab : tabs->tabs())
        tab->closeTab();
    turnedUntil([&tabs] {
        return std::all_of(tabs->tabs().begin(), tabs->tabs().end(),
            [](const AppModel* tab) { return tab->runningOperations() == 0; });
    });
    tabs.reset();
}

// Tabs over a private settings file, state folder, home and trash (the home's).
class TabsFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { coreApplication(); }

    ~TabsFixture() override { closeTabs(tabs); }

    // A saved tab on the two folders.
    static TabState savedTab(const QString& left, const QString& right)
    {
        TabState state;
        state.leftHome = left;
        state.rightHome = right;
        return state;
    }

    void store(const QList<TabState>& states, const std::optional<QUuid>& selected = std::nullopt)
    {
        QJsonArray array;
        for (const TabState& state : states)
            array.append(state.toJson());
        defaults.setJson(QStringLiteral("tabs"), array);
        if (selected)
            defaults.set(QStringLiteral("selectedTab"), selected->toString(QUuid::WithoutBraces).toUpper());
    }

    TabsModel& open()
    {
        tabs = std::make_unique<TabsModel>(defaults, settings);
        tabs->refuse
            = [this](const QString& title, const QString& reasons) { refusals.append(title + u'|' + reasons); };
        return *tabs;
    }

    QList<QUuid> order() const
    {
        QList<QUuid> ids;
        for (const AppModel* tab : tabs->tabs())
            ids.append(tab->id());
        return ids;
    }

    // A tab that does not settle fails the test here, not later in a state it never meant.
    static void settle(AppModel& tab)
    {
        EXPECT_TRUE(turnedUntil([&tab] {
            return tab.runningOperations() == 0 && !tab.left().isNavigating() && !tab.right().isNavigating();
        })) << "the tab's work did not end";
    }

    TempDir dir {programHome()}; // the home, fresh for each test
    TempDir settingsDir;
    UserDefaults defaults {settingsDir.file(QStringLiteral("Quondeck.json"))};
    AppSettings settings {defaults};
    std::unique_ptr<TabsModel> tabs;
    QStringList refusals;
};

} // namespace quon::test
