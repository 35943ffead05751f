/*
 * Takes a panel from place to place and turns each finished listing into published state. navigate
 * raises the generation, cancels the listing before it, shows a banner and starts awaitListing.
 * That coroutine runs the request in the background and uses the outcome only if the generation is
 * still its own. apply then stores the place and rows before the marks, git state and sizes that
 * depend on them, and the cursor is placed last. A reload goes the same way, except during a
 * search, where the results are pruned instead.
 */
#include "model/panel/PanelModel.h"

#include "core/base/Background.h"
#include "core/fs/LocalFileSystem.h"
#include "core/ops/FileOperator.h"
#include "core/ops/OperationControl.h"
#include "model/base/ErrorText.h"
#include "model/panel/SearchRun.h"
#include "model/settings/AppSettings.h"

#include <QPointer>
#include <QScopedValueRollback>
#include <algorithm>
#include <cmath>
#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotask.h>

namespace quon {

PanelModel::PanelModel(
    const QString& path, EntrySort sort, bool ascending, std::shared_ptr<const DirectoryLister> lister, QObject* parent)
    : PanelModel(path, sort, ascending, std::move(lister), PanelServices {}, parent)
{
}

// services.gitTrust has to be set. Null settings or preview memory mean the shared ones. The size
// scope is copied twice: m_sizes uses one, and each listing request takes the other along.
PanelModel::PanelModel(const QString& path, EntrySort sort, bool ascending,
    std::shared_ptr<const DirectoryLister> lister, PanelServices services, QObject* parent)
    : QObject(parent), m_local(std::make_shared<LocalFileSystem>(std::move(lister), std::make_shared<FileOperator>())),
      m_gitTrust(*services.gitTrust), m_sizeScope(services.sizeScope), m_sizes(services.sizeScope),
      m_git(*services.gitTrust, std::move(services.gitRunner)), m_location(path), m_sortKey(sort),
      m_sortAscending(ascending),
      m_preview(std::make_unique<PanelPreview>(*this, services.settings ? *services.settings : AppSettings::shared(),
          services.previewMemory ? *services.previewMemory : PreviewMemory::shared()))
{
    connect(&m_sizes, &PanelSizes::sizesChanged, this, &PanelModel::sizesChanged);
    connect(&m_sizes, &PanelSizes::freeSpaceChanged, this, [this] { publish(freeSpaceChanged); });
    connect(&m_git, &PanelGitState::changed, this, &PanelModel::gitChanged);
    connect(&m_git, &PanelGitState::runChanged, this, [this] { publish(gitRunChanged); });
}

PanelModel::~PanelModel()
{
    // Background work is only told to stop, not waited for. A listing that finishes later finds
    // its QPointer null and ends without touching the panel.
    cancelSearchRun();
    if (m_listingStop)
        m_listingStop->cancel();
}

QString PanelModel::path() const
{
    if (m_location.inside) {
        // An archive with a recorded origin is shown under that origin instead of its real path.
        // If the origin displays as "/srv/x.zip" and the inside path is "docs", the result is
        // "/srv/x.zip/docs".
        const auto origin = m_archiveOrigins.constFind(m_location.real);
        if (origin != m_archiveOrigins.cend()) {
            const QString shown = origin->display();
            return m_location.inside->isEmpty() ? shown : shown + u'/' + *m_location.inside;
        }
    }
    return m_location.display();
}

ProviderHandle PanelModel::fileSystem() const
{
    return FileSystems::provider(m_location, m_local);
}

WritableHandle PanelModel::writableFileSystem() const
{
    return FileSystems::writable(m_location, m_local);
}

void PanelModel::navigate(const QString& to, const std::optional<QString>& selecting)
{
    navigate(VirtualPath(to), selecting);
}

void PanelModel::navigate(const VirtualPath& to, const std::optional<QString>& selecting, bool keepingCursor,
    bool fallingBack, const Names& highlighting)
{
    // The target is copied before anything else changes, since `to` may be this panel's own
    // m_location, as it is in a reload.
    CursorPlan plan {to.standardized(), selecting, 0, highlighting};
    if (m_search)
        endSearch();
    // A name given by the caller wins over the one under the cursor. The row is the second choice:
    // if the file at row 7 has gone, the cursor stays near row 7 rather than jumping to the top.
    if (keepingCursor) {
        if (!plan.name)
            plan.name = cursorName();
        plan.row = m_selectedIndex;
    }

    // From here on, the outcome of each earlier listing is out of date, even if it has already
    // been computed and is waiting to be delivered.
    ++m_generation;
    publish(generationChanged);
    m_navigating = m_generation;
    const int generation = m_generation;

    PanelListingRequest request {plan.target, m_local, m_sortKey, m_sortAscending, fallingBack, m_sizeScope};
    // Cancelling only saves work; the generation check is what keeps an old listing from being
    // applied.
    if (m_listingStop)
        m_listingStop->cancel();
    m_listingStop = std::make_shared<OperationControl>();
    const QPointer<PanelModel> self(this);
    // The stop function may run after the panel is gone or has moved on, so it holds a QPointer,
    // its own control and its generation. A late call cancels its own listing and changes nothing
    // else.
    const QUuid banner = begin(Activity::reading(plan.target), [self, generation, control = m_listingStop] {
        control->cancel();
        PanelModel* panel = self.data();
        if (!panel || panel->m_generation != generation)
            return;
        // Makes the waiting coroutine return without applying or reporting anything, so the rows
        // shown before the navigation stay.
        ++panel->m_generation;
        panel->m_navigating.reset();
        panel->publish(generationChanged | activityChanged);
        panel->m_activity.reset(); // ends this very action: nothing captured is used after it
    });
    awaitListing(std::move(request), m_listingStop, generation, banner, std::move(plan));
}

// The parameters are taken by value because the coroutine goes on after navigate has returned,
// when references to its locals would dangle.
QCoro::Task<void> PanelModel::awaitListing(PanelListingRequest request, std::shared_ptr<OperationControl> control,
    int generation, QUuid banner, CursorPlan plan)
{
    const QPointer<PanelModel> self(this);
    // The outcome carries a failure as a value: no exception crosses the co_await.
    struct Outcome {
        std::optional<PanelListing> listing;
        std::exception_ptr failure;
    };
    QFuture<Outcome> work = inBackground([request = std::move(request), control = std::move(control)] {
        const OperationControl::Scope scope(control);
        Outcome outcome;
        try {
            outcome.listing = request.run();
        } catch (...) {
            outcome.failure = std::current_exception();
        }
        return outcome;
    });
    const Outcome outcome = co_await work;
    // self is tested before the first use of a member after the wait, as the panel may have been
    // destroyed meanwhile.
    if (!self || self->m_generation != generation)
        co_return;

    // Ends the banner by its id, so an activity begun by something else in the meantime is left
    // alone.
    finish(banner);
    m_navigating.reset();
    // A failed listing changes only the message: place, rows and marks remain those of the last
    // success.
    if (outcome.failure) {
        assign(m_errorMessage, std::optional(ErrorText::describe(outcome.failure)), errorMessageChanged);
        co_return;
    }
    apply(*outcome.listing);
    placeCursorAfterListing(*outcome.listing, plan);
}

void PanelModel::placeCursorAfterListing(const PanelListing& listing, const CursorPlan& plan)
{
    // The listing came from a fallback folder, where the planned name and row mean nothing, so the
    // cursor goes to the top.
    if (listing.location != plan.target) {
        moveCursor(0);
        return;
    }
    const int named = plan.name ? firstRowNamed(*plan.name) : -1;
    const int row = named >= 0 ? named : clampedRow(plan.row);
    if (plan.highlighting.isEmpty())
        moveCursor(row);
    else
        highlight(plan.highlighting, row, false);
}

void PanelModel::apply(const PanelListing& listing)
{
    // Restores the previous value on leaving, also when an exception is thrown.
    const QScopedValueRollback batching(m_batching, true);
    // Coming back from a search counts as a new place even when the folder is the same, so the
    // filter and the marks are cleared.
    const bool newPlace = listing.location != m_location || std::exchange(m_leftSearch, false);
    // Stored first, because the git and size updates below read m_location.
    assign(m_location, listing.location, locationChanged);
    if (newPlace)
        clearQuickFilter();
    setEntries(listing.entries);

    if (newPlace) {
        setMarked({});
    } else if (!m_marked.isEmpty()) {
        Names listed;
        for (const FileEntry& entry : listing.entries)
            listed.insert(entry.name);
        // In the same place, marks survive for names still listed: with a and b marked and b and c
        // listed, b stays marked.
        setMarked(m_marked & listed);
    }

    m_git.applyListing(listing.repository, m_location.real, listedNames());
    m_stats = summarize(listing.entries);
    publish(statsChanged);
    m_sizes.applyListing(m_location, listing.sizes);
    m_sizes.updateFreeSpace();
    // A success clears the message left by an earlier failure.
    assign(m_errorMessage, std::optional<QString>(), errorMessageChanged);
    bumpRevision();
    if (newPlace)
        stateChanged();
    m_preview->schedule();
}

void PanelModel::reload(const std::optional<QString>& selecting)
{
    if (m_search) {
        pruneSearch();
        return;
    }
    // Without a name to select, the cursor is kept. Falling back is allowed, so a folder deleted
    // meanwhile leads to its nearest existing ancestor.
    navigate(m_location, selecting, !selecting.has_value(), true);
}

QUuid PanelModel::begin(const QString& text, std::function<void()> stop)
{
    // Replaces an activity already shown without calling its stop function. The fresh id makes a
    // later finish for the replaced one do nothing.
    m_activity = Activity {QUuid::createUuid(), text, QDateTime::currentDateTime(), std::move(stop)};
    publish(activityChanged);
    return m_activity->id;
}

void PanelModel::finish(const QUuid& id)
{
    if (m_activity && m_activity->id == id) {
        m_activity.reset();
        publish(activityChanged);
    }
}

void PanelModel::showError(const QString& message)
{
    assign(m_errorMessage, std::optional(message), errorMessageChanged);
}

void PanelModel::setShowsThumbnails(bool shows)
{
    // Setting the value it already has neither publishes nor reports a change of state.
    if (assign(m_showsThumbnails, shows, thumbnailsChanged))
        stateChanged();
}

void PanelModel::bumpRevision()
{
    ++m_revision;
    publish(revisionChanged);
}

} // namespace quon
