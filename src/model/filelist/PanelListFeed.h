#pragma once

#include "model/filelist/FileTable.h"
#include "model/settings/PanelSide.h"

#include <QObject>
#include <QPointer>

namespace quon {

class AppSettings;
class PanelModel;

// Feeds a list view of one panel, the table or the thumbnail grid: makes the
// view's rows from the panel and the settings, with the owner's actions and the
// panel's standing in the tab, and hands them over whenever any of them changes.
class PanelListFeed : public QObject {
    Q_OBJECT

public:
    PanelListFeed(PanelModel& panel, AppSettings& settings, PanelSide side, const FileTableActions& actions);

    void setActions(const FileTableActions& actions);
    void setActive(bool active);
    void setHidden(bool hidden);

    // The rows as the panel, the settings and the owner have them now.
    FileTable rows() const;
    // The rows of a panel alone.
    static FileTable rows(const PanelModel& panel, const AppSettings& settings, PanelSide side);

protected:
    // Hands the current rows to the view.
    virtual void refresh() = 0;
    AppSettings& settings() const { return m_settings; }
    // Runs `refresh` on every change of the panel and of these settings.
    void follow(const QList<void (AppSettings::*)()>& changes);

private:
    QPointer<PanelModel> m_panel;
    AppSettings& m_settings;
    PanelSide m_side;
    FileTableActions m_actions;
    bool m_active = false;
    bool m_hidden = false;
};

} // namespace quon
