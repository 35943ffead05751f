#pragma once

#include "model/filelist/FileTableActions.h"
#include "model/settings/PanelSide.h"
#include "views/git/GitBar.h"

#include <QPointer>
#include <QWidget>

class QStackedWidget;

namespace quon {

class ActivityBanner;
class AppSettings;
class ListBorder;
class PanelFileTable;
class PanelModel;
class PanelThumbnailGrid;
class PaneSplit;
class PathHeader;
class PreviewPane;
class StatusLine;
class ThumbnailSizeBar;

// One file panel's column: the path bar, the git bar, the notice of a filtered list, the
// file table or the thumbnail grid with its busy banner, the foot bar, the
// link target, the thumbnail size and the status line. It changes nothing
// itself: the list reports every key and click through its actions, and a
// click anywhere else says `tapped`.
class PanelView final : public QWidget {
    Q_OBJECT

public:
    PanelView(PanelModel& model, PanelSide side, const FileTableActions& actions, AppSettings& settings,
        const GitBar::Actions& git = {}, QWidget* parent = nullptr);

    void setActive(bool active);
    bool isActive() const { return m_active; }

    PathHeader& header() const { return *m_header; }
    GitBar& gitBar() const { return *m_gitBar; }
    StatusLine& statusLine() const { return *m_status; }
    ActivityBanner& banner() const { return *m_banner; }
    PanelFileTable& table() const { return *m_table; }
    PanelThumbnailGrid& grid() const { return *m_grid; }
    // The list in use: the thumbnail grid while the panel shows thumbnails, else the table.
    QWidget* list() const;

    // A preview under the list, in a split the user sizes; none closes the split.
    void setPreview(PreviewPane* pane);
    // A preview over the whole column, in place of this panel; none shows the panel again.
    void setDocked(PreviewPane* pane);
    PaneSplit& previewSplit() const { return *m_split; }

signals:
    void tapped();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void refresh();
    void showSearchTitle();
    void showList();
    static void hold(QWidget* holder, PreviewPane* pane);

    QPointer<PanelModel> m_model;
    bool m_active = false;
    PathHeader* m_header;
    GitBar* m_gitBar;
    PanelFileTable* m_table;
    PanelThumbnailGrid* m_grid;
    QStackedWidget* m_lists;
    ListBorder* m_border;
    QStackedWidget* m_column; // the panel itself, or a docked preview
    PaneSplit* m_split;
    QWidget* m_previewHolder;
    QWidget* m_dockHolder;
    ActivityBanner* m_banner;
    ThumbnailSizeBar* m_sizeBar;
    StatusLine* m_status;
};

} // namespace quon
