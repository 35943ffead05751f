/*
 * Chooses what the preview shows for the selected row, loads it, and keeps the view's options and
 * flags. A selection passes through schedulePreview, which numbers a run and waits on a timer, to
 * loadPreview, which fetches a copy when the item is not local and hands the result to
 * showPreview. The run number in m_previewRun is the shared guard: work that resumes with an older
 * number must leave the model's preview alone. Showing and emptying both end in setPreviewPath,
 * which resets the scale and ends an edit of another file. The view methods below change options,
 * remembered under the preview's key, or saved flags.
 */
#include "app/panel/PanelModel.h"

#include "app/preview/PreviewEditor.h"
#include "app/preview/PreviewSearch.h"
#include "app/settings/AppSettings.h"
#include "app/settings/PreviewChoice.h"
#include "app/shell/PreviewScratch.h"
#include "core/base/Background.h"
#include "core/base/Deliver.h"
#include "core/base/FileName.h"
#include "core/fs/LocalFileSystem.h"
#include "core/fs/Scratch.h"
#include "core/remote/SFTPFileSystem.h"
#include "syntax/DataTree.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotask.h>
#include <sys/stat.h>

namespace quon {

namespace {

bool isOffice(const QString& name)
{
    // Only the last suffix counts, in any case: "report.final.DOCX" gives "docx" and matches.
    static const QSet<QString> office {u"doc"_qs, u"docx"_qs, u"xls"_qs, u"xlsx"_qs, u"ppt"_qs, u"pptx"_qs, u"odt"_qs,
        u"ods"_qs, u"odp"_qs, u"rtf"_qs};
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
    // Only an SFTP provider can give a fingerprint; a copy from any other provider carries no
    // version.
    const auto host = std::dynamic_pointer_cast<const SFTPFileSystem>(provider);
    if (!host)
        return std::nullopt;
    try {
        return awaitOnPool(host->fingerprint(item));
    } catch (...) {
        // A fingerprint that cannot be read does not fail the fetch; the copy is still made,
        // without a version.
        return std::nullopt;
    }
}

// Makes `folder` and copies `item` into it; none, with the folder removed, when either fails.
std::optional<PanelModel::FetchedCopy> fetchCopy(
    const ProviderHandle& provider, const VirtualPath& item, const QString& folder)
{
    const QString parent = Scratch::temporary();
    const QString prefix = PreviewScratch::previewPrefix.toString();
    try {
        if (QDir().mkpath(folder)) {
            std::optional<FileFingerprint> version = remoteVersion(provider, item);
            // One item is asked for, so the first path returned is its copy, and an empty list
            // counts as a failure.
            const QStringList copied = awaitOnPool(provider->copyOut({item}, folder));
            if (!copied.isEmpty())
                return PanelModel::FetchedCopy {copied.first(), version};
        }
    } catch (...) {
    }
    // A false mkpath, a throw and an empty list all arrive here, so a half-made folder is cleared
    // in each case.
    Scratch::remove(folder, prefix, parent);
    return std::nullopt;
}

// What a link under the cursor leads to now: the listing may be older than the link.
enum class LinkTarget { file, tooLarge, notAFile, missing };

// Uses stat, which follows links, so type and size are those of the target. A target of exactly
// the limit still counts as a file.
LinkTarget linkTarget(const QString& link, qint64 limit)
{
    struct stat target { };
    // Any failure of stat gives missing, not just a dangling link; a folder on the way that may
    // not be searched does too.
    if (::stat(FileName::encode(link).constData(), &target) != 0)
        return LinkTarget::missing;
    if (!S_ISREG(target.st_mode))
        return LinkTarget::notAFile;
    return target.st_size > limit ? LinkTarget::tooLarge : LinkTarget::file;
}

void removeCopyFolder(const QString& folder)
{
    Scratch::remove(folder, PreviewScratch::previewPrefix.toString(), Scratch::temporary());
}

} // namespace

// ---- Scheduling

int PanelModel::previewDelay(const QString& name, bool extracting)
{
    // Milliseconds before a load starts. Each newly scheduled row cancels the run before it, so
    // moving quickly through a list loads only where the selection rests; costlier Office files
    // and items that must be copied out wait longer.
    return extracting || isOffice(name) ? 1000 : 120;
}

QString PanelModel::previewKey(const QString& name) const
{
    // Search results can come from different folders, so the row's own location is used instead of
    // the listed folder's.
    if (m_search)
        return itemLocation(name).display();
    QString folder = m_location.display();
    // The root already ends in a slash: "/" and "a.txt" give "/a.txt", not "//a.txt".
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder + name;
}

void PanelModel::cancelPreviewRun()
{
    // Nothing is interrupted here. A load under way finds at its next check that its number is
    // old, and then drops its result and its copy.
    ++m_previewRun;
    m_previewWaitingRun.reset();
    setPreviewActivity(std::nullopt);
}

void PanelModel::setPreviewActivity(const std::optional<Activity>& activity)
{
    if (!m_previewActivity && !activity)
        return;
    m_previewActivity = activity;
    publish(previewFileChanged);
}

void PanelModel::schedulePreview()
{
    // A preview that fills the window stays on its file while the selection changes beneath it.
    if (m_previewVisible && previewPlacement() == PreviewPlacement::window && m_previewPath)
        return;
    if (holdsPreviewForEdit())
        return;
    // Comes before the checks below, so that a row with nothing to preview also retires the run
    // for the former row.
    cancelPreviewRun();
    if (!m_previewVisible || !isRow(m_selectedIndex)) {
        emptyPreview();
        return;
    }
    const FileEntry& entry = m_entries.at(m_selectedIndex);
    if (entry.kind == FileEntry::Kind::directory || entry.kind == FileEntry::Kind::other || entry.name == u"..") {
        emptyPreview();
        return;
    }
    const VirtualPath item = itemLocation(entry.name);
    const bool local = item.isLocal();
    const bool remote = item.isRemote();
    // The listed size is checked before anything is copied. Remote items have their own limit;
    // local ones and those of other providers share previewLimit.
    if (entry.size > (remote ? remotePreviewLimit : previewLimit)) {
        refuseTooLarge(entry.name, remote);
        return;
    }
    ProviderHandle provider = FileSystems::provider(item, m_local);
    const QString key = previewKey(entry.name);
    // Read after cancelPreviewRun has raised the counter, so this is the new run's own number.
    const int run = m_previewRun;
    const bool link = entry.isSymlink || entry.kind == FileEntry::Kind::symlink;
    const QString name = entry.name;
    m_previewWaitingRun = run;
    // The row's values are captured by copy, since m_entries may be replaced before the timer
    // fires. With this as context, the timer does not fire into a destroyed model.
    QTimer::singleShot(previewDelay(name, !local), this,
        [this, run, item, key, link, name, provider] { loadPreview(run, item, key, link, name, provider); });
}

// The parameters are taken by value because the coroutine outlives its caller's arguments once it
// suspends.
QCoro::Task<void> PanelModel::loadPreview(
    int run, VirtualPath item, QString key, bool link, QString name, ProviderHandle provider)
{
    const QPointer<PanelModel> self(this);
    // Covers every way out, early returns included. The number is compared so that an old run does
    // not clear the mark of a newer one.
    const auto settle = qScopeGuard([self, run] {
        if (self && self->m_previewWaitingRun == run)
            self->m_previewWaitingRun.reset();
    });
    // An edit begun while the run waited is left only by asking.
    if (run != m_previewRun || holdsPreviewForEdit())
        co_return;
    const bool local = item.isLocal();
    if (local && link) {
        // A link previews what it leads to; a dangling one shows itself.
        switch (linkTarget(item.real, previewLimit)) {
        case LinkTarget::notAFile:
            emptyPreview();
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
        // The model may have been destroyed, the selection moved or an edit begun during the wait.
        // self is tested first because the other checks read members.
        if (self && run == m_previewRun && !holdsPreviewForEdit())
            showPreview(item.real, key, item, remembered);
        co_return;
    }
    const QUuid banner = QUuid::createUuid();
    // Stopping only raises the run number and clears the banner; the fetch goes on, and its folder
    // is removed when it ends.
    setPreviewActivity(Activity {banner, Activity::fetching(item), QDateTime::currentDateTime(), [self] {
                                     if (self)
                                         self->cancelPreviewRun();
                                 }});
    // The folder is named here and not in the background task, so it can be removed even if the
    // fetch result is no longer wanted.
    const QString folder = Scratch::path(PreviewScratch::previewPrefix.toString(), Scratch::temporary());
    // The task captures its values and no model pointer, so it can finish after the model is gone.
    const QFuture<std::optional<FetchedCopy>> fetching
        = inBackground([provider, item, folder] { return fetchCopy(provider, item, folder); });
    const std::optional<FetchedCopy> copy = co_await fetching;
    const std::optional<PreviewMemory::Remembered> remembered = co_await recalling;
    // From here on no member may be touched, so the cleanup is a free function that needs only the
    // folder.
    if (!self) {
        removeCopyFolder(folder);
        co_return;
    }
    if (run != m_previewRun || holdsPreviewForEdit()) {
        removeCopyFolder(folder);
    } else {
        // The new copy takes over and the former folder is removed, so one scratch folder is held
        // at a time. If the fetch failed, path and key are both empty and showPreview blanks the
        // preview.
        m_previewCopy = copy;
        if (m_previewScratch && *m_previewScratch != folder)
            removeCopyFolder(*m_previewScratch);
        m_previewScratch = folder;
        const std::optional<QString> path = copy ? std::optional(copy->path) : std::nullopt;
        showPreview(path, path ? std::optional(key) : std::nullopt, item, remembered);
    }
    // If the run was replaced, the activity on show may belong to its successor, which the id
    // check leaves in place.
    if (m_previewActivity && m_previewActivity->id == banner)
        setPreviewActivity(std::nullopt);
}

void PanelModel::refuseTooLarge(const QString& name, bool remote)
{
    emptyPreview();
    //: Panel error line for a remote file over the preview's limit; the file's name follows.
    const QString fromHost = tr("Too large to preview from the host: ");
    //: Panel error line for a file over the preview's limit; the file's name follows.
    const QString here = tr("Too large to preview: ");
    assign(m_errorMessage, std::optional<QString>((remote ? fromHost : here) + name), errorMessageChanged);
}

void PanelModel::showPreview(const std::optional<QString>& path, const std::optional<QString>& key,
    const std::optional<VirtualPath>& item, const std::optional<PreviewMemory::Remembered>& remembered)
{
    // Options are recalled only when the key changes. A host file fetched again gets a new path in
    // a new folder but keeps its key, so its zoom and rotation stay as they are.
    if (key != m_previewKey) {
        m_previewKey = key;
        publish(previewFileChanged);
        recallPreviewOptions(key ? remembered : std::nullopt);
    }
    assign(m_previewItem, path ? item : std::nullopt, previewFileChanged);
    setPreviewPath(path);
}

// Without a key there is no record, so the recall resets rotation and alternate view and carries
// the other options over.
void PanelModel::emptyPreview()
{
    if (m_previewKey) {
        m_previewKey.reset();
        publish(previewFileChanged);
        recallPreviewOptions(std::nullopt);
    }
    assign(m_previewItem, std::optional<VirtualPath>(), previewFileChanged);
    setPreviewPath(std::nullopt);
}

void PanelModel::setPreviewPath(const std::optional<QString>& path)
{
    // Worked out before the early return below, because the list of text extensions can change
    // while the path stays the same.
    assign(m_previewAsText, path && PreviewChoice::showsAsText(*path, forcedTextExtensions(m_settings)),
        previewFileChanged);
    if (!assign(m_previewPath, path, previewFileChanged))
        return;
    // Reached only for a new path: the scale belongs to the former file, and an editor still open
    // on another path is ended.
    assign(m_previewScale, 1.0, previewChanged);
    setPreviewEditing(false);
    if (m_editor && m_editor->path() != m_previewPath)
        endEditing();
}

// ---- View state and options

PreviewPlacement PanelModel::previewPlacement() const
{
    // Docking in the other panel outranks the full window setting.
    if (m_previewDocked)
        return PreviewPlacement::otherPanel;
    return m_settings.previewFullWindow() ? PreviewPlacement::window : PreviewPlacement::pane;
}

std::optional<AlternateView> PanelModel::alternateView() const
{
    if (!m_previewAsText || m_previewRaw || !m_previewPath)
        return std::nullopt;
    // The key names the file's own place, while the path may be a scratch copy, so the language is
    // judged by the key when there is one.
    const std::optional<QString> language = PreviewChoice::language(
        m_previewKey.value_or(*m_previewPath), std::nullopt, PreviewChoice::Grammars::current().table());
    if (!language)
        return std::nullopt;
    if (*language == u"html")
        return AlternateView::rendered;
    if (DataTree::languages().contains(*language))
        return AlternateView::tree;
    return std::nullopt;
}

PreviewKind PanelModel::previewKind() const
{
    if (!m_previewPath)
        return PreviewKind::other;
    // The option is only a wish: alternateView gives none in raw mode or for a file without such a
    // view, and the choice falls through. An HTML file with the option on is rendered, but with
    // raw on it is text.
    if (m_previewOptions.alternateView) {
        if (const std::optional<AlternateView> view = alternateView())
            return *view == AlternateView::tree ? PreviewKind::tree : PreviewKind::rendered;
    }
    if (m_previewRaw || m_previewAsText)
        return PreviewKind::text;
    switch (PreviewChoice::renderer(*m_previewPath)) {
    case PreviewChoice::Renderer::image:
        return PreviewKind::image;
    case PreviewChoice::Renderer::pdf:
        return PreviewKind::pdf;
    case PreviewChoice::Renderer::database:
        return PreviewKind::database;
    default:
        return PreviewKind::other;
    }
}

bool PanelModel::previewShowsText() const
{
    // A hex editor counts as not text only while it is open on the previewed file itself.
    return m_previewVisible && m_previewPath && previewKind() == PreviewKind::text
        && !(m_editor && m_editor->mode() == PreviewEditor::Mode::hex && m_editor->path() == *m_previewPath);
}

void PanelModel::openFindBar()
{
    if (previewShowsText())
        m_previewSearch->open();
}

void PanelModel::closeFindBar()
{
    m_previewSearch->setVisible(false);
    requestPreviewFocus();
}

void PanelModel::toggleFindBar()
{
    if (m_previewSearch->isVisible())
        closeFindBar();
    else
        openFindBar();
}

double PanelModel::imageMagnification() const
{
    // A zoom the user set wins; otherwise the image follows its measured fit, or 1 until a measure
    // arrives.
    if (m_previewOptions.imageZoom)
        return *m_previewOptions.imageZoom;
    return m_imageMeasure ? m_imageMeasure->fit : 1;
}

void PanelModel::setImageMeasure(const std::optional<ImageMeasure>& measure)
{
    assign(m_imageMeasure, measure, previewOptionsChanged);
}

void PanelModel::rememberOption(PreviewMemory::Field field, double value)
{
    // Options are stored per key, so with no key the change lasts only in memory.
    if (m_previewKey)
        m_memory.remember(field, value, *m_previewKey);
}

// The zoom lands in one of three places: the font size for text and trees, the image zoom for
// images, both remembered, or m_previewScale for the rest, which setPreviewPath resets with each
// new path.
void PanelModel::zoomPreview(const PreviewZoom& zoom)
{
    switch (previewKind()) {
    case PreviewKind::database:
        return;
    case PreviewKind::text:
    case PreviewKind::tree: {
        PreviewOptions options = m_previewOptions;
        const double base = options.fontSize.value_or(double(m_settings.fontSize()));
        // Each step adds 1 to the size in use, within 6 to 72: two steps from 13 give 15, three
        // from 71 give 72.
        if (zoom.kind == PreviewZoom::Kind::step)
            options.fontSize = std::clamp(base + zoom.steps, 6.0, 72.0);
        else if (zoom.kind == PreviewZoom::Kind::set)
            options.fontSize = zoom.factor;
        else
            options.fontSize.reset();
        assign(m_previewOptions, options, previewOptionsChanged);
        // 0 is stored for no size of its own; recallPreviewOptions turns it back into an empty
        // value.
        rememberOption(PreviewMemory::Field::fontSize, options.fontSize.value_or(0));
        return;
    }
    case PreviewKind::image: {
        PreviewOptions options = m_previewOptions;
        // Steps multiply what is on screen, so the first one starts from the fit: a fit of 0.4
        // becomes 0.5, and from then on the zoom no longer follows the fit.
        if (zoom.kind == PreviewZoom::Kind::step)
            options.imageZoom = std::clamp(imageMagnification() * std::pow(1.25, zoom.steps), 0.01, 32.0);
        else if (zoom.kind == PreviewZoom::Kind::set)
            options.imageZoom = zoom.factor;
        else
            options.imageZoom.reset();
        assign(m_previewOptions, options, previewOptionsChanged);
        rememberOption(PreviewMemory::Field::imageZoom, options.imageZoom.value_or(0));
        return;
    }
    default:
        break;
    }
    double scale = 1;
    if (zoom.kind == PreviewZoom::Kind::step)
        scale = m_previewScale * std::pow(1.25, zoom.steps);
    else if (zoom.kind == PreviewZoom::Kind::set)
        scale = zoom.factor;
    // A zoom that is neither a step nor a set value leaves scale at 1. Two steps from 1 give
    // 1.5625.
    assign(m_previewScale, std::clamp(scale, 0.1, 32.0), previewChanged);
}

void PanelModel::fitPDF(PDFFit fit)
{
    assign(m_pdfFit, fit, previewChanged);
    assign(m_previewScale, 1.0, previewChanged);
}

void PanelModel::rotateImage(bool clockwise)
{
    PreviewOptions options = m_previewOptions;
    // Rotation counts quarter turns from 0 to 3. Adding 3 turns back by one without going
    // negative: 0 becomes 3, and 3 turned clockwise becomes 0.
    options.rotation = (options.rotation + (clockwise ? 1 : 3)) % 4;
    assign(m_previewOptions, options, previewOptionsChanged);
    rememberOption(PreviewMemory::Field::rotation, options.rotation);
}

void PanelModel::toggleLineNumbers()
{
    PreviewOptions options = m_previewOptions;
    options.lineNumbers = !options.lineNumbers;
    assign(m_previewOptions, options, previewOptionsChanged);
    rememberOption(PreviewMemory::Field::lineNumbers, options.lineNumbers ? 1 : 0);
}

void PanelModel::toggleAlternateView()
{
    // An open editor must be finished before the view changes, so the toggle is run again from the
    // callback; if that is not called, the option stays as it was.
    if (m_editor) {
        const QPointer<PanelModel> self(this);
        finishEditing([self] {
            if (self)
                self->toggleAlternateView();
        });
        return;
    }
    PreviewOptions options = m_previewOptions;
    options.alternateView = !options.alternateView;
    assign(m_previewOptions, options, previewOptionsChanged);
    rememberOption(PreviewMemory::Field::alternateView, options.alternateView ? 1 : 0);
}

void PanelModel::togglePreviewHex()
{
    if (m_previewHex) {
        setPreviewHex(false);
        setPreviewRaw(m_rawBeforeHex);
        return;
    }
    // Must be saved before raw is forced on. With raw off beforehand, entering hex turns it on and
    // leaving hex turns it off again.
    m_rawBeforeHex = m_previewRaw;
    setPreviewRaw(true);
    setPreviewHex(true);
}

void PanelModel::recallPreviewOptions(const std::optional<PreviewMemory::Remembered>& record)
{
    // Starts from the present options, so font size, line numbers and image zoom carry over to a
    // file with no record. Rotation and alternate view start afresh, and the measure goes because
    // it belongs to the former image.
    PreviewOptions options = m_previewOptions;
    assign(m_imageMeasure, std::optional<ImageMeasure>(), previewOptionsChanged);
    options.rotation = 0;
    options.alternateView = false;
    if (record) {
        if (record->alternateView)
            options.alternateView = *record->alternateView;
        // A stored 0 clears the size, while an absent field keeps the one in use; the image zoom
        // below follows the same rule.
        if (record->fontSize)
            options.fontSize = *record->fontSize == 0 ? std::nullopt : record->fontSize;
        if (record->lineNumbers)
            options.lineNumbers = *record->lineNumbers;
        if (record->imageZoom)
            options.imageZoom = *record->imageZoom == 0 ? std::nullopt : record->imageZoom;
        // Keeps the 0 to 3 range rotateImage works in, whatever was stored: 7 becomes 3.
        if (record->rotation)
            options.rotation = int(std::clamp<qint64>(*record->rotation, 0, 3));
    }
    assign(m_previewOptions, options, previewOptionsChanged);
}

void PanelModel::setPreviewFocused(bool focused)
{
    assign(m_previewFocused, focused, previewChanged);
}

void PanelModel::requestPreviewFocus()
{
    // A counter, so that a second request is a change too, even when nothing else about the
    // preview differs.
    ++m_previewFocusRequest;
    publish(previewChanged);
}

// ---- The flags and their observers

bool PanelModel::setSavedFlag(bool& flag, bool value)
{
    // The result tells previewFlagChanged whether anything changed; setting the same value again
    // saves nothing and leaves an editor alone.
    if (!assign(flag, value, previewChanged))
        return false;
    stateChanged();
    return true;
}

void PanelModel::setPreviewVisible(bool visible)
{
    if (!assign(m_previewVisible, visible, previewChanged))
        return;
    // A hidden preview gives up its docked place. m_previewVisible is already false here, so the
    // scheduling inside setPreviewDocked sees the hidden state.
    if (!visible && m_previewDocked)
        setPreviewDocked(false);
    schedulePreview();
    stateChanged();
}

void PanelModel::setPreviewDocked(bool docked)
{
    if (!assign(m_previewDocked, docked, previewChanged))
        return;
    schedulePreview();
    stateChanged();
}

// Raw and hex share one rule: an editor that no longer fits the view is finished,
// and keeping the edit undoes the switch.
void PanelModel::previewFlagChanged(bool& flag, bool value)
{
    const bool former = flag;
    if (!setSavedFlag(flag, value))
        return;
    const QPointer<PanelModel> self(this);
    // The callback may run later, so it holds a pointer to the flag. The flag must be a member of
    // this model, since self is what shows that it still exists.
    bool* field = &flag;
    editedViewChanged([self, field, former] {
        // Undoing goes through setSavedFlag and not back through previewFlagChanged, which would
        // take up the editor a second time.
        if (self)
            self->setSavedFlag(*field, former);
    });
}

void PanelModel::setPreviewRaw(bool raw)
{
    previewFlagChanged(m_previewRaw, raw);
}

void PanelModel::setPreviewHex(bool hex)
{
    previewFlagChanged(m_previewHex, hex);
}

void PanelModel::setShowsThumbnails(bool shows)
{
    // Thumbnails have no bearing on the editor, so this flag is saved without the editor step that
    // raw and hex need.
    setSavedFlag(m_showsThumbnails, shows);
}

} // namespace quon
