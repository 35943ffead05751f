/*
 * Prepares the starting values of a file search and runs the search once they are filled in. A
 * request carries a folder text and a query; running one parses the folder, remembers the query in
 * the settings and starts the search in the active panel.
 */
#include "app/tab/FileSearchEntry.h"

#include "app/panel/PanelModel.h"
#include "app/settings/AppSettings.h"
#include "app/tab/AppModel.h"

namespace quon {

FileSearchEntry::FileSearchEntry(AppModel& tab) : QObject(&tab), m_tab(tab) { }

bool FileSearchEntry::findsFiles() const
{
    return m_tab.mode() == AppMode::files;
}

void FileSearchEntry::requestFileSearch()
{
    const PanelModel& panel = m_tab.activePanel();
    // A panel that already shows results offers their root and query again; any other offers its
    // own path and the last remembered query.
    if (const std::optional<SearchResults>& results = panel.search())
        setRequest(FileSearchRequest {QUuid::createUuid(), results->root.display(), results->query});
    else
        setRequest(FileSearchRequest {QUuid::createUuid(), panel.path(), m_tab.settings().lastFileSearch()});
}

void FileSearchEntry::runFileSearch(const FileSearchQuery& query, const QString& rootText)
{
    PanelModel& panel = m_tab.activePanel();
    const std::optional<VirtualPath> root = VirtualPath::parse(rootText, panel.location());
    if (!root) {
        //: Find Files was given a folder text that names no place; %1 is that text.
        m_tab.setFailure(tr("Not a folder to search in: %1").arg(rootText));
        return;
    }
    // Saved only after the folder has parsed, so a bad folder text leaves the remembered query as
    // it was.
    m_tab.settings().setLastFileSearch(query);
    panel.startSearch(query, *root);
}

void FileSearchEntry::setRequest(const std::optional<FileSearchRequest>& request)
{
    if (m_request == request)
        return;
    m_request = request;
    emit requestChanged();
}

} // namespace quon
