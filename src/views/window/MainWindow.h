#pragma once

#include <QMainWindow>

namespace quon {

class AppMenus;
class AppSettings;
class TabContainer;
class TabsModel;
class TabsModelList;

// The program's one window: its menus, the selected tab's content, its frame
// kept across runs. Closing it is quitting, with every check quitting makes.
class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    MainWindow(TabsModel& tabs, AppSettings& settings, QWidget* parent = nullptr);

    TabContainer& container() const { return *m_container; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Every tab's find bars and previews tell the menus when Find Next may have changed.
    void watchFind(TabsModel& tabs);

    TabsModelList* m_list;
    AppMenus* m_menus;
    TabContainer* m_container;
};

} // namespace quon
