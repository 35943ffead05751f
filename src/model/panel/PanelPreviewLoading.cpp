/*
 * Follows the panel's cursor and puts the file under it on show. schedule() checks the row and
 * starts a timer, load() fetches a copy if the file isn't local and recalls its remembered
 * options, and show() or empty() sets the state. Each new start raises m_run, and a load whose
 * number no longer matches drops its result. An edit in progress is asked about before the preview
 * moves, both when the timer is set and again after each wait.
 */
#include "model/panel/PanelPreview.h"

#include "core/base/Background.h"
#include "core/base/Deliver.h"
#include "core/base/FileName.h"
#include "core/fs/LocalFileSystem.h"
#include "core/fs/Scratch.h"
#include "core/remote/SFTPFileSystem.h"
#include "model/panel/PanelModel.h"
#include "model/preview/PreviewEditor.h"
#include "model/preview/PreviewScratch.h"
#include "model/settings/AppSettings.h"
#include "model/settings/PreviewChoice.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>
#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotask.h>
#include <sys/stat.h>

namespace quon {

namespace {

bool isOffice(const QString& name)
{
    static const QSet<QString> office {u"doc"_qs, u"docx"_qs, u"xls"_qs, u"xlsx"_qs, u"ppt"_qs, u"pptx"_qs, u"odt"_qs,
        u"ods"_qs, u"odp"_qs, u"rtf"_qs};
    // Compared in lower case, so "Report.DOCX" counts as docx.
    return office.contains(QFileInfo(name).suffix().toLower());
}

QSet<QString> forcedTextExtensions(const AppSettings& settings)
{
    const QStringList list = settings.textExtensions();
    return QSet<QString>(list.cbegin(), list.cend());
}

// The version of a file on a host, before it is copied: a change made after
// that is a change an edit of the copy must not overwrite unasked.
std::optional<FileFingerprint> remoteVersion(const ProviderHandle& provider, const VirtualPath& item)
{
    const auto host = std::dynamic_pointer_cast<const SFTPFileSystem>(provider);
    if (!host)
        return std::nullopt;
    // A version that can't be read doesn't stop the preview: the copy is still made, just without
    // a fingerprint.
    try {
        return awaitOnPool(host->fingerprint(item));
    } catch (...) {
        return std::nullopt;
    }
}

void removeCopyFolder(const QString& folder)
{
    Scratch::remove(folder, PreviewScratch::previewPrefix.toString(), Scratch::temporary());
}

// Makes `folder` and copies `item` into it; none, with the folder removed, when either fails.
std::optional<PanelPreview::FetchedCopy> fetchCopy(
    const ProviderHandle& provider, const VirtualPath& item, const QString& folder)
{
    try {
        if (QDir().mkpath(folder)) {
            std::optional<FileFingerprint> version = remoteVersion(provider, item);
            const QStringList copied = awaitOnPool(provider->copyOut({item}, folder));
            // An empty list means that nothing was copied, and it falls through to the clean-up
            // like an exception.
            if (!copied.isEmpty())
                return PanelPreview::FetchedCopy {copied.first(), version};
        }
    } catch (...) {
    }
    removeCopyFolder(folder);
    return std::nullopt;
}

// What a link under the cursor leads to now: the listing may be older than the link.
enum class LinkTarget { file, tooLarge, notAFile, missing };

LinkTarget linkTarget(const QString& link, qint64 limit)
{
    struct stat target { };
    // stat() follows the link, so the size and type are those of the target, and a dangling link
    // fails here.
    if (::stat(FileName::encode(link).constData(), &target) != 0)
        return LinkTarget::missing;
    if (!S_ISREG(target.st_mode))
        return LinkTarget::notAFile;
    // A file of exactly `limit` bytes is still shown.
    return target.st_size > limit ? LinkTarget::tooLarge : LinkTarget::file;
}

} // namespace

// ---- Scheduling

int PanelPreview::delay(const QString& name, bool extracting)
{
    // Milliseconds to wait before loading. Office files and files that must be fetched wait
    // longer, so running the cursor past them starts less costly work.
    return extracting || isOffice(name) ? 1000 : 120;
}

// The name under which a file's options are remembered and its edit is recognised. In a search
// each row may come from a different folder, so its own location is used. A folder shown as "/tmp"
// gives "/tmp/a.txt", and "/" gives "/a.txt" without a doubled slash.
QString PanelPreview::keyOf(const QString& name) const
{
    if (m_panel.search())
        return m_panel.itemLocation(name).display();
    QString folder = m_panel.location().display();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder + name;
}

// Work already started isn't stopped; the raised number makes its result unwanted. If run 7 is
// loading and this makes m_run 8, load() finds the mismatch after its wait and removes the copy it
// fetched.
void PanelPreview::cancelRun()
{
    ++m_run;
    m_waitingRun.reset();
    setActivity(std::nullopt);
}

void PanelPreview::setActivity(const std::optional<Activity>& activity)
{
    if (!m_activity && !activity)
        return;
    m_activity = activity;
    publish(fileChanged);
}

void PanelPreview::schedule()
{
    // In the full window the file on show stays, whatever row the cursor is on.
    if (m_visible && placement() == PreviewPlacement::window && m_path)
        return;
    // Has to come before anything is emptied: empty() clears the path, and setPath() then ends the
    // editor without asking.
    if (holdsForEdit())
        return;
    cancelRun();
    const FileEntry* row = cursorEntry();
    if (!m_visible || !row) {
        empty();
        return;
    }
    const FileEntry& entry = *row;
    if (entry.kind == FileEntry::Kind::directory || entry.kind == FileEntry::Kind::other || entry.name == u"..") {
        empty();
        return;
    }
    const VirtualPath item = m_panel.itemLocation(entry.name);
    const bool local = item.isLocal();
    const bool remote = item.isRemote();
    // Files on a host have their own limit, since they must be copied before they can be shown.
    // The size is that of the listing; for a local link load() checks the target later.
    if (entry.size > (remote ? remoteLimit : limit)) {
        refuseTooLarge(entry.name, remote);
        return;
    }
    ProviderHandle provider = FileSystems::provider(item, m_panel.local());
    const QString key = keyOf(entry.name);
    const int run = m_run;
    const bool link = entry.isSymlink || entry.kind == FileEntry::Kind::symlink;
    const QString name = entry.name;
    // Marks the run as pending until load() settles it or cancelRun() clears it.
    m_waitingRun = run;
    QTimer::singleShot(delay(name, !local), this,
        [this, run, item, key, link, name, provider] { load(run, item, key, link, name, provider); });
}

// The arguments are taken by value because the coroutine outlives the timer callback that started
// it.
QCoro::Task<void> PanelPreview::load(
    int run, VirtualPath item, QString key, bool link, QString name, ProviderHandle provider)
{
    const QPointer<PanelPreview> self(this);
    // Runs on every way out, but clears just its own mark: a newer run may have set m_waitingRun
    // in the meantime.
    const auto settle = qScopeGuard([self, run] {
        if (self && self->m_waitingRun == run)
            self->m_waitingRun.reset();
    });
    // An edit begun while the run waited is left only by asking.
    if (run != m_run || holdsForEdit())
        co_return;
    const bool local = item.isLocal();
    if (local && link) {
        // A link previews what it leads to; a dangling one shows itself.
        switch (linkTarget(item.real, limit)) {
        case LinkTarget::notAFile:
            empty();
            co_return;
        case LinkTarget::tooLarge:
            refuseTooLarge(name, false);
            co_return;
        case LinkTarget::file:
        case LinkTarget::missing:
            break;
        }
    }
    // Read beside the fetch, off the main thread: the database may be busy or slow.
    const QFuture<std::optional<PreviewMemory::Remembered>> recalling = m_memory.recall(key);
    if (local) {
        const std::optional<PreviewMemory::Remembered> remembered = co_await recalling;
        if (self && run == m_run && !holdsForEdit())
            show(item.real, key, item, remembered);
        co_return;
    }
    const QUuid banner = QUuid::createUuid();
    // Cancelling from the banner raises m_run, so the copy is thrown away when it arrives.
    setActivity(Activity {banner, Activity::fetching(item), QDateTime::currentDateTime(), [self] {
                              if (self)
                                  self->cancelRun();
                          }});
    const QString folder = Scratch::path(PreviewScratch::previewPrefix.toString(), Scratch::temporary());
    // The task holds its own copies of the provider, item and folder, so it can finish even if the
    // preview is destroyed first.
    const QFuture<std::optional<FetchedCopy>> fetching
        = inBackground([provider, item, folder] { return fetchCopy(provider, item, folder); });
    const std::optional<FetchedCopy> copy = co_await fetching;
    const std::optional<PreviewMemory::Remembered> remembered = co_await recalling;
    if (!self) {
        // Nobody else knows of this folder yet, so it must be removed here.
        removeCopyFolder(folder);
        co_return;
    }
    if (run != m_run || holdsForEdit()) {
        removeCopyFolder(folder);
    } else {
        m_copy = copy;
        // The previous copy goes only now, when its replacement is ready, so the old file stays
        // readable during the fetch.
        if (m_scratch && *m_scratch != folder)
            removeCopyFolder(*m_scratch);
        m_scratch = folder;
        const std::optional<QString> path = copy ? std::optional(copy->path) : std::nullopt;
        show(path, path ? std::optional(key) : std::nullopt, item, remembered);
    }
    // A newer run may have put up its own banner, which must stay.
    if (m_activity && m_activity->id == banner)
        setActivity(std::nullopt);
}

void PanelPreview::refuseTooLarge(const QString& name, bool remote)
{
    empty();
    //: Panel error line for a remote file over the preview's limit; the file's name follows.
    const QString fromHost = tr("Too large to preview from the host: ");
    //: Panel error line for a file over the preview's limit; the file's name follows.
    const QString here = tr("Too large to preview: ");
    m_panel.showError((remote ? fromHost : here) + name);
}

void PanelPreview::show(const std::optional<QString>& path, const std::optional<QString>& key,
    const std::optional<VirtualPath>& item, const std::optional<PreviewMemory::Remembered>& remembered)
{
    // The options are recalled before the path is set, so the file first appears with its own zoom
    // and view. The same key again keeps the options as they are.
    if (key != m_key) {
        m_key = key;
        publish(fileChanged);
        recallOptions(key ? remembered : std::nullopt);
    }
    assign(m_item, path ? item : std::nullopt, fileChanged);
    setPath(path);
}

void PanelPreview::empty()
{
    if (m_key) {
        m_key.reset();
        publish(fileChanged);
        recallOptions(std::nullopt);
    }
    assign(m_item, std::optional<VirtualPath>(), fileChanged);
    setPath(std::nullopt);
}

void PanelPreview::setPath(const std::optional<QString>& path)
{
    assign(m_asText, path && PreviewChoice::showsAsText(*path, forcedTextExtensions(m_settings)), fileChanged);
    // Showing the same path again keeps the scale and the editor. A different path, or none,
    // starts at scale 1.
    if (!assign(m_path, path, fileChanged))
        return;
    assign(m_scale, 1.0, viewChanged);
    setEditingCells(false);
    // The editor belongs to one path and can't outlast it.
    if (m_editor && m_editor->path() != m_path)
        endEditing();
}

} // namespace quon
