#include "model/tab/QuickAccessPlaces.h"

#include "core/base/Deliver.h"
#include "model/panel/PanelModel.h"
#include "model/tab/TabServices.h"

#include <QPointer>

namespace quon {

namespace {

// Menus of this many places and more fold them into a submenu.
constexpr qsizetype placesInSubmenu = 4;

} // namespace

QuickAccessPlaces::QuickAccessPlaces(TabPanels& tab, Probe kind, QObject* parent)
    : QObject(parent), m_tab(tab), m_kind(std::move(kind))
{
}

QList<ContextMenuEntry> QuickAccessPlaces::entries(PanelModel& panel, const QList<QuickAccess>& places)
{
    const QPointer<QuickAccessPlaces> self(this);
    const QPointer<PanelModel> target(&panel);
    QList<ContextMenuEntry> entries;
    for (const QuickAccess& place : places) {
        const std::optional<VirtualPath> path = VirtualPath::parse(place.path, std::nullopt);
        entries.append(ContextMenuEntry::item(place.name, path.has_value(), [self, target, path] {
            if (self && target && path)
                self->go(*path, *target);
        }));
    }
    if (!places.isEmpty())
        entries.append(ContextMenuEntry::separator());
    //: Path bar menu item: adds the folder the panel shows to the Quick Access places.
    entries.append(ContextMenuEntry::item(tr("Add Quick Access…"), true, [self, target] {
        if (self && target)
            self->request(*target, target->path());
    }));
    if (places.size() >= placesInSubmenu)
        //: Title of the path bar's submenu of the user's favourite places.
        return {ContextMenuEntry::submenu(tr("Quick Access"), entries)};
    return entries;
}

void QuickAccessPlaces::go(const VirtualPath& to, PanelModel& panel)
{
    m_tab.setActiveIsLeft(&panel == &m_tab.left());
    const QPointer<PanelModel> target(&panel);
    deliver(m_kind(to), this, [target, to](QFuture<std::optional<FileEntry::Kind>> asked) {
        if (!target)
            return;
        std::optional<FileEntry::Kind> kind;
        try {
            kind = asked.result();
        } catch (...) {
            // Not knowing what is there, the panel goes to the place itself and says what it finds.
        }
        if (!kind || *kind == FileEntry::Kind::directory)
            target->navigate(to, std::nullopt, false, false);
        else
            target->navigate(to.parent(), to.leaf(), false, false);
    });
}

void QuickAccessPlaces::requestFor(PanelModel& panel)
{
    const QList<VirtualPath> items = panel.actionableLocations();
    if (items.isEmpty() || items.first().isInsideArchive())
        return;
    request(panel, items.first().display());
}

void QuickAccessPlaces::request(PanelModel& panel, const QString& path)
{
    m_tab.setActiveIsLeft(&panel == &m_tab.left());
    setRequest(QuickAccessRequest {QUuid::createUuid(), path});
}

void QuickAccessPlaces::setRequest(const std::optional<QuickAccessRequest>& request)
{
    if (m_request == request)
        return;
    m_request = request;
    emit requestChanged();
}

} // namespace quon
