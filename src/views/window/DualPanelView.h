#pragma once

#include "model/filelist/FileTableActions.h"
#include "views/git/GitBar.h"

#include <QPointer>
#include <QWidget>

class QStackedWidget;

namespace quon {

class AppModel;
class AppSettings;
class PanelModel;
class PanelView;
class PreviewPane;
class SQLModeView;
class TerminalPanesView;
class TabModals;

// The content of one window tab: its two file panels side by side, and the
// one place where a file list's keys and clicks are bound to the tab. Starts
// the tab the first time it is shown, keeps each side's last local folder and,
// while it is the selected tab's, shows the tab's sheets and alerts.
class DualPanelView final : public QWidget {
    Q_OBJECT

public:
    DualPanelView(AppModel& model, bool isActive, AppSettings& settings, QWidget* parent = nullptr);

    AppModel& model() const { return m_model; }
    bool isActive() const { return m_isActive; }
    // Whether this is the selected tab's content; only that one shows its tab's sheets.
    void setActive(bool active);
    TabModals& modals() const { return *m_modals; }
    PanelView& panel(bool left) const { return left ? *m_left : *m_right; }
    PreviewPane& preview(bool left) const { return left ? *m_leftPreview : *m_rightPreview; }
    // Whether a preview covers both panels now.
    bool showsWindowPreview() const;

    // The file list's action record of one panel.
    FileTableActions actions(PanelModel& panel, bool isLeft);
    GitBar::Actions git(PanelModel& panel);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void followLocation(PanelModel& panel);
    // The file panels, or the terminal panes of a terminal tab that has some.
    void showContent();
    // Puts each panel's preview where its placement says.
    void placePreviews();
    PreviewPane* makePreview(PanelModel& panel, bool isLeft);

    AppModel& m_model;
    AppSettings& m_settings;
    bool m_isActive;
    bool m_appeared = false;
    PanelView* m_left;
    PanelView* m_right;
    TabModals* m_modals;
    QStackedWidget* m_content;
    QStackedWidget* m_files; // the two panels, or a preview over both
    QWidget* m_windowHolder;
    PreviewPane* m_leftPreview;
    PreviewPane* m_rightPreview;
    QList<int> m_placed; // what placePreviews last did
    TerminalPanesView* m_terminals = nullptr;
    SQLModeView* m_sql = nullptr;
};

} // namespace quon
