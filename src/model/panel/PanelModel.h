#pragma once

#include "core/fs/DirectoryLister.h"
#include "core/fs/DirectorySizeState.h"
#include "core/fs/EntrySort.h"
#include "core/fs/FileEntry.h"
#include "core/fs/FileSystems.h"
#include "core/fs/VirtualPath.h"
#include "core/git/GitRepository.h"
#include "core/match/NameFilter.h"
#include "core/search/FileSearchHit.h"
#include "model/panel/ChangeBatch.h"
#include "model/panel/CursorRequest.h"
#include "model/panel/FootBar.h"
#include "model/panel/MarkedRows.h"
#include "model/panel/PanelGitState.h"
#include "model/panel/PanelListing.h"
#include "model/panel/PanelPreview.h"
#include "model/panel/PanelSavedState.h"
#include "model/panel/PanelServices.h"
#include "model/panel/PanelSizes.h"
#include "model/panel/PanelStats.h"
#include "model/panel/RowInsertion.h"
#include "model/panel/RowMerge.h"
#include "model/panel/SearchResults.h"
#include "model/window/Activity.h"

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

class LocalFileSystem;
class OperationControl;
class SearchRun;

// One file panel apart from its drawing: the place it lists, its sorted rows,
// cursor, selection, marks and quick filter; its preview is a model of its
// own that follows the cursor (PanelPreview). Lives on the main thread;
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
        thumbnailsChanged = 1u << 10,
        markedChanged = 1u << 11,
        sortChanged = 1u << 12,
        directorySizesChanged = 1u << 13,
        statsChanged = 1u << 14,
        generationChanged = 1u << 15,
        archiveOriginsChanged = 1u << 16,
        freeSpaceChanged = 1u << 17,
        searchChanged = 1u << 18,
        gitRunChanged = 1u << 19,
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
    // Says on the error line what went wrong; the next listing clears it.
    void showError(const QString& message);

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
    // Puts the cursor on `row`, the only row selected.
    void moveCursor(int row);
    VirtualPath itemLocation(const QString& name) const;
    std::optional<QString> localPath(int row) const;
    std::optional<QString> localPath(const QString& name) const;
    std::optional<QString> selectedPath() const;

    // Set by the tab to fetch and open an archive that is not a plain local file.
    std::function<void(const VirtualPath&)> opensArchiveCopy;
    const QHash<QString, VirtualPath>& archiveOrigins() const { return m_archiveOrigins; }

    // ---- The preview of the file under the cursor and its edit; made with the panel
    PanelPreview& preview() const { return *m_preview; }

    // ---- How the rows show: as thumbnails instead of a list
    bool showsThumbnails() const { return m_showsThumbnails; }
    void setShowsThumbnails(bool shows);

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

    void highlight(const Names& names, int cursor, bool keepsPlace);
    void setSelectedIndex(int index);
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
        return m_changes.assign(field, value, change);
    }
    void publish(Changes changes) { m_changes.add(changes); }
    void bumpRevision();
    // Sizes or git state moved on their own: rows are drawn, and sorted when sorted by size.
    void sizesChanged();
    void gitChanged();
    // Records how the run in `root` ended and lists the folder again, when the panel is still there.
    void finishGit(const GitRun::State& state, const QString& root);
    // Every listed row's name: git marks cover them all, whatever the quick filter shows.
    QStringList listedNames() const;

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

    ChangeBatch<Changes> m_changes {this, [this](Changes changes) { emit changed(changes); }};
    // Last, so it goes first: its runs and edit may still read the listing as they stop.
    std::unique_ptr<PanelPreview> m_preview;
};

} // namespace quon

Q_DECLARE_OPERATORS_FOR_FLAGS(quon::PanelModel::Changes)
