#pragma once

#include "app/filelist/FileTableActions.h"
#include "app/settings/PanelSide.h"

#include <QPointer>
#include <QWidget>

namespace quon {

class ActivityBanner;
class AppSettings;
class ListBorder;
class PanelFileTable;
class PanelModel;
class PathHeader;
class StatusLine;

// One file panel's column: the path bar, the file list with its busy banner,
// and the status line. It changes nothing itself: the list reports every key
// and click through its actions, and a click anywhere else says `tapped`.
class PanelView final : public QWidget {
    Q_OBJECT

public:
    PanelView(PanelModel& model, PanelSide side, const FileTableActions& actions, AppSettings& settings,
        QWidget* parent = nullptr);

    void setActive(bool active);
    bool isActive() const { return m_active; }

    PathHeader& header() const { return *m_header; }
    StatusLine& statusLine() const { return *m_status; }
    ActivityBanner& banner() const { return *m_banner; }
    PanelFileTable& table() const { return *m_table; }

signals:
    void tapped();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void refresh();

    QPointer<PanelModel> m_model;
    bool m_active = false;
    PathHeader* m_header;
    PanelFileTable* m_table;
    ListBorder* m_border;
    ActivityBanner* m_banner;
    StatusLine* m_status;
};

} // namespace quon
