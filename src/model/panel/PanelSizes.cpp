/*
 * Keeps the size state of each folder row in the listed place and measures folders on request. A
 * request marks its rows as computing, then hands them to a Measuring object that runs the walks
 * and reports each total through arrived(). Results come back later, when the panel may show
 * another place, so callbacks compare the place they were started for with m_location before
 * touching the table. Free space takes a separate path, where a counter tells the newest read from
 * older ones.
 */
#include "model/panel/PanelSizes.h"

#include "core/base/Deliver.h"
#include "core/base/Then.h"
#include "core/fs/FreeSpace.h"
#include "core/fs/PathText.h"

#include <QCoreApplication>
#include <QPointer>
#include <memory>

namespace quon {

namespace {

// The ".." row leads out of the listing, so its total does not belong among the rows listed here.
bool isFolderRow(const FileEntry& entry)
{
    return entry.isDirectory() && entry.name != u"..";
}

} // namespace

// One request's walks: at most `window` at a time, each finished one starting
// the next. It lives until the last walk ends, whether or not the panel does,
// so the cache keeps every total asked for.
struct PanelSizes::Measuring {
    // Guarded, because the walks outlive the panel: it turns null when the panel is destroyed, and
    // later totals are then not reported.
    QPointer<PanelSizes> panel;
    SizeSourceHandle source;
    VirtualPath base;
    QStringList names;
    // Index of the first name not yet started; it only grows, so no name is walked twice in one
    // request.
    qsizetype next = 0;

    // Drops the stored totals one folder after another and starts the walks only after the last
    // one. With three names, calls 0 to 2 each forget one and call 3 starts the window. Walking
    // earlier could meet old totals that are still stored.
    static void forgetFrom(const std::shared_ptr<Measuring>& self, qsizetype index)
    {
        if (index == self->names.size()) {
            startWindow(self);
            return;
        }
        // The application is the receiver, not the panel, so the chain goes on after the panel is
        // gone. The captured pointer keeps this object alive between steps.
        deliver(self->source->forget(folderOf(self->base, self->names[index])), QCoreApplication::instance(),
            [self, index](const QFuture<void>&) { forgetFrom(self, index + 1); });
    }

    // With ten names this starts four and leaves six for startNext to pick up; with two names the
    // last two calls return at once.
    static void startWindow(const std::shared_ptr<Measuring>& self)
    {
        for (int i = 0; i < window; ++i)
            startNext(self);
    }

    static void startNext(const std::shared_ptr<Measuring>& self)
    {
        if (self->next == self->names.size())
            return;
        const QString name = self->names[self->next++];
        deliver(self->source->measure(folderOf(self->base, name)), QCoreApplication::instance(),
            [self, name](QFuture<DirectorySizeState> walk) {
                // The next walk starts before this result is read, so a failed walk does not stall
                // the rest.
                startNext(self);
                DirectorySizeState state;
                try {
                    state = walk.result();
                } catch (...) {
                    // A failed walk must still report a state. Otherwise the row would stay
                    // computing, which request() skips and refresh() preserves.
                    state = DirectorySizeState::known(0, true); // nothing was counted for sure
                }
                if (self->panel)
                    self->panel->arrived(self->base, name, state);
            });
    }
};

PanelSizes::PanelSizes(SizeScope scope, QObject* parent) : QObject(parent), m_scope(std::move(scope)) { }

PanelSizes::~PanelSizes() = default;

void PanelSizes::applyListing(const VirtualPath& location, const Sizes& sizes)
{
    // Set even when the sizes are equal, since arrived() and refresh() compare against it to
    // decide whether a result still belongs here.
    m_location = location;
    if (m_sizes == sizes)
        return;
    m_sizes = sizes;
    emit sizesChanged();
}

void PanelSizes::forget(const QSet<QString>& names)
{
    qsizetype removed = 0;
    for (const QString& name : names)
        removed += m_sizes.remove(name);
    if (removed > 0)
        emit sizesChanged();
}

void PanelSizes::clear(const VirtualPath& root)
{
    m_location = root;
    if (m_sizes.isEmpty())
        return;
    m_sizes.clear();
    emit sizesChanged();
}

// Picks the rows to measure, marks them as computing and starts their walks. A place without a
// size source, or a cursor outside the rows, changes nothing.
void PanelSizes::request(const QList<FileEntry>& entries, int cursor, bool force, const Measurable& measurable)
{
    const SizeSourceHandle source = m_scope(m_location);
    if (!source || cursor < 0 || cursor >= entries.size())
        return;
    QStringList candidates;
    const FileEntry& row = entries[cursor];
    // Tested before isDirectory(), so that ".." selects the listed folders rather than counting as
    // one folder itself.
    if (row.name == u"..") {
        for (const FileEntry& entry : entries)
            if (isFolderRow(entry))
                candidates.append(entry.name);
    } else if (row.isDirectory()) {
        candidates.append(row.name);
    }
    QStringList names;
    for (const QString& name : std::as_const(candidates)) {
        if (measurable && !measurable(name))
            continue;
        const auto state = m_sizes.constFind(name);
        // Rows without a state and remembered ones are measured at any request, known ones only
        // when forced. Computing rows are left out even then, so a second request does not start a
        // second walk of the same folder.
        if (state == m_sizes.cend() || state->kind() == DirectorySizeState::Kind::remembered
            || (state->kind() == DirectorySizeState::Kind::known && force))
            names.append(name);
    }
    if (names.isEmpty())
        return;
    // Marked before any walk starts, so an arriving total replaces the mark and not the other way
    // round.
    for (const QString& name : std::as_const(names))
        m_sizes.insert(name, DirectorySizeState::computing());
    emit sizesChanged();

    auto measuring = std::make_shared<Measuring>(Measuring {this, source, m_location, names});
    // Forced: the stored totals of each folder and below go first, so it is walked again.
    if (force)
        Measuring::forgetFrom(measuring, 0);
    else
        Measuring::startWindow(measuring);
}

void PanelSizes::arrived(const VirtualPath& base, const QString& name, const DirectorySizeState& state)
{
    // Leaving and coming back before the walk ends still takes the total, as only the place is
    // compared.
    if (m_location != base)
        return; // the panel shows another place now
    m_sizes.insert(name, state);
    emit sizesChanged();
}

void PanelSizes::refresh(const QList<FileEntry>& allEntries)
{
    // Copied now, because m_location may have changed by the time the answer arrives.
    const VirtualPath place = m_location;
    deliver(cachedSizes(allEntries, place, m_scope), this, [this, place](QFuture<Sizes> read) {
        if (m_location != place)
            return;
        Sizes merged = read.result();
        // Rows still being measured win over what the cache holds for them, or their computing
        // mark would vanish mid-walk.
        for (auto state = m_sizes.cbegin(); state != m_sizes.cend(); ++state)
            if (state->kind() == DirectorySizeState::Kind::computing)
                merged.insert(state.key(), *state);
        if (merged == m_sizes)
            return;
        m_sizes = merged;
        emit sizesChanged();
    });
}

void PanelSizes::invalidate()
{
    m_sizes.clear();
    if (const SizeSourceHandle source = m_scope(m_location))
        source->forget(m_location.real);
    emit sizesChanged();
}

void PanelSizes::updateFreeSpace()
{
    // Counted before the local check, so moving to a place that is not local also drops a read
    // still under way. If read 1 answers after read 2 began, 1 no longer equals the counter and
    // the answer is ignored.
    const int read = ++m_freeSpaceReads;
    if (!m_location.isLocal()) {
        setFreeSpace(std::nullopt);
        return;
    }
    deliver(FreeSpace::read(m_location.real), this, [this, read](QFuture<std::optional<qint64>> answer) {
        if (read == m_freeSpaceReads)
            setFreeSpace(answer.result());
    });
}

void PanelSizes::setFreeSpace(std::optional<qint64> bytes)
{
    if (m_freeSpace == bytes)
        return;
    m_freeSpace = bytes;
    emit freeSpaceChanged();
}

QFuture<PanelSizes::Sizes> PanelSizes::cachedSizes(
    const QList<FileEntry>& entries, const VirtualPath& place, const SizeScope& scope)
{
    const SizeSourceHandle source = scope(place);
    QStringList names;
    if (source)
        for (const FileEntry& entry : entries)
            if (isFolderRow(entry))
                names.append(entry.name);
    if (names.isEmpty())
        return QtFuture::makeReadyFuture(Sizes());
    // Kept parallel to the names: paths[i] is the folder of names[i]. States come back keyed by
    // path and are turned into row names through that index; a folder without a state gets no
    // entry.
    QStringList paths;
    for (const QString& name : std::as_const(names))
        paths.append(folderOf(place, name));
    return thenInBackground(source->states(paths), [names, paths](const QHash<QString, DirectorySizeState>& states) {
        Sizes sizes;
        for (qsizetype i = 0; i < names.size(); ++i)
            if (const auto state = states.constFind(paths[i]); state != states.cend())
                sizes.insert(names[i], *state);
        return sizes;
    });
}

// Measuring, forgetting and reading states all build their path here, so they agree on which
// folder a row means.
QString PanelSizes::folderOf(const VirtualPath& place, const QString& name)
{
    return PathText::appendingComponent(place.real, name);
}

} // namespace quon
