/*
 * Turns a panel's actionable items into a request held in one slot, and a confirmed request into a
 * running compression. Confirming empties the slot, stores the options and registers an operation
 * before the coroutine starts. The coroutine then waits for the archive, books its size, reveals
 * it and finishes the operation.
 */
#include "model/tab/RarRequests.h"

#include "core/base/Outcome.h"
#include "core/fs/DirectorySizeCache.h"
#include "core/fs/PathText.h"
#include "core/ops/OperationControl.h"
#include "model/base/ErrorText.h"
#include "model/ops/OperationCenter.h"
#include "model/ops/RunningOperation.h"
#include "model/panel/PanelModel.h"
#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"
#include "model/tab/NewItemReveal.h"
#include "model/tab/TabServices.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QDateTime>

namespace quon {

namespace {

QString realFolder(const PanelModel& panel)
{
    const QString& folder = panel.location().real;
    // A folder that cannot be resolved is used as the panel has it.
    return PathText::realPath(folder).value_or(folder);
}

} // namespace

RarRequests::RarRequests(
    TabPanels& tab, TabOperations& operations, FailureAlert& alert, AppSettings& settings, QObject* parent)
    : QObject(parent), m_tab(tab), m_operations(operations), m_alert(alert), m_settings(settings)
{
}

std::optional<QString> RarRequests::tool() const
{
    return RarArchiver::locate(m_settings.rarBinary());
}

void RarRequests::setRequest(const std::optional<RarRequest>& request)
{
    // Requests are compared by id alone: both empty or both with the same id means no change and
    // no signal. New contents under an old id would therefore be ignored, which is why
    // requestRar() creates a fresh id.
    if (request.has_value() == m_request.has_value() && (!request || request->id == m_request->id))
        return;
    m_request = request;
    emit requestChanged();
}

void RarRequests::requestRar(PanelModel& panel)
{
    const std::optional<QString> binary = tool();
    if (!binary) {
        //: %1 is the preferences file; “rarBinary” is the name of the setting in it and stays as it is.
        m_alert.setFailure(tr("rar was not found. Install RARLAB's rar command-line tool, or, with Quondeck closed, "
                              "set its path as “rarBinary” in %1.")
                               .arg(UserDefaults::standardPath()));
        return;
    }
    const QStringList paths = panel.actionablePaths();
    if (paths.isEmpty() || !panel.location().isLocal())
        return;
    const PanelModel& other = m_tab.opposite(panel);
    RarRequest request;
    request.id = QUuid::createUuid();
    request.binary = *binary;
    request.paths = paths;
    request.entries = panel.actionableEntries();
    // The archive is headed for the opposite panel's folder when that is local. With the opposite
    // panel on a host and this one in /home/ann/docs, it goes to the real path of /home/ann/docs
    // instead.
    request.directory = other.location().isLocal() ? realFolder(other) : realFolder(panel);
    request.name = RarArchiver::archiveName(paths, QDateTime::currentDateTime());
    request.options = m_settings.rarOptions();
    setRequest(request);
}

void RarRequests::confirmRar(RarRequest request, const QString& archive, const RarArchiver::Options& options)
{
    setRequest(std::nullopt);
    m_settings.setRarOptions(options);
    const std::shared_ptr<RunningOperation> operation
        = m_operations.registerOperation(/*: Operation title; %1 is the new archive's name. */ tr("Compressing to %1")
                                             .arg(PathText::lastComponent(archive)),
            archive, {});
    run(request, archive, options, operation);
}

QCoro::Task<void> RarRequests::run(
    RarRequest request, QString archive, RarArchiver::Options options, std::shared_ptr<RunningOperation> operation)
{
    // Stays alive across the co_awaits until the coroutine ends, on the failure path as well.
    const TabOperations::Running running(m_operations);
    QFuture<QString> work;
    {
        // Closed before the first co_await, so the scope is not held while the coroutine is
        // suspended and other code runs on this thread.
        const OperationControl::Scope scope(operation->control());
        work = RarArchiver(request.binary).compress(request.paths, archive, options);
    }
    auto settling = outcomeOf(work);
    const Outcome<QString> done = co_await settling;
    if (!done.succeeded()) {
        // A stopped run ends without an alert, but its operation is finished all the same.
        if (!isCancellation(done.failure))
            m_alert.setFailure(ErrorText::describe(done.failure));
        OperationCenter::shared().finish(operation);
        co_return;
    }
    DirectorySizeCache& sizes = DirectorySizeCache::shared();
    // The footprint has to be measured before it can be booked, and the operation stays open until
    // the booking and the reveal are done.
    auto weighing = sizes.footprint(archive);
    const ItemFootprint footprint = co_await weighing;
    auto booking = sizes.added(footprint, archive);
    co_await booking;
    revealNewItem(m_tab, archive);
    OperationCenter::shared().finish(operation);
}

} // namespace quon
