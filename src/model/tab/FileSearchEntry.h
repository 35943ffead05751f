#pragma once

#include "model/tab/FileSearchRequest.h"

#include "core/fs/VirtualPath.h"

#include <QObject>
#include <optional>

namespace quon {

class AppSettings;
class FailureAlert;
class PanelModel;
class TabPanels;

// The tab's way into Find Files: whether it can be offered, the sheet's
// request slot prefilled from the active panel, and the search the sheet's
// answer starts in that panel. Owned by the tab; lives on the main thread.
class FileSearchEntry final : public QObject {
    Q_OBJECT

public:
    FileSearchEntry(const TabPanels& tab, FailureAlert& alert, AppSettings& settings, QObject* parent);

    // A files tab can search, unless the keyboard is in a preview or the active
    // panel's preview covers the window: Find then searches the preview.
    bool findsFiles() const;
    // Opens the sheet: with the panel's folder and the last query, or with
    // the root and query of the results the panel shows.
    void requestFileSearch();
    // Searches `rootText` (relative to the active panel's place) in the active panel.
    void runFileSearch(const FileSearchQuery& query, const QString& rootText);
    // Shows the hits of `query` below `root` in `panel`, once its preview's edit is finished.
    static void searchIn(PanelModel& panel, const FileSearchQuery& query, const VirtualPath& root);

    const std::optional<FileSearchRequest>& request() const { return m_request; }
    void setRequest(const std::optional<FileSearchRequest>& request);

signals:
    void requestChanged();

private:
    // The place `rootText` names from the panel: its own place or results root
    // when the text is theirs, else the parsed text.
    static std::optional<VirtualPath> placeNamed(const PanelModel& panel, const QString& rootText);

    const TabPanels& m_tab;
    FailureAlert& m_alert;
    AppSettings& m_settings;
    std::optional<FileSearchRequest> m_request;
};

} // namespace quon
