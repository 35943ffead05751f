#pragma once

#include "app/filelist/FileTable.h"
#include "app/settings/PanelSide.h"

#include <QObject>
#include <QPointer>

namespace quon {

class AppSettings;
class FileTableBridge;
class FileListTableView;
class PanelModel;

// Feeds one panel's file table: makes the table's value from the panel and the
// settings and hands it over whenever either changes.
class PanelFileTable final : public QObject {
    Q_OBJECT

public:
    PanelFileTable(PanelModel& panel, AppSettings& settings, PanelSide side, const FileTableActions& actions,
        QWidget* parent = nullptr);

    FileListTableView* view() const;
    void setActions(const FileTableActions& actions);
    void setActive(bool active);
    void setPreviewFocused(bool focused);
    void setHidden(bool hidden);

    // The table's value as the panel and the settings have it now.
    FileTable value() const;
    // The value of a panel, shared with the thumbnail grid's feed.
    static FileTable value(const PanelModel& panel, const AppSettings& settings, PanelSide side);

private:
    void refresh();

    QPointer<PanelModel> m_panel;
    AppSettings& m_settings;
    PanelSide m_side;
    FileTableActions m_actions;
    bool m_active = false;
    bool m_previewFocused = false;
    bool m_hidden = false;
    FileTableBridge* m_bridge;
};

} // namespace quon
