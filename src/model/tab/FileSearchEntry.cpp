#include "model/tab/FileSearchEntry.h"

#include "model/panel/PanelModel.h"
#include "model/settings/AppSettings.h"
#include "model/tab/TabServices.h"

#include <QPointer>

namespace quon {

FileSearchEntry::FileSearchEntry(const TabPanels& tab, FailureAlert& alert, AppSettings& settings, QObject* parent)
    : QObject(parent), m_tab(tab), m_alert(alert), m_settings(settings)
{
}

bool FileSearchEntry::findsFiles() const
{
    if (m_tab.mode() != AppMode::files || m_tab.left().preview().focused() || m_tab.right().preview().focused())
        return false;
    const PanelModel& active = m_tab.activePanel();
    return !(active.preview().visible() && active.preview().placement() == PreviewPlacement::window);
}

void FileSearchEntry::requestFileSearch()
{
    const PanelModel& panel = m_tab.activePanel();
    if (const std::optional<SearchResults>& results = panel.search())
        setRequest(FileSearchRequest {QUuid::createUuid(), results->root.display(), results->query});
    else
        setRequest(FileSearchRequest {QUuid::createUuid(), panel.path(), m_settings.lastFileSearch()});
}

std::optional<VirtualPath> FileSearchEntry::placeNamed(const PanelModel& panel, const QString& rootText)
{
    // Typed text never names a place inside an archive, but the text the sheet
    // was opened with may: it still means the place it was made from.
    const std::optional<SearchResults>& results = panel.search();
    if (results && rootText == results->root.display())
        return results->root;
    if (!results && rootText == panel.path())
        return panel.location();
    return VirtualPath::parse(rootText, panel.location());
}

void FileSearchEntry::runFileSearch(const FileSearchQuery& query, const QString& rootText)
{
    PanelModel& panel = m_tab.activePanel();
    const std::optional<VirtualPath> root = placeNamed(panel, rootText);
    if (!root) {
        //: Find Files was given a folder text that names no place; %1 is that text.
        m_alert.setFailure(tr("Not a folder to search in: %1").arg(rootText));
        return;
    }
    m_settings.setLastFileSearch(query);
    searchIn(panel, query, *root);
}

void FileSearchEntry::searchIn(PanelModel& panel, const FileSearchQuery& query, const VirtualPath& root)
{
    // The hits replace the listing: an edit in the preview is finished first, and
    // Cancel there keeps both the listing and the edit.
    const QPointer<PanelModel> searched(&panel);
    panel.preview().finishEditing([searched, query, root] {
        if (searched)
            searched->startSearch(query, root);
    });
}

void FileSearchEntry::setRequest(const std::optional<FileSearchRequest>& request)
{
    if (m_request == request)
        return;
    m_request = request;
    emit requestChanged();
}

} // namespace quon
