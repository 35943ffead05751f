/*
 * Assembles the value a file table shows and pushes it whole through the bridge. Panel signals,
 * settings signals and the setters all end in `refresh`, which rebuilds the value from the current
 * state, so no setter has to know what it touches in the table. The static `value` covers what
 * panel and settings decide; the member one adds this object's actions and flags.
 */
#include "app/filelist/PanelFileTable.h"

#include "app/filelist/FileListTableView.h"
#include "app/filelist/FileTableBridge.h"
#include "app/panel/PanelModel.h"
#include "app/settings/AppSettings.h"

namespace quon {

// The bridge is built from `value()` while this object is still being initialised, so `m_bridge`
// has to stay the last member declared: the fields that `value()` reads are set before it.
PanelFileTable::PanelFileTable(
    PanelModel& panel, AppSettings& settings, PanelSide side, const FileTableActions& actions, QWidget* parent)
    : QObject(nullptr)
    , m_panel(&panel)
    , m_settings(settings)
    , m_side(side)
    , m_actions(actions)
    , m_bridge(new FileTableBridge(value(), parent))
{
    // The view owns this object from here on, so it is deleted with the view.
    setParent(m_bridge->view());
    connect(&panel, &PanelModel::changed, this, &PanelFileTable::refresh);
    for (auto signal : {&AppSettings::fontNameChanged, &AppSettings::fontSizeChanged,
             &AppSettings::hiddenColumnsChanged, &AppSettings::layoutsChanged})
        connect(&settings, signal, this, &PanelFileTable::refresh);
    refresh();
}

FileListTableView* PanelFileTable::view() const
{
    return m_bridge->view();
}

void PanelFileTable::setActions(const FileTableActions& actions)
{
    m_actions = actions;
    refresh();
}

void PanelFileTable::setActive(bool active)
{
    m_active = active;
    refresh();
}

void PanelFileTable::setPreviewFocused(bool focused)
{
    m_previewFocused = focused;
    refresh();
}

void PanelFileTable::setHidden(bool hidden)
{
    m_hidden = hidden;
    refresh();
}

FileTable PanelFileTable::value(const PanelModel& panel, const AppSettings& settings, PanelSide side)
{
    FileTable value;
    value.entries = panel.entries();
    value.revision = panel.revision();
    value.font = settings.listFont();
    value.shortSizes = settings.shortSizes();
    value.columnWidths = settings.layout(side).columnWidths;
    value.hiddenColumns = settings.hiddenColumns();
    // Reads `columns` and `hiddenColumns` of the same value, so it has to come after the hidden
    // columns are set.
    value.sortColumn = FileTableColumns::columnID(panel.sortKey(), value.columns, value.hiddenColumns);
    value.sortAscending = panel.sortAscending();
    value.cursor = panel.cursorRequest();
    // The two functions below stay in the table and read the panel live, so they hold it weakly:
    // once it is gone, nothing is marked and no size is known.
    const QPointer<const PanelModel> held(&panel);
    value.isMarked = [held](const QString& name) { return held && held->marked().contains(name); };
    value.directorySize = [held](const QString& name) -> std::optional<DirectorySizeState> {
        if (!held)
            return std::nullopt;
        const auto it = held->directorySizes().constFind(name);
        return it == held->directorySizes().constEnd() ? std::nullopt : std::optional(*it);
    };
    return value;
}

FileTable PanelFileTable::value() const
{
    // With the panel gone the table is empty, but it still carries the actions and flags.
    FileTable table = m_panel ? value(*m_panel, m_settings, m_side) : FileTable();
    table.actions = m_actions;
    table.isActive = m_active;
    table.previewFocused = m_previewFocused;
    table.hidden = m_hidden;
    AppSettings* settings = &m_settings;
    table.toggleColumn = [settings](const QString& id) { settings->toggleColumn(id); };
    return table;
}

void PanelFileTable::refresh()
{
    m_bridge->update(value());
}

} // namespace quon
