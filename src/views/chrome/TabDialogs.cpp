/*
 * Describes each dialog of a tab as two closures over its model: one reads a slot and returns an
 * identity or nothing, the other builds the dialog from that slot and wires its answers back. The
 * presenter calls the builder only right after the first closure gave an identity, which is why
 * builders dereference slots without a test. The model's change signals lead the presenter to read
 * the slots again. The closures hold the tab by reference, so the model must outlive the
 * presenter's use of them.
 */
#include "views/chrome/TabDialogs.h"

#include "core/base/ByteSize.h"
#include "model/tab/AppModel.h"
#include "model/tab/FileSearchEntry.h"
#include "model/tab/RarRequests.h"
#include "model/tab/TabGit.h"
#include "views/chrome/CommandSheets.h"
#include "views/chrome/TabAlerts.h"
#include "views/chrome/TabModals.h"
#include "views/git/GitCommitSheet.h"
#include "views/ops/OverwriteSheet.h"
#include "views/ops/PermanentDeleteSheet.h"
#include "views/ops/TransferSheet.h"
#include "views/rar/RarSheet.h"
#include "views/search/FileSearchSheet.h"

#include <QMessageBox>
#include <QPointer>

namespace quon {

namespace {

// What a pending operation asks, as text: it carries no identifier.
QString identity(const PendingOperation& operation)
{
    // Two operations with the same title, message and items give the same text, so swapping one
    // for its equal leaves the open dialog in place, while a changed item list replaces it.
    return operation.title() + u'\n' + operation.message() + u'\n' + operation.items().join(u'\n');
}

// The identity of a request slot: its request's identifier.
template<typename Request> std::optional<QString> idOf(const std::optional<Request>& request)
{
    // An empty slot gives no identity, which the presenter takes as nothing to ask. A repeated
    // request with a new identifier counts as a new question even when its contents are the same.
    return request ? std::optional<QString>(request->id.toString()) : std::nullopt;
}

void addAlerts(TabModals& modals, AppModel& tab)
{
    // The failure text serves as its own identity: setting the same text again while the alert is
    // open does not replace the alert.
    modals.add({
        [&tab] { return tab.failure(); },
        [&tab](QWidget* parent) -> QDialog* {
            QMessageBox* alert = TabAlerts::failure(tab.failure().value_or(QString()), parent);
            // `finished` comes for acceptance and rejection alike, so the slot is cleared however
            // the alert is closed. With the tab as context object the connection ends when the tab
            // is destroyed.
            QObject::connect(alert, &QDialog::finished, &tab, [&tab] { tab.setFailure(std::nullopt); });
            return alert;
        },
    });
    modals.add({
        [&tab]() -> std::optional<QString> {
            const auto& operation = tab.pendingOperation();
            // This kind and the next share one slot and split it by `permanent`, so a pending
            // operation raises exactly one of the two dialogs.
            if (!operation || operation->permanent)
                return std::nullopt;
            return identity(*operation);
        },
        [&tab](QWidget* parent) {
            // Confirming passes no operation along, so it relies on the slot still holding what
            // the dialog shows. The presenter keeps to that by withdrawing the dialog when the
            // identity changes.
            return TabAlerts::answered(
                TabAlerts::confirmation(*tab.pendingOperation(), parent), tab,
                [&tab] { tab.confirmPendingOperation(); }, [&tab] { tab.setPendingOperation(std::nullopt); });
        },
    });
    modals.add({
        [&tab]() -> std::optional<QString> {
            const auto& operation = tab.pendingOperation();
            if (!operation || !operation->permanent)
                return std::nullopt;
            return identity(*operation);
        },
        [&tab](QWidget* parent) -> QDialog* {
            auto* sheet = new PermanentDeleteSheet(*tab.pendingOperation(), parent);
            QObject::connect(sheet, &PermanentDeleteSheet::confirmed, &tab, [&tab] { tab.confirmPendingOperation(); });
            QObject::connect(
                sheet, &PermanentDeleteSheet::cancelled, &tab, [&tab] { tab.setPendingOperation(std::nullopt); });
            return sheet;
        },
    });
    modals.add({
        [&tab] { return idOf(tab.localCopyRequest()); },
        [&tab](QWidget* parent) {
            // The reference points into the slot and is used only while the dialog is built; the
            // answers below go through the tab instead, since by then the slot may have changed.
            const LocalCopyRequest& request = *tab.localCopyRequest();
            const QString message = request.message([](qint64 bytes) { return ByteSize::shortText(bytes); });
            return TabAlerts::answered(
                TabAlerts::localCopy(request.verb, message, parent), tab, [&tab] { tab.confirmLocalCopies(); },
                [&tab] { tab.setLocalCopyRequest(std::nullopt); });
        },
    });
    modals.add({
        [&tab] { return idOf(tab.launchRequest()); },
        [&tab](QWidget* parent) {
            const LaunchRequest& request = *tab.launchRequest();
            return TabAlerts::answered(
                TabAlerts::question(request.title(), request.message(), request.verb(), false, parent), tab,
                [&tab] { tab.confirmLaunch(); }, [&tab] { tab.setLaunchRequest(std::nullopt); });
        },
    });
}

void addSheets(TabModals& modals, AppModel& tab)
{
    modals.add({
        [&tab] { return idOf(tab.git().gitCommit()); },
        [&tab](QWidget* parent) -> QDialog* {
            auto* sheet = new GitCommitSheet(*tab.git().gitCommit(), parent);
            QObject::connect(sheet, &GitCommitSheet::committed, &tab,
                [&tab](const QList<GitChange>& changes, const QString& message, bool push) {
                    tab.git().commit(changes, message, push);
                });
            // Only a rejection drops the request here. A commit hands over the chosen changes and
            // leaves the slot to `commit`.
            QObject::connect(sheet, &QDialog::rejected, &tab, [&tab] { tab.git().setGitCommit(std::nullopt); });
            return sheet;
        },
    });
    modals.add({
        [&tab] { return idOf(tab.transferRequest()); },
        [&tab](QWidget* parent) -> QDialog* {
            // The sheet keeps the lookup function and belongs to the window, so it may outlast the
            // model; the guarded pointer turns null in that case.
            const QPointer<AppModel> model(&tab);
            auto* sheet = new TransferSheet(
                *tab.transferRequest(),
                [model](const VirtualPath& path) {
                    // Without a model the sheet still gets a finished future, holding no kind, so
                    // it never waits for a result that cannot come.
                    return model ? model->kind(path) : QtFuture::makeReadyFuture(std::optional<FileEntry::Kind>());
                },
                parent);
            QObject::connect(sheet, &TransferSheet::confirmed, &tab, [&tab](const TransferDestination::Resolution& to) {
                // Must be a copy: clearing the slot on the next line destroys the request it
                // holds, and a reference would dangle.
                const TransferRequest request = *tab.transferRequest();
                // Cleared before the transfer starts, so that a request raised during `transfer`
                // would not be wiped afterwards.
                tab.setTransferRequest(std::nullopt);
                tab.transfer(request.action, request.sources, to);
            });
            QObject::connect(sheet, &QDialog::rejected, &tab, [&tab] { tab.setTransferRequest(std::nullopt); });
            return sheet;
        },
    });
    modals.add({
        [&tab] { return idOf(tab.fileSearch().request()); },
        [&tab](QWidget* parent) -> QDialog* {
            FileSearchEntry& entry = tab.fileSearch();
            auto* sheet = new FileSearchSheet(
                *entry.request(),
                [&entry](const FileSearchQuery& query, const QString& root) { entry.runFileSearch(query, root); },
                parent);
            // Searching goes through the callback above, so closing needs no distinction: accepted
            // or rejected, the request is done with.
            QObject::connect(sheet, &QDialog::finished, &entry, [&entry] { entry.setRequest(std::nullopt); });
            return sheet;
        },
    });
    modals.add({
        [&tab] { return idOf(tab.rar().request()); },
        [&tab](QWidget* parent) -> QDialog* {
            // Copied into the callback below, so the archive is made for the request the sheet was
            // opened with, whatever the slot holds by then.
            const RarRequest request = *tab.rar().request();
            const QPointer<AppModel> model(&tab);
            auto* sheet = new RarSheet(
                request,
                [model, request](const QString& archive, const RarArchiver::Options& options) {
                    if (model)
                        model->rar().confirmRar(request, archive, options);
                },
                parent);
            QObject::connect(sheet, &QDialog::rejected, &tab, [&tab] { tab.rar().setRequest(std::nullopt); });
            return sheet;
        },
    });
    // Only the head of the queue is offered. With questions A and B waiting the identity is A's;
    // once B is the head the identity differs and B's sheet is due.
    modals.add({
        [&tab]() -> std::optional<QString> {
            const auto& questions = tab.overwriteQueue().questions();
            return questions.isEmpty() ? std::nullopt : std::optional<QString>(questions.first().id.toString());
        },
        [&tab](QWidget* parent) -> QDialog* {
            // A copy, because the queue may change while the sheet is open; the answer names this
            // question rather than whichever is first at that time.
            const OverwriteQuestion question = tab.overwriteQueue().questions().first();
            auto* sheet = new OverwriteSheet(question, parent);
            QObject::connect(sheet, &OverwriteSheet::answered, &tab,
                [&tab, question](OverwriteAnswer answer) { tab.overwriteQueue().answer(question, answer); });
            return sheet;
        },
    });
}

} // namespace

namespace TabDialogs {

// The order of the `add` calls is the priority: when a failure and a transfer request wait
// together, the alert comes first and the sheet follows once the failure is cleared.
void install(TabModals& modals, AppModel& tab)
{
    addAlerts(modals, tab);
    addSheets(modals, tab);
    CommandSheets::install(modals, tab);
    // A slot whose signal is not connected would be noticed only when something else triggers a
    // look, so a new kind of dialog needs its change signal here too.
    for (auto changed :
        {&AppModel::failureChanged, &AppModel::pendingOperationChanged, &AppModel::localCopyRequestChanged,
            &AppModel::launchRequestChanged, &AppModel::transferRequestChanged, &AppModel::newFolderChanged})
        QObject::connect(&tab, changed, &modals, &TabModals::reconsider);
    QObject::connect(&tab.git(), &TabGit::gitCommitChanged, &modals, &TabModals::reconsider);
    QObject::connect(&tab.fileSearch(), &FileSearchEntry::requestChanged, &modals, &TabModals::reconsider);
    QObject::connect(&tab.overwriteQueue(), &OverwriteQueue::questionsChanged, &modals, &TabModals::reconsider);
    QObject::connect(&tab.rar(), &RarRequests::requestChanged, &modals, &TabModals::reconsider);
}

} // namespace TabDialogs

} // namespace quon
