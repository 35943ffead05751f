#include "model/tab/VolumeEjection.h"

#include "core/base/Outcome.h"
#include "core/fs/MountTable.h"
#include "core/fs/PathText.h"
#include "core/fs/Volumes.h"
#include "model/base/ErrorText.h"
#include "model/panel/MenuItems.h"
#include "model/panel/PanelModel.h"
#include "model/tab/TabServices.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>

namespace quon {

namespace {

// Gone: nothing at `volume` any more, or only the empty folder it was mounted
// on. A link to a volume that is still mounted leads to a mount point.
bool isGone(const QString& volume, const MountTable& mounts)
{
    const std::optional<QString> resolved = PathText::realPath(volume);
    return !resolved || !mounts.at(*resolved);
}

} // namespace

VolumeEjection::VolumeEjection(const TabPanels& tab, TabOperations& operations, FailureAlert& alert, QObject* parent)
    : QObject(parent), m_tab(tab), m_operations(operations), m_alert(alert)
{
}

QStringList VolumeEjection::ejectableVolumes(const PanelModel& panel, const MenuItems& items)
{
    if (!items.local)
        return {};
    // Search hits come from many folders.
    if (panel.search())
        return Volumes::ejectable(realPaths(MenuItems::places(panel, items.entries)));
    return Volumes::ejectableIn(panel.location().real, items.entries);
}

void VolumeEjection::eject(const QStringList& volumes)
{
    if (!volumes.isEmpty())
        run(volumes);
}

QCoro::Task<void> VolumeEjection::run(QStringList volumes)
{
    const TabOperations::Running running(m_operations);
    QStringList failures;
    for (const QString& volume : volumes) {
        const Outcome<void> outcome = co_await outcomeOf(Volumes::eject(volume));
        if (!outcome.succeeded())
            failures.append(
                u"\u201C" + PathText::lastComponent(volume) + u"\u201D: " + ErrorText::describe(outcome.failure));
    }
    for (PanelModel* panel : {&m_tab.left(), &m_tab.right()})
        update(*panel, volumes);
    if (!failures.isEmpty())
        //: Alert text; %1 is one line per volume: its name in quotation marks, a colon and the reason.
        m_alert.setFailure(tr("Could not eject %1").arg(failures.join(u'\n')));
}

void VolumeEjection::update(PanelModel& panel, const QStringList& volumes)
{
    const VirtualPath& location = panel.location();
    if (!location.isLocal())
        return;
    const QString& folder = location.real;
    const MountTable mounts = MountTable::current();
    for (const QString& volume : volumes) {
        if (folder == volume || folder.startsWith(volume + u'/')) {
            if (!isGone(volume, mounts))
                break;
            panel.navigate(VirtualPath(PathText::deletingLastComponent(volume)));
            return;
        }
    }
    for (const QString& volume : volumes) {
        if (PathText::deletingLastComponent(volume) == folder) {
            // Search results are pruned, not read anew: the hits elsewhere stay.
            panel.reload();
            return;
        }
    }
}

} // namespace quon
