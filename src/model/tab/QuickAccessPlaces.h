#pragma once

#include "core/fs/FileEntry.h"
#include "core/fs/VirtualPath.h"
#include "model/commands/ContextMenuEntry.h"
#include "model/settings/QuickAccess.h"

#include <QFuture>
#include <QObject>
#include <QUuid>
#include <functional>
#include <optional>

namespace quon {

class PanelModel;
class TabPanels;

// A pending request to add a place; each request is new, even for the same path.
struct QuickAccessRequest {
    QUuid id = QUuid::createUuid();
    QString path; // the display path of the place to add

    bool operator==(const QuickAccessRequest&) const = default;
};

// What a tab does with the user's Quick Access places: the menu entries that
// offer them, going to one in a panel, and the request that opens the sheet
// to add one. Owned by the tab; main thread only.
class QuickAccessPlaces final : public QObject {
    Q_OBJECT

public:
    // What is at a place, asked before going there.
    using Probe = std::function<QFuture<std::optional<FileEntry::Kind>>(const VirtualPath& place)>;

    QuickAccessPlaces(TabPanels& tab, Probe kind, QObject* parent);

    // One item per place (disabled when its path does not parse), then "Add
    // Quick Access…" for the folder `panel` shows; from four places on, all of
    // it inside one "Quick Access" submenu.
    QList<ContextMenuEntry> entries(PanelModel& panel, const QList<QuickAccess>& places);
    // Makes the panel active and shows the place there: a folder, or what does
    // not exist (the panel then reports it), itself; anything else in its
    // folder with the cursor on it.
    void go(const VirtualPath& to, PanelModel& panel);
    // Asks to add the first item the panel's actions apply to; nothing for
    // none, or for one inside an archive.
    void requestFor(PanelModel& panel);

    const std::optional<QuickAccessRequest>& request() const { return m_request; }
    void setRequest(const std::optional<QuickAccessRequest>& request);

signals:
    void requestChanged();

private:
    void request(PanelModel& panel, const QString& path);

    TabPanels& m_tab;
    const Probe m_kind;
    std::optional<QuickAccessRequest> m_request;
};

} // namespace quon
