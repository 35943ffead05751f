#include "model/tab/ArchiveDeletion.h"

#include "core/archive/ArchiveCache.h"
#include "core/archive/ArchiveEditor.h"
#include "core/base/Outcome.h"
#include "core/tools/ToolRun.h"
#include "model/base/ErrorText.h"
#include "model/ops/OperationCenter.h"
#include "model/panel/PanelModel.h"
#include "model/settings/AppSettings.h"
#include "model/tab/TabServices.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QSet>

namespace quon {

ArchiveDeletion::ArchiveDeletion(
    TabOperations& operations, FailureAlert& alert, const AppSettings& settings, QObject* parent)
    : QObject(parent), m_operations(operations), m_alert(alert), m_settings(settings)
{
}

std::optional<QString> ArchiveDeletion::refused(const QList<VirtualPath>& items, const PanelModel& panel)
{
    QSet<QString> archives;
    for (const VirtualPath& item : items)
        archives.insert(item.isInsideArchive() ? item.real : QString());
    if (archives.size() > 1 || archives.contains(QString()))
        //: A deletion refused because the items lie in several archives, or some in none.
        return tr("Delete inside one archive at a time.");
    // A local copy of a remote or nested archive: its edit would be lost with the copy.
    const auto origin = panel.archiveOrigins().constFind(items.first().real);
    if (origin != panel.archiveOrigins().cend())
        //: %1 is where the archive shown from a local copy came from.
        return tr("Cannot delete inside a copy: the change would not reach %1.").arg(origin->display());
    return std::nullopt;
}

void ArchiveDeletion::deleteInArchive(const QList<VirtualPath>& sources)
{
    if (sources.isEmpty() || !sources.first().isInsideArchive())
        return;
    const QString title = sources.size() == 1
        //: Operation title; %1 is the entry's name.
        ? tr("Deleting %1").arg(sources.first().leaf())
        //: Operation title; %1 is the number of entries.
        : tr("Deleting %1 items").arg(sources.size());
    std::shared_ptr<RunningOperation> operation = m_operations.registerOperation(title, QString(), {});
    m_operations.unmarkEverywhere(sources);
    run(sources, std::move(operation));
}

QCoro::Task<void> ArchiveDeletion::run(QList<VirtualPath> sources, std::shared_ptr<RunningOperation> operation)
{
    const TabOperations::Running running(m_operations);
    const QString archive = sources.first().real;
    QStringList inner;
    for (const VirtualPath& source : sources) {
        if (source.inside)
            inner.append(*source.inside);
    }
    const QString configured = m_settings.rarBinary();
    auto work = outcomeOf(ToolRun::inBackground([inner, archive, configured] {
        ArchiveEditor::deleteEntries(inner, archive, configured);
        return true;
    }));
    const Outcome<bool> done = co_await work;
    if (!done.succeeded())
        m_alert.setFailure(ErrorText::describe(done.failure));
    // Listed anew whatever happened: a failed rar run may have deleted some.
    auto forgetting = ArchiveCache::shared().forget(archive);
    co_await forgetting;
    auto refreshing = m_operations.refreshPanels(done.succeeded() ? sources : QList<VirtualPath>(), {}, {}, {});
    co_await refreshing;
    OperationCenter::shared().finish(operation);
}

} // namespace quon
