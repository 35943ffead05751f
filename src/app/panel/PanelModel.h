#pragma once

#include "app/panel/CursorRequest.h"
#include "app/panel/FootBar.h"
#include "app/panel/MarkedRows.h"
#include "app/panel/PanelGitState.h"
#include "app/panel/PanelListing.h"
#include "app/panel/PanelSavedState.h"
#include "app/panel/PanelServices.h"
#include "app/panel/PanelSizes.h"
#include "app/panel/PanelStats.h"
#include "app/panel/PreviewState.h"
#include "app/panel/RowInsertion.h"
#include "app/panel/RowMerge.h"
#include "app/panel/SearchResults.h"
#include "app/preview/PreviewZoom.h"
#include "app/window/Activity.h"
#include "core/fs/DirectoryLister.h"
#include "core/fs/DirectorySizeState.h"
#include "core/fs/EntrySort.h"
#include "core/fs/FileEntry.h"
#include "core/fs/FileSystems.h"
#include "core/fs/PreviewMemory.h"
#include "core/fs/VirtualPath.h"
#include "core/git/GitRepository.h"
#include "core/match/NameFilter.h"
#include "core/ops/FileFingerprint.h"
#include "core/search/FileSearchHit.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QUuid>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace QCoro {
template<typename T> class Task;
}

namespace quon {

class AppSettings;
class LocalFileSystem;
class OperationControl;
class PDFPager;
class PreviewSearch;
class PreviewEditor;
class SearchRun;

// One file panel apart from its drawing: the place it lists, its sorted rows,
// cursor, selection, marks and quick filter. Lives on the main thread;
// listings run on the background pool and come back through `generation`,
// so a result overtaken by a newer request is dropped.
//
// Writes that change a field are collected and published as one `changed`
// signal per turn of the event loop, so a view applies new rows together with
// the cursor request that goes with them. A write of an equal value publishes
// nothing.
class PanelModel final : public QObject {
    Q_OBJECT

public:
    using SavedState = PanelSavedState;
    using RowSet = std::set<int>;
    using Names = QSet<QString>;

    enum Change : quint32 {
        locationChanged = 1u << 0,
        entriesChanged = 1u << 1, // entries and allEntries
        quickFilterChanged = 1u << 2, // quickFilter and quickFilterInvalid
        footBarChanged = 1u << 3,
        errorMessageChanged = 1u << 4,
        activityChanged = 1u << 5,
        revisionChanged = 1u << 6,
        repositoryChanged = 1u << 7, // repository, repositoryTrusted, gitStatus and gitMarks
        selectionChanged = 1u << 8, // selectedIndex and selectedRows
        cursorRequestChanged = 1u << 9,
        previewChanged = 1u << 10, // the preview and thumbnail flags, the focus request
        markedChanged = 1u << 11,
        sortChanged = 1u << 12,
        directorySizesChanged = 1u << 13,
        statsChanged = 1u << 14,
        generationChanged = 1u << 15,
        archiveOriginsChanged = 1u << 16,
        freeSpaceChanged = 1u << 17,
        searchChanged = 1u << 18,
        gitRunChanged = 1u << 19,
        previewFileChanged = 1u << 20, // previewPath, previewItem, previewKey, previewAsText, previewActivity
        previewOptionsChanged = 1u << 21, // previewOptions and imageMeasure
        editorChanged = 1u << 22, // editor and the editing flags
    };
    Q_DECLARE_FLAGS(Changes, Change)

    PanelModel(const QString& path, EntrySort sort, bool ascending, std::shared_ptr<const DirectoryLister> lister,
        QObject* parent = nullptr);
    PanelModel(const QString& path, EntrySort sort, bool ascending, std::shared_ptr<const DirectoryLister> lister,
        PanelServices services, QObject* parent = nullptr);
    ~PanelModel() override;

    const QUuid& id() const { return m_id; }
    const std::shared_ptr<LocalFileSystem>& local() const { return m_local; }

    // ---- The place and the listing
    const VirtualPath& location() const { return m_location; }
    // The text shown for the place; a local copy of a fetched archive shows where it came from.
    QString path() const;
    ProviderHandle fileSystem() const;
    WritableHandle writableFileSystem() const;
    bool isLocal() const { return m_location.isLocal(); }
    bool isRemote() const { return m_location.isRemote(); }
    bool isInsideArchive() const { return m_location.isInsideArchive(); }

    const QList<FileEntry>& entries() const { return m_entries; } // after the quick filter
    const QList<FileEntry>& allEntries() const { return m_allEntries; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    const std::optional<Activity>& activity() const { return m_activity; }
    int revision() const { return m_revision; }
    // The hits merged in since the revision a view last showed, while nothing else changed.
    const RowInsertion& insertion() const { return m_insertion; }
    int generation() const { return m_generation; }
    bool isNavigating() const { return m_navigating.has_value(); }
    const PanelStats& stats() const { return m_stats; }

    // Returns at once; the rows change later, on the main thread.
    void navigate(const VirtualPath& to, const std::optional<QString>& selecting = std::nullopt,
        bool keepingCursor = false, bool fallingBack = false, const Names& highlighting = {});
    void navigate(const QString& to, const std::optional<QString>& selecting = std::nullopt);
    void reload(const std::optional<QString>& selecting = std::nullopt);

    // The busy banner: `finish` ends it only while it is still the one shown.
    QUuid begin(const QString& text, std::function<void()> stop = {});
    void finish(const QUuid& id);

    // Puts files on the clipboard off the main thread, shown with Stop by the
    // preview's busy banner (`inPreview`) or the list's.
    void copyToClipboard(const QStringList& paths, bool inPreview);

    // ---- Search results: the rows are the hits of a file search under `search()->root`
    const std::optional<SearchResults>& search() const { return m_search; }
    // Replaces the rows by the hits of a new walk; a running one is superseded.
    void startSearch(const FileSearchQuery& query, const VirtualPath& root);
    // Ends the walk and keeps the rows found so far.
    void stopSearch();
    void addFound(const FileSearchHits& hits);
    // Removes the hits at or below these places (the program removed them).
    void dropHits(const QList<VirtualPath>& places);
    // Follows a rename of a hit: its row keeps its relative folder.
    void renameHit(const VirtualPath& from, const VirtualPath& to);
    // Removes the rows whose local files are gone, checked off the main thread.
    QCoro::Task<void> pruneSearch();

    // ---- Sorting, patching and saved state
    EntrySort sortKey() const { return m_sortKey; }
    bool sortAscending() const { return m_sortAscending; }
    void setSort(EntrySort key, bool ascending);
    void resort(const std::optional<QString>& keepingCursorOn);
    // Applies the outcome of one of the program's own operations without re-reading the folder.
    void patch(const Names& removing, const QList<FileEntry>& adding, const std::optional<QString>& selecting);
    std::optional<SavedState> savedState() const;
    void restore(const SavedState& state);
    static PanelStats summarize(const QList<FileEntry>& entries);

    // Told synchronously when state worth saving changed.
    std::function<void()> stateChanged = [] {};

    // ---- Folder sizes and free space
    const QHash<QString, DirectorySizeState>& directorySizes() const { return m_sizes.directorySizes(); }
    void setDirectorySizes(const QHash<QString, DirectorySizeState>& sizes);
    const std::optional<qint64>& freeSpace() const { return m_sizes.freeSpace(); }
    // Measures the folder under the cursor, or every folder when the cursor is
    // on ".."; totals already measured in this run only with `force`.
    void requestDirectorySizes(bool force);
    // Takes the cache's states of every folder row again, keeping the rows being measured.
    void refreshDirectorySizes();
    // Forgets every folder total under the listed folder, here and in the cache.
    void invalidateDirectorySizes();

    // ---- Git state of the listed folder
    const std::optional<GitRepository>& repository() const { return m_git.repository(); }
    bool repositoryTrusted() const { return m_git.repositoryTrusted(); }
    const std::optional<GitStatus>& gitStatus() const { return m_git.gitStatus(); }
    const QHash<QString, GitMark>& gitMarks() const { return m_git.gitMarks(); }
    GitTrust& gitTrust() const { return m_gitTrust; }
    void refreshGitStatus();
    // Asks the trust store again; a changed answer reads the status again.
    void repositoryTrustChanged();

    // ---- Git actions in the listed folder's repository
    const std::optional<GitRun>& gitRun() const { return m_git.gitRun(); }
    bool gitRunning() const { return m_git.gitRunning(); }
    // Starts `action` (its own step unless `steps` are given) in a trusted
    // repository when no run is going; `then` runs on the main thread with the
    // final state once it has ended and this panel is listed again. Returns at once; does nothing
    // outside a trusted repository or while a run goes on.
    void runGit(GitAction action, const std::optional<GitSteps>& steps = std::nullopt,
        const std::optional<GitRunner>& runner = std::nullopt, std::function<void(const GitRun::State&)> then = {});
    // Stops the running run; it ends as stopped.
    void stopGit();
    // Forgets a finished run.
    void dismissGitRun();

    // ---- Cursor, selection and activation
    int selectedIndex() const { return m_selectedIndex; }
    const RowSet& selectedRows() const { return m_selectedRows; }
    const CursorRequest& cursorRequest() const { return m_cursorRequest; }
    void reportSelection(int index, const RowSet& rows);
    void reportSelection(const QString& cursor, const Names& names, int index, const RowSet& rows);
    void activateSelection();
    void goUp();
    void enterArchiveCopy(const QString& copy, const VirtualPath& origin);
    VirtualPath itemLocation(const QString& name) const;
    std::optional<QString> localPath(int row) const;
    std::optional<QString> localPath(const QString& name) const;
    std::optional<QString> selectedPath() const;

    // Set by the tab to fetch and open an archive that is not a plain local file.
    std::function<void(const VirtualPath&)> opensArchiveCopy;
    const QHash<QString, VirtualPath>& archiveOrigins() const { return m_archiveOrigins; }

    // ---- The preview of the file under the cursor
    static constexpr qint64 remotePreviewLimit = 64ll * 1024 * 1024;
    static constexpr qint64 previewLimit = 512ll * 1024 * 1024;
    const std::optional<QString>& previewPath() const { return m_previewPath; } // a local file
    const std::optional<VirtualPath>& previewItem() const { return m_previewItem; }
    const std::optional<QString>& previewKey() const { return m_previewKey; }
    bool previewAsText() const { return m_previewAsText; }
    const std::optional<Activity>& previewActivity() const { return m_previewActivity; }
    // True once no scheduled run is still to show its file: waiting, recalling options or fetching.
    bool previewSettled() const { return !m_previewWaitingRun; }
    // Re-evaluates what the preview shows, after a settling delay.
    void schedulePreview();
    static int previewDelay(const QString& name, bool extracting);
    QString previewKey(const QString& name) const;
    // Shows `path` as the preview of `item`; a new key takes the options remembered for it.
    void showPreview(const std::optional<QString>& path, const std::optional<QString>& key,
        const std::optional<VirtualPath>& item, const std::optional<PreviewMemory::Remembered>& remembered = {});

    PreviewPlacement previewPlacement() const;
    PreviewKind previewKind() const;
    std::optional<AlternateView> alternateView() const;
    bool previewShowsText() const;
    const PreviewOptions& previewOptions() const { return m_previewOptions; }
    const std::optional<ImageMeasure>& imageMeasure() const { return m_imageMeasure; }
    void setImageMeasure(const std::optional<ImageMeasure>& measure);
    double imageMagnification() const;
    PDFFit pdfFit() const { return m_pdfFit; }
    // The page state of the PDF preview, shared by the view and the toolbar; made with the panel.
    PDFPager& pdfPager() const { return *m_pdfPager; }
    // The find bar of the text preview: its query, options and results; made with the panel.
    PreviewSearch& previewSearch() const { return *m_previewSearch; }
    // Opens the find bar (or brings the keyboard back to it) while the preview shows text.
    void openFindBar();
    // Hides the find bar and hands the keyboard back to the preview.
    void closeFindBar();
    // The toolbar's find button: closes a shown bar, else opens it.
    void toggleFindBar();
    void fitPDF(PDFFit fit);
    void rotateImage(bool clockwise);
    void togglePreviewHex();
    void toggleAlternateView();
    void toggleLineNumbers();
    // ---- Editing the previewed file
    enum class LeaveChoice { save, discard, cancel };
    enum class ConflictChoice { overwrite, reload, cancel };
    // The questions and the warning of editing, answered later; the window installs
    // its alerts, and without them a question is answered with cancel.
    using Question = std::function<void(const QString& name, std::function<void(int choice)> answer)>;
    static Question askToLeave; // answers a LeaveChoice
    static Question askOnConflict; // answers a ConflictChoice
    // A file on a host whose version was never seen; answers a ConflictChoice.
    static Question askOnUncheckedSave;
    static std::function<void(const QString& message)> warn;

    // A preview copy of an item on a host or in an archive, with the version of
    // the item it was made from (items on a host only).
    struct FetchedCopy {
        QString path;
        std::optional<FileFingerprint> fingerprint;
    };

    PreviewEditor* editor() const { return m_editor; }
    bool keepsEdit() const { return m_keepsEdit; }
    bool askingAboutEdit() const { return m_askingAboutEdit; }
    // The database preview writes edited cells to its file while this is on; another file turns it off.
    bool previewEditing() const { return m_previewEditing; }
    void setPreviewEditing(bool editing);
    // Why the preview can't be edited now; none when it can.
    std::optional<QString> editRefusal() const;
    // Reads the previewed file into an editor; returns once it is read (or refused).
    QCoro::Task<void> beginEditing();
    // True when saved, or when there is nothing to save.
    QCoro::Task<bool> saveEdit();
    QCoro::Task<void> reloadEdit();
    // Ends editing, asking first about unsaved changes: `then` once it has ended,
    // `cancelled` when the user keeps editing.
    void finishEditing(
        std::function<void()> then = [] {}, std::function<void()> cancelled = [] {});
    void endEditing();

    bool previewFocused() const { return m_previewFocused; }
    void setPreviewFocused(bool focused);
    void requestPreviewFocus();

    // The preview and thumbnail flags the saved state and activation use.
    bool previewVisible() const { return m_previewVisible; }
    bool previewDocked() const { return m_previewDocked; }
    bool previewRaw() const { return m_previewRaw; }
    bool previewHex() const { return m_previewHex; }
    bool showsThumbnails() const { return m_showsThumbnails; }
    int previewFocusRequest() const { return m_previewFocusRequest; }
    void setPreviewVisible(bool visible);
    void setPreviewDocked(bool docked);
    void setPreviewRaw(bool raw);
    void setPreviewHex(bool hex);
    void setShowsThumbnails(bool shows);
    // Zooms what the preview shows: the text size of text and trees, the image's
    // magnification, else the scale of rendered, PDF and other previews.
    double previewScale() const { return m_previewScale; }
    void zoomPreview(const PreviewZoom& zoom);

    // ---- Marks, foot bar and quick filter
    const Names& marked() const { return m_marked; }
    const std::optional<FootBar>& footBar() const { return m_footBar; }
    const std::optional<NameFilter>& quickFilter() const { return m_quickFilter; }
    bool quickFilterInvalid() const { return m_quickFilterInvalid; }
    void toggleMark(int row);
    void invertMarks(bool includeFolders);
    // False, with the marks unchanged, for a pattern that does not compile.
    bool mark(const NameFilter& matching, bool adding, bool includeFolders);
    void unmark(const QList<VirtualPath>& locations);
    void startQuickFilter(const QString& typed);
    void startSelectByMask(bool adding, bool includeFolders);
    // The foot bar view writes each edit of the bar here, then applies it.
    void setFootBar(const std::optional<FootBar>& bar);
    void applyFootBar();
    void closeFootBar();

    // The rows an operation takes: the marked, else the selected, else the cursor row.
    RowSet actionRows() const;
    QList<FileEntry> actionableEntries() const;
    QList<VirtualPath> actionableLocations() const;
    QStringList actionablePaths() const;
    std::optional<SelectionStats> selectionStats() const;

signals:
    void changed(quon::PanelModel::Changes changes);

private:
    // Where the cursor goes once a listing has been applied.
    struct CursorPlan {
        VirtualPath target;
        std::optional<QString> name;
        int row = 0;
        Names highlighting;
    };

    QCoro::Task<void> awaitListing(PanelListingRequest request, std::shared_ptr<OperationControl> control,
        int generation, QUuid banner, CursorPlan plan);
    void apply(const PanelListing& listing);
    void placeCursorAfterListing(const PanelListing& listing, const CursorPlan& plan);

    // Walks in the background; every batch, and then the end, comes back on the main thread.
    void runSearch(
        const FileSearchQuery& query, const VirtualPath& root, int token, QUuid banner, std::shared_ptr<SearchRun> run);
    void finishSearch(int token, const QUuid& banner, const std::optional<QString>& message);
    void cancelSearchRun();
    void endSearch();
    void addHits(const FileSearchHits& hits, const QString& scanning, int token);
    // Installs a new full row list, keeping the cursor and the selection by name.
    void replaceRows(QList<FileEntry> rows);
    void installRows(QList<FileEntry> sorted);
    // Merges the hits taken in into the rows, each where a full sort would put it.
    void takeIntake();
    // A background merge of the hits taken in when `generation` was the panel's is done.
    void merged(QFuture<std::shared_ptr<RowMerge>> merge, int generation);
    void installMerge(RowMerge merge);
    void dropRows(const Names& names);

    void moveCursor(int row);
    void highlight(const Names& names, int cursor, bool keepsPlace);
    void setSelectedIndex(int index);
    // A preview or thumbnail flag: worth saving when it changes.
    bool setSavedFlag(bool& flag, bool value);
    void emptyPreview();
    void setPreviewPath(const std::optional<QString>& path);
    // The options of a new key: what is remembered for it over what carries over.
    void recallPreviewOptions(const std::optional<PreviewMemory::Remembered>& record);
    void rememberOption(PreviewMemory::Field field, double value);
    // Empties the preview and says on the error line that `name` is over the limit.
    void refuseTooLarge(const QString& name, bool remote);
    // A run past its settling delay: fetches what must be fetched, reads the remembered
    // options and shows the item, unless a newer run began or an edit holds the preview.
    QCoro::Task<void> loadPreview(
        int run, VirtualPath item, QString key, bool link, QString name, ProviderHandle provider);
    void cancelPreviewRun();
    void setPreviewActivity(const std::optional<Activity>& activity);
    bool holdsPreviewForEdit();
    // The row of the edited file; -1 when it is not listed.
    int editedRow() const;
    void stayOnEdit();
    void editedViewChanged(std::function<void()> revert);
    void previewFlagChanged(bool& flag, bool value);
    void askToLeaveEdit(PreviewEditor* editor, std::function<void()> then, std::function<void()> cancelled);
    QCoro::Task<void> saveBeforeLeaving(
        PreviewEditor* editor, std::function<void()> then, std::function<void()> cancelled);
    QCoro::Task<void> refreshAfterSave(PreviewEditor* editor);
    static QString editedName(const PreviewEditor& editor);
    void issueCursorRequest(int index, RowSet rows, bool keepsPlace);
    std::optional<QString> cursorName() const;
    bool isRow(int row) const { return row >= 0 && row < m_entries.size(); }
    int clampedRow(int row) const;
    int firstRowNamed(const QString& name) const;
    QList<FileEntry> sortedWithSizes(QList<FileEntry> entries) const;
    // In search-results mode, the hits whose folders can be measured; all rows otherwise.
    PanelSizes::Measurable measurableHits() const;

    void seedMarks();
    void clearQuickFilter();
    // The rows of `list` the quick filter lets through, by index: all of them
    // without a filter or with a pattern that does not compile.
    std::vector<int> passingRows(const QList<FileEntry>& list);
    static QList<FileEntry> rowsOf(const QList<FileEntry>& all, const std::vector<int>& rows);
    // The listing stays; the rows shown change only when others pass.
    void refilter();
    void setEntries(QList<FileEntry> all);
    void setMarked(Names marked);

    // Stores `value` and publishes `change` when it differs from the field.
    template<typename T> bool assign(T& field, const T& value, Change change)
    {
        if (field == value)
            return false;
        field = value;
        publish(change);
        return true;
    }
    void publish(Changes changes);
    void bumpRevision();
    // Sizes or git state moved on their own: rows are drawn, and sorted when sorted by size.
    void sizesChanged();
    void gitChanged();
    // Records how the run in `root` ended and lists the folder again, when the panel is still there.
    void finishGit(const GitRun::State& state, const QString& root);
    // Every listed row's name: git marks cover them all, whatever the quick filter shows.
    QStringList listedNames() const;
    void flush();

    const QUuid m_id = QUuid::createUuid();
    const std::shared_ptr<LocalFileSystem> m_local;
    GitTrust& m_gitTrust;
    const SizeScope m_sizeScope;
    PanelSizes m_sizes;
    PanelGitState m_git;
    bool m_batching = false; // the panel itself changes sizes or git state: it redraws and sorts once

    VirtualPath m_location;
    QList<FileEntry> m_entries;
    QList<FileEntry> m_allEntries;
    std::vector<int> m_shownRows; // the rows of m_allEntries that m_entries holds
    std::optional<NameFilter> m_quickFilter;
    bool m_quickFilterInvalid = false;
    std::optional<FootBar> m_footBar;
    int m_barFocusRequests = 0; // the last focus token handed to a bar; never repeats
    std::optional<QString> m_errorMessage;
    std::optional<Activity> m_activity;
    int m_revision = 0;
    RowInsertion m_insertion;
    int m_selectedIndex = 0;
    CursorRequest m_cursorRequest;
    bool m_previewVisible = false;
    bool m_previewDocked = false;
    int m_previewFocusRequest = 0;
    bool m_previewRaw = false;
    bool m_previewHex = false;
    double m_previewScale = 1;
    AppSettings& m_settings;
    PreviewMemory& m_memory;
    std::optional<QString> m_previewPath;
    std::optional<VirtualPath> m_previewItem;
    std::optional<QString> m_previewKey;
    bool m_previewAsText = false;
    std::optional<Activity> m_previewActivity;
    int m_previewRun = 0; // raised by every schedule: a waiting or fetching run that sees another number stops
    std::optional<int> m_previewWaitingRun; // the run scheduled last, until it ends
    std::optional<QString> m_previewScratch;
    std::optional<FetchedCopy> m_previewCopy; // of the last fetch
    bool m_previewFocused = false;
    bool m_rawBeforeHex = false;
    PDFFit m_pdfFit = PDFFit::width;
    PDFPager* m_pdfPager; // a child
    PreviewSearch* m_previewSearch; // a child
    PreviewOptions m_previewOptions;
    std::optional<ImageMeasure> m_imageMeasure;
    PreviewEditor* m_editor = nullptr; // a child of the panel while it edits
    bool m_keepsEdit = false;
    bool m_askingAboutEdit = false;
    bool m_previewEditing = false;
    bool m_revertingView = false;
    bool m_showsThumbnails = false;
    RowSet m_selectedRows;
    Names m_marked;
    quint64 m_marksGeneration = 0; // moves on with every change of the marks
    MarkedRows m_markedRows;
    EntrySort m_sortKey;
    bool m_sortAscending;
    PanelStats m_stats;
    QHash<QString, VirtualPath> m_archiveOrigins;
    int m_generation = 0;
    std::optional<int> m_navigating;
    // Stops the listing under way: Stop, or a newer listing, ends a host's long answer at once.
    std::shared_ptr<OperationControl> m_listingStop;
    std::optional<SearchResults> m_search;
    std::shared_ptr<SearchRun> m_searchRun;
    bool m_leftSearch = false; // the next listing counts as a change of place
    std::deque<FileEntry> m_intake; // hits taken in, their rows not yet merged; grows without moving them
    bool m_merging = false; // a merge of the intake runs in the background
    std::function<void()> m_endOfSearch; // the search's end, held back until its last hits are in

    Changes m_pending;
    bool m_flushScheduled = false;
};

} // namespace quon

Q_DECLARE_OPERATORS_FOR_FLAGS(quon::PanelModel::Changes)
