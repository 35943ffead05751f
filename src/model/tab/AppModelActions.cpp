/*
 * Carries out view commands for a pair of panels: zoom, preview modes, docking, rereading and
 * opening an archive through a local copy. Zoom and the full-window choice are kept in the
 * settings object, while the visible, raw, hex and docked flags belong to one panel's preview.
 * Each preview command sets the raw and hex flags before making the preview visible.
 */
#include "model/tab/AppModel.h"

#include "model/panel/PanelModel.h"
#include "model/settings/AppSettings.h"
#include "model/tab/CommandTable.h"
#include "model/tab/FileSearchEntry.h"
#include "model/tab/RemotePlaces.h"

#include <QPointer>
#include <algorithm>

namespace quon {

namespace {

constexpr qint64 thumbnailStep = 16;
constexpr qint64 smallestThumbnail = 48;
constexpr qint64 largestThumbnail = 320;
constexpr qint64 smallestFont = 8;
constexpr qint64 largestFont = 48;

} // namespace

// Panels without thumbnails treat the steps as font points. With thumbnails, 312 and one step up
// gives 328, which is clamped to 320; at 320 a further step changes nothing, so the setting is not
// written again.
void AppModel::zoomActivePanel(int steps)
{
    if (!activePanel().showsThumbnails()) {
        changeFontSize(steps);
        return;
    }
    const qint64 size
        = std::clamp(m_settings.thumbnailSize() + thumbnailStep * steps, smallestThumbnail, largestThumbnail);
    if (size != m_settings.thumbnailSize())
        m_settings.setThumbnailSize(size);
}

void AppModel::changeFontSize(int points)
{
    const qint64 size = std::clamp(m_settings.fontSize() + points, smallestFont, largestFont);
    if (size != m_settings.fontSize())
        m_settings.setFontSize(size);
}

void AppModel::togglePreview(PanelModel& panel)
{
    // Closes the preview only when it is rendered; a raw or hex one stays open and becomes
    // rendered.
    if (panel.preview().visible() && !panel.preview().raw()) {
        panel.preview().setVisible(false);
        return;
    }
    showPreview(panel);
}

void AppModel::toggleRawPreview(PanelModel& panel)
{
    // Hex mode also sets the raw flag, so this closes a hex preview instead of turning it into raw
    // text.
    if (panel.preview().visible() && panel.preview().raw()) {
        panel.preview().setVisible(false);
        return;
    }
    panel.preview().setRaw(true);
    panel.preview().setHex(false);
    panel.preview().setVisible(true);
}

void AppModel::showPreview(PanelModel& panel)
{
    panel.preview().setRaw(false);
    panel.preview().setHex(false);
    panel.preview().setVisible(true);
}

void AppModel::showHexPreview(PanelModel& panel)
{
    panel.preview().setRaw(true);
    panel.preview().setHex(true);
    panel.preview().setVisible(true);
}

void AppModel::toggleDockedPreview(PanelModel& panel)
{
    if (panel.preview().docked()) {
        panel.preview().setDocked(false);
        return;
    }
    // The opposite preview is undocked first, so the two are not docked together.
    opposite(panel).preview().setDocked(false);
    panel.preview().setVisible(true);
    panel.preview().setDocked(true);
    setActiveIsLeft(&panel == m_left);
}

void AppModel::toggleFullWindowPreview(PanelModel& panel)
{
    m_settings.setPreviewFullWindow(!m_settings.previewFullWindow());
    // The setting is common to both sides, so both previews have to be scheduled again.
    panel.preview().schedule();
    opposite(panel).preview().schedule();
}

void AppModel::syncOtherPanel()
{
    otherPanel().navigate(activePanel().location(), std::nullopt, false, false);
}

void AppModel::rereadActivePanel()
{
    PanelModel& panel = activePanel();
    // The results are held in a local copy, so the query and root stay usable while the new search
    // replaces what the panel shows.
    if (const std::optional<SearchResults> results = panel.search()) {
        FileSearchEntry::searchIn(panel, results->query, results->root);
        return;
    }
    panel.invalidateDirectorySizes();
    const int row = panel.selectedIndex();
    // The selection is carried over by name because row numbers can shift on rereading; a row
    // outside the list yields no name.
    const std::optional<QString> name
        = row >= 0 && row < panel.entries().size() ? std::optional(panel.entries().at(row).name) : std::nullopt;
    panel.navigate(panel.location(), name, !name, true);
}

void AppModel::enterArchiveCopy(const VirtualPath& archive, PanelModel& panel)
{
    // The copying can outlast the panel, hence the guarded pointer. One archive was asked for, so
    // its copy is the first path of the first group.
    const QPointer<PanelModel> target(&panel);
    //: Verb: opening an archive that lies on a host or inside another archive, asked before copying it here
    withLocalCopies(
        tr("Open the archive"), {copyGroup({archive}, panel)}, [target, archive](const QList<QStringList>& copies) {
            if (target && !copies.isEmpty() && !copies.first().isEmpty())
                target->enterArchiveCopy(copies.first().first(), archive);
        });
}

QList<AppCommand> AppModel::commands()
{
    return CommandTable::offered(*this, m_mode);
}

bool AppModel::runCommand(const QString& id)
{
    return AppCommand::runNamed(commands() + tabCommands(), id);
}

} // namespace quon
