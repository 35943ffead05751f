#pragma once

#include "model/panel/PanelModel.h"
#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"
#include "model/tab/AppModel.h"
#include "support/CoreApplication.h"
#include "support/PrintQString.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QStringList>
#include <gtest/gtest.h>

namespace quon::test {

// A tab over real temporary folders and the real engines, with its own
// settings file, home folder and trash. Opening files is recorded, not done.
class TabFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static TempDir state;
        static ScopedEnv env("QUON_STATE_DIR", state.path().toUtf8());
        coreApplication();
    }

    TabFixture() : m_defaults(m_settingsDir.file(QStringLiteral("Quondeck.json"))), settings(m_defaults) { }

    ~TabFixture() override { dispose(); }

    // Closes the tab and deletes it once its operations have ended.
    void dispose()
    {
        if (!m_tab)
            return;
        m_tab->closeTab();
        turnedUntil([this] { return m_tab->runningOperations() == 0; });
        delete m_tab;
        m_tab = nullptr;
    }

    AppModel& makeTab(const std::optional<TabState>& state)
    {
        dispose();
        m_tab = new AppModel(state, &settings);
        m_tab->opener = [this](const QStringList& paths, const QString& editor) {
            opened.append(paths);
            openedWith = editor;
            return std::optional<QString>();
        };
        m_tab->stateChanged = [this] { ++saves; };
        return *m_tab;
    }

    // A started tab whose panels list `left` and `right`.
    AppModel& tabOn(const QString& left, const QString& right)
    {
        TabState state;
        state.leftHome = left;
        state.rightHome = right;
        AppModel& tab = makeTab(state);
        tab.start();
        settle();
        return tab;
    }

    // Turns the event loop until no operation of the tab runs and no panel lists.
    void settle()
    {
        turnedUntil([this] {
            return m_tab->runningOperations() == 0 && !m_tab->left().isNavigating() && !m_tab->right().isNavigating();
        });
        QCoreApplication::processEvents();
    }

    static QStringList names(const PanelModel& panel)
    {
        QStringList result;
        for (const FileEntry& entry : panel.entries())
            result.append(entry.name);
        return result;
    }

    static QString cursorName(const PanelModel& panel)
    {
        const int row = panel.selectedIndex();
        return row >= 0 && row < panel.entries().size() ? panel.entries().at(row).name : QString();
    }

    static int rowOf(const PanelModel& panel, const QString& name) { return int(names(panel).indexOf(name)); }

    // Puts the cursor of `panel` on the row `name`.
    static void pick(PanelModel& panel, const QString& name)
    {
        const int row = rowOf(panel, name);
        ASSERT_GE(row, 0) << name.toStdString();
        panel.reportSelection(row, {row});
    }

    static void mark(PanelModel& panel, const QStringList& marked)
    {
        for (const QString& name : marked)
            panel.toggleMark(rowOf(panel, name));
    }

    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    AppModel& tab() { return *m_tab; }
    // Hands the tab to its own release(): the fixture no longer deletes it.
    QPointer<AppModel> releaseTab()
    {
        QPointer<AppModel> released(m_tab);
        m_tab = nullptr;
        released->release();
        return released;
    }

    TempDir dir;
    ScopedEnv home {"HOME", dir.path().toUtf8()};
    ScopedEnv dataHome {"XDG_DATA_HOME", dir.file(QStringLiteral(".local/share")).toUtf8()};

private:
    TempDir m_settingsDir;
    UserDefaults m_defaults;

protected:
    AppSettings settings;
    QStringList opened;
    QString openedWith;
    int saves = 0;

private:
    AppModel* m_tab = nullptr;
};

} // namespace quon::test
