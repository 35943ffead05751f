#pragma once

#include "views/settingswindow/GeneralPane.h"
#include "views/settingswindow/SettingsTabBar.h"

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace quon {

class AppSettings;

// The settings window's content: the pane bar over the pane that the shared
// navigation names, built afresh each time it is shown. An id of no pane leaves
// the area empty with no button selected.
class PreferencesView final : public QWidget {
    Q_OBJECT

public:
    PreferencesView(AppSettings& settings, GeneralPane::Tabs tabs, QWidget* parent = nullptr);

    // The panes in bar order, those the program has.
    static QList<SettingsTabBar::Tab> panes();

    SettingsTabBar& bar() const { return *m_bar; }
    // The pane shown; none for an id of no pane.
    QWidget* pane() const { return m_pane; }

signals:
    // Another pane is shown.
    void paneChanged();

private:
    void showPane();

    AppSettings& m_settings;
    GeneralPane::Tabs m_tabs;
    SettingsTabBar* m_bar;
    QVBoxLayout* m_area;
    QPointer<QWidget> m_pane;
};

} // namespace quon
