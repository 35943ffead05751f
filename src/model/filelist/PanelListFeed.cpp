/*
 * Gathers a panel, the settings and the owner's state into one table value for a view. The signals
 * connected by follow and the three setters all end in refresh, which a subclass implements and
 * which can take a new value from rows. The entries are part of that value, while marks, folder
 * sizes and git marks are looked up in the live panel by callbacks.
 */
#include "model/filelist/PanelListFeed.h"

#include "model/panel/PanelModel.h"
#include "model/settings/AppSettings.h"

namespace quon {

PanelListFeed::PanelListFeed(PanelModel& panel, AppSettings& settings, PanelSide side, const FileTableActions& actions)
    : m_panel(&panel), m_settings(settings), m_side(side), m_actions(actions)
{
}

// Each call adds its connections anew, so a second call with the same settings would refresh twice
// per change. Nothing is refreshed here, so the first value has to be handed over separately.
void PanelListFeed::follow(const QList<void (AppSettings::*)()>& changes)
{
    if (m_panel) {
        connect(m_panel, &PanelModel::changed, this, &PanelListFeed::refresh);
        // The list hands the keyboard over when the preview has it.
        connect(&m_panel->preview(), &PanelPreview::changed, this, [this](PanelPreview::Changes changes) {
            if (changes & PanelPreview::viewChanged)
                refresh();
        });
    }
    for (auto change : changes)
        connect(&m_settings, change, this, &PanelListFeed::refresh);
}

void PanelListFeed::setActions(const FileTableActions& actions)
{
    m_actions = actions;
    refresh();
}

void PanelListFeed::setActive(bool active)
{
    m_active = active;
    refresh();
}

void PanelListFeed::setHidden(bool hidden)
{
    m_hidden = hidden;
    refresh();
}

FileTable PanelListFeed::rows(const PanelModel& panel, const AppSettings& settings, PanelSide side)
{
    FileTable value;
    value.entries = panel.entries();
    value.revision = panel.revision();
    value.insertion = panel.insertion();
    value.font = settings.listFont();
    value.shortSizes = settings.shortSizes();
    value.columnWidths = settings.layout(side).columnWidths;
    value.hiddenColumns = settings.hiddenColumns();
    // Depends on the hidden columns, so it has to come after they are set.
    value.sortColumn = FileTableColumns::columnID(panel.sortKey(), value.columns, value.hiddenColumns);
    value.sortAscending = panel.sortAscending();
    value.cursor = panel.cursorRequest();
    value.previewFocused = panel.preview().focused();
    // The callbacks may be called after the panel is gone; they then report no mark and no size.
    const QPointer<const PanelModel> held(&panel);
    value.isMarked = [held](const QString& name) { return held && held->marked().contains(name); };
    value.directorySize = [held](const QString& name) -> std::optional<DirectorySizeState> {
        if (!held)
            return std::nullopt;
        const auto it = held->directorySizes().constFind(name);
        return it == held->directorySizes().constEnd() ? std::nullopt : std::optional(*it);
    };
    value.gitMark = [held](const QString& name) -> std::optional<GitMark> {
        if (!held)
            return std::nullopt;
        const auto it = held->gitMarks().constFind(name);
        return it == held->gitMarks().constEnd() ? std::nullopt : std::optional(*it);
    };
    return value;
}

FileTable PanelListFeed::rows() const
{
    FileTable table = m_panel ? rows(*m_panel, m_settings, m_side) : FileTable();
    table.actions = m_actions;
    table.isActive = m_active;
    table.hidden = m_hidden;
    // The callback holds the settings and not this feed, so a table may outlive the feed but not
    // the settings.
    AppSettings* settings = &m_settings;
    table.toggleColumn = [settings](const QString& id) { settings->toggleColumn(id); };
    return table;
}

} // namespace quon
