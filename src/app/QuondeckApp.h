#pragma once

#include <QObject>
#include <memory>

namespace quon {

class MainWindow;
class TabsModel;

// The running program: carries the settings of a former name over, makes the
// tabs of the last run, clears what earlier runs left in the temporary folder
// and shows the main window. One per process, over the standard settings.
class QuondeckApp final : public QObject {
    Q_OBJECT

public:
    QuondeckApp();
    ~QuondeckApp() override;

    TabsModel& tabs() const { return *m_tabs; }
    MainWindow& window() const { return *m_window; }

private:
    TabsModel* m_tabs;
    std::unique_ptr<MainWindow> m_window;
};

} // namespace quon
