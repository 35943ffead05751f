/*
 * Turns user requests on the active panel into file operations, questions or failure messages. A
 * request collects the actionable items, passes the refusal check, and then either starts at once
 * or is stored as a pending request that a confirm method later takes up. Only one deletion
 * question is kept at a time. Opening and dropping follow the same pattern, with filters that take
 * out paths needing a question or no work.
 */
#include "model/tab/AppModel.h"

#include "core/fs/BulkLister.h"
#include "core/fs/LocalFileSystem.h"
#include "core/fs/PathText.h"
#include "model/panel/PanelModel.h"
#include "model/settings/AppSettings.h"
#include "model/tab/ArchiveDeletion.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QSet>

namespace quon {

namespace {

bool anyInsideArchive(const QList<VirtualPath>& items)
{
    return std::any_of(items.begin(), items.end(), [](const VirtualPath& item) { return item.isInsideArchive(); });
}

} // namespace

std::shared_ptr<const LocalFileSystem> AppModel::localFileSystem(std::shared_ptr<FileOperator> engine) const
{
    return std::make_shared<const LocalFileSystem>(std::make_shared<BulkLister>(), std::move(engine));
}

// Returns the reason an action cannot run, or nothing when it can. Copying asks only that the
// other panel be writable, so copying out of an archive passes; moving needs both sides writable
// and no item inside an archive. Trash leaves the switch and is judged below it.
std::optional<QString> AppModel::refused(Action action) const
{
    const PanelModel& active = activePanel();
    const bool activeWritable = active.writableFileSystem() != nullptr;
    const bool otherWritable = otherPanel().writableFileSystem() != nullptr;
    const QList<VirtualPath> items = active.actionableLocations();
    switch (action) {
    case Action::copy:
        if (!otherWritable)
            //: A copy refused because the other panel shows the inside of an archive.
            return tr("Cannot copy into an archive.");
        return std::nullopt;
    case Action::move:
        if (!activeWritable || !otherWritable || anyInsideArchive(items))
            //: A move refused because an archive is involved.
            return tr("Move operations on archives are not supported yet.");
        return std::nullopt;
    case Action::trash:
        break;
    }
    if (!anyInsideArchive(items))
        //: A deletion refused because the panel shows the inside of an archive.
        return activeWritable ? std::nullopt : std::optional(tr("Cannot delete files inside archives."));
    // Items inside an archive are not refused outright; the archive deletion code decides about
    // them.
    return ArchiveDeletion::refused(items, active);
}

void AppModel::perform(Action action)
{
    const QList<VirtualPath> sources = activePanel().actionableLocations();
    if (sources.isEmpty())
        return;
    if (const std::optional<QString> refusal = refused(action)) {
        setFailure(refusal);
        return;
    }
    if (action == Action::trash) {
        const WritableHandle provider = activePanel().writableFileSystem();
        // There is no writable provider inside an archive, so the handle is tested before it is
        // asked about its trash.
        const bool permanent = anyInsideArchive(sources) || (provider && !provider->deletesToTrash());
        if (m_pendingOperation)
            return;
        // A permanent deletion is asked about even when confirmations are switched off; only a
        // move to the trash may skip the question.
        if (permanent || m_settings.confirmOperations())
            setPendingOperation(PendingOperation {Action::trash, sources, std::nullopt, permanent});
        else
            deleteItems(sources, false);
        return;
    }
    if (!m_settings.confirmOperations()) {
        transfer(action, sources, Resolution {otherPanel().location(), std::nullopt});
        return;
    }
    QList<FileEntry> entries = activePanel().actionableEntries();
    // The list is a copy, so shortening an entry such as "sub/a.txt" to "a.txt" changes the
    // request and not the panel.
    for (FileEntry& entry : entries)
        entry.name = PathText::lastComponent(entry.name);
    setTransferRequest(TransferRequest {
        QUuid::createUuid(), action, sources, entries, activePanel().location(), otherPanel().location()});
}

// Skips the trash and, unlike a plain trash request, asks whatever the confirmation setting says.
// An open question is left as it is.
void AppModel::deletePermanently()
{
    const QList<VirtualPath> sources = activePanel().actionableLocations();
    if (sources.isEmpty())
        return;
    if (const std::optional<QString> refusal = refused(Action::trash)) {
        setFailure(refusal);
        return;
    }
    if (m_pendingOperation)
        return;
    setPendingOperation(PendingOperation {Action::trash, sources, std::nullopt, true});
}

void AppModel::confirmPendingOperation()
{
    if (!m_pendingOperation)
        return;
    // Copied before the member is cleared, since clearing it destroys the stored sources. Clearing
    // first also means the deletion starts with no question open.
    const PendingOperation operation = *m_pendingOperation;
    setPendingOperation(std::nullopt);
    deleteItems(operation.sources, operation.permanent);
}

void AppModel::requestNewFolder()
{
    const PanelModel& active = activePanel();
    if (!active.writableFileSystem()) {
        //: New folder refused inside an archive.
        setFailure(tr("Cannot create folders inside archives."));
        return;
    }
    NewFolderRequest request;
    request.parent = active.location();
    // Names already in use are collected for places that are not local; for a local folder the set
    // stays empty.
    if (!active.location().isLocal()) {
        for (const FileEntry& entry : active.entries())
            request.taken.insert(entry.name);
    }
    setNewFolder(request);
}

void AppModel::openSelection()
{
    // The callback may run after a copy has finished, when the model could be gone.
    const QPointer<AppModel> self(this);
    //: Verb: opening remote or archived files, asked before copying them here
    withLocalFiles(activePanel().actionableLocations(), activePanel(), tr("Open"), [self](const QStringList& paths) {
        if (self)
            self->open(paths);
    });
}

// A configured editor that exists on disk receives all paths in one go, without a launch question.
// Otherwise the paths are split: of three paths where one counts as launching, two open at once
// and the third waits for confirmLaunch().
void AppModel::open(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    const QString editor = m_settings.editorApp().trimmed();
    if (!editor.isEmpty() && QFileInfo::exists(editor)) {
        launch(paths, editor);
        return;
    }
    QStringList safe;
    QStringList launching;
    for (const QString& path : paths)
        (LaunchRequest::launches(path) ? launching : safe).append(path);
    if (!safe.isEmpty())
        launch(safe, QString());
    if (!launching.isEmpty())
        setLaunchRequest(LaunchRequest {QUuid::createUuid(), launching});
}

void AppModel::confirmLaunch()
{
    if (!m_launchRequest)
        return;
    // Taken out before the request is cleared, because the list lives inside it.
    const QStringList paths = m_launchRequest->paths;
    setLaunchRequest(std::nullopt);
    launch(paths, QString());
}

void AppModel::launch(const QStringList& paths, const QString& editorApp)
{
    if (const std::optional<QString> failure = opener(paths, editorApp))
        setFailure(failure);
}

void AppModel::copyPaths()
{
    QStringList paths;
    for (const VirtualPath& item : activePanel().actionableLocations())
        paths.append(item.display());
    // With nothing to copy, the clipboard keeps its present content.
    if (paths.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(paths.join(u'\n'));
}

void AppModel::drop(const QStringList& paths, PanelModel& panel, bool copy)
{
    if (!panel.writableFileSystem()) {
        //: Files dropped onto the inside of an archive.
        setFailure(tr("Cannot drop into an archive."));
        return;
    }
    const VirtualPath destination = panel.location();
    QStringList kept = paths;
    // Dropping "/a/b.txt" on the folder "/a" would put it where it already is, so it is taken out.
    // The comparison is limited to local destinations, because an equal path on another host is a
    // different place.
    if (destination.isLocal())
        kept.removeIf([&](const QString& path) { return PathText::deletingLastComponent(path) == destination.real; });
    if (kept.isEmpty())
        return;
    transfer(copy ? Action::copy : Action::move, localPlaces(kept), Resolution {destination, std::nullopt});
}

void AppModel::drop(const QStringList& paths, int row, PanelModel& panel, bool copy)
{
    if (!panel.writableFileSystem() || row < 0 || row >= panel.entries().size()) {
        setFailure(tr("Cannot drop into an archive."));
        return;
    }
    const VirtualPath target = panel.location().entering(panel.entries().at(row).name, false);
    QStringList kept = paths;
    // Leaves out the target folder itself, which cannot go into itself, and items already in it:
    // for the target "/a/x", both "/a/x" and "/a/x/f" are dropped from the list.
    kept.removeIf([&](const QString& path) {
        return path == target.real || PathText::deletingLastComponent(path) == target.real;
    });
    if (kept.isEmpty())
        return;
    transfer(copy ? Action::copy : Action::move, localPlaces(kept), Resolution {target, std::nullopt});
}

QFuture<std::optional<FileEntry::Kind>> AppModel::kind(const VirtualPath& path)
{
    const WritableHandle provider = FileSystems::writable(path, localFileSystem(m_operations));
    // A place without a writable provider still gives a finished future, holding no kind, so
    // callers can wait on the result in one way.
    if (!provider)
        return QtFuture::makeReadyFuture(std::optional<FileEntry::Kind>());
    return provider->kind(path);
}

} // namespace quon
