#pragma once

#include "app/filelist/FileTableActions.h"

#include <QPointer>
#include <QWidget>

namespace quon {

class AppModel;
class AppSettings;
class PanelModel;
class PanelView;
class TabsModel;

// The content of one window tab: its two file panels side by side, and the
// one place where a file list's keys and clicks are bound to the tab. Starts
// the tab the first time it is shown and keeps each side's last local folder.
class DualPanelView final : public QWidget {
    Q_OBJECT

public:
    DualPanelView(AppModel& model, TabsModel* tabs, bool isActive, AppSettings& settings, QWidget* parent = nullptr);

    AppModel& model() const { return m_model; }
    bool isActive() const { return m_isActive; }
    // Whether this is the selected tab's content.
    void setActive(bool active);
    PanelView& panel(bool left) const { return left ? *m_left : *m_right; }

    // The file list's action record of one panel.
    FileTableActions actions(PanelModel& panel, bool isLeft);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void followLocation(PanelModel& panel);

    AppModel& m_model;
    QPointer<TabsModel> m_tabs;
    AppSettings& m_settings;
    bool m_isActive;
    bool m_appeared = false;
    PanelView* m_left;
    PanelView* m_right;
};

} // namespace quon
