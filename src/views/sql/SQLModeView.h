#pragma once

#include <QWidget>

namespace quon {

class AppModel;
class AppSettings;
class PaneSplit;
class SQLNavigatorView;
class SQLWorkspaceView;
class TabModals;

// What a tab shows in SQL mode: the navigator beside the workspace, with the
// divider's place kept under "split.sql".
class SQLModeView final : public QWidget {
    Q_OBJECT

public:
    SQLModeView(AppModel& tab, AppSettings& settings, QWidget* parent = nullptr);

    SQLNavigatorView* navigator() const { return m_navigator; }
    SQLWorkspaceView* workspace() const { return m_workspace; }
    PaneSplit* split() const { return m_split; }

    // The connection sheet and the SQL mode's alerts, among the tab's dialogs.
    static void installDialogs(TabModals& modals, AppModel& tab);

private:
    SQLNavigatorView* m_navigator;
    SQLWorkspaceView* m_workspace;
    PaneSplit* m_split;
};

} // namespace quon
