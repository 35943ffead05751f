#include "syntax/Highlighter.h"

#include "syntax/DiffHighlight.h"
#include "syntax/GrammarRegistry.h"
#include "syntax/Queries.h"
#include "syntax/Spread.h"

#include <QHash>
#include <QThread>
#include <algorithm>
#include <future>
#include <limits>
#include <optional>
#include <system_error>

namespace quon {

namespace {

constexpr std::uint8_t unpainted = 0xFF;
// Layers below the document's own that may still look for injections.
constexpr int lastInjectingDepth = 3;

// A capture to paint: where, what, the pattern that decides between equal nodes, and
// its match's first byte, which keeps the order of equal notes the same however the
// walk was split.
struct Note {
    uint32_t start;
    uint32_t end;
    uint32_t matchStart;
    uint16_t pattern; // as wide as the engine's pattern index
    Style style;
};
// Millions of notes are sorted, merged and painted: 16 bytes each, not 20.
static_assert(sizeof(Note) == 16);

// The order notes paint in: inner nodes after the nodes around them, later patterns
// after earlier ones. Notes equal in all four come from one match, or from matches
// that one byte range holds, whose engine order a stable sort keeps.
bool paintsBefore(const Note& a, const Note& b)
{
    if (a.start != b.start)
        return a.start < b.start;
    if (a.end != b.end)
        return a.end > b.end;
    if (a.pattern != b.pattern)
        return a.pattern < b.pattern;
    return a.matchStart < b.matchStart;
}

// Sorts a walk's notes into paint order, as a stable sort would. The engine reports
// matches nearly in that order: a note out of place is mostly a few places late, and
// moving it back costs less than sorting them all. One far late falls back to the
// full sort, which keeps the order of equal notes as the moves did.
void sortNotes(std::vector<Note>& notes)
{
    constexpr size_t reach = 32;
    for (size_t index = 1; index < notes.size(); ++index) {
        if (!paintsBefore(notes[index], notes[index - 1]))
            continue;
        const Note late = notes[index];
        size_t place = index;
        for (; place > 0 && paintsBefore(late, notes[place - 1]); --place) {
            if (index - place == reach) {
                notes[place] = late;
                std::ranges::stable_sort(notes, paintsBefore);
                return;
            }
            notes[place] = notes[place - 1];
        }
        notes[place] = late;
    }
}

// A match of an injection pattern, kept until the layer's matches are all in.
struct Caught {
    uint32_t matchStart;
    uint32_t pattern;
    std::vector<TSQueryCapture> captures;
};

// What the walk over one byte range of a layer found: the matches that start there.
struct Found {
    std::vector<Note> notes;
    std::optional<InjectionFinder> injections;
};

// The smallest start byte of a match's captures: the range holding it keeps the match.
uint32_t startOf(const TSQueryMatch& match)
{
    uint32_t start = std::numeric_limits<uint32_t>::max();
    for (const TSQueryCapture& capture : std::span(match.captures, match.capture_count))
        start = std::min(start, ts_node_start_byte(capture.node));
    return start;
}

// One walk of a query over a layer: patterns before `firstInjection` paint, the
// others find injections.
struct Pass {
    const Query* query;
    uint32_t firstInjection;
};

// The walks that paint a layer of a language and find its injections.
std::vector<Pass> passesOf(const Queries& queries)
{
    if (queries.combined)
        return {{queries.combined.get(), queries.highlights->patternCount()}};
    std::vector<Pass> passes;
    if (queries.highlights)
        passes.push_back({queries.highlights.get(), queries.highlights->patternCount()});
    if (queries.injections)
        passes.push_back({queries.injections.get(), 0});
    return passes;
}

// One call's parsers (one per grammar, so that the many layers of one language share
// it), its fills in paint order and whether it was stopped.
class Painting {
public:
    Painting(QStringView units, const IsCancelled& isCancelled, const Highlighter::Threads& threads)
        : m_units(units), m_isCancelled(isCancelled), m_threads(threads)
    {
    }
    ~Painting()
    {
        for (TSParser* parser : std::as_const(m_parsers))
            ts_parser_delete(parser);
    }
    Painting(const Painting&) = delete;
    Painting& operator=(const Painting&) = delete;

    // The tree of `language` over the units, restricted to `ranges` when there are
    // any; null without a grammar and queries, on refused ranges, or when stopped.
    TSTree* parse(const QString& language, std::span<const TSRange> ranges, std::shared_ptr<const Queries>& queries);
    // Paints a layer's captures, then the layers embedded in it; frees the tree.
    void paint(TSTree* tree, const Queries& queries, int depth);

    bool stopped() { return m_stopped || (m_stopped = m_isCancelled()); }
    // The spans the layers' notes paint, empty when stopped.
    QList<Span> painted();

private:
    // A language's grammar and queries, looked up once per call.
    struct Language {
        const TSLanguage* grammar = nullptr;
        std::shared_ptr<const Queries> queries;
    };

    static const char* read(void* payload, uint32_t byte, TSPoint, uint32_t* bytesRead);
    static bool progress(TSParseState* state);
    Language languageNamed(const QString& name);
    // Notes the captures to paint, in paint order, and with `inject` collects the
    // injections; false when stopped.
    bool walk(TSNode root, const Pass& pass, bool inject, std::vector<Note>& notes,
        std::vector<Query::Injection>& injections);
    // The matches of a pass that start in `bytes`; false when stopped.
    bool walkRange(
        TSNode root, const Pass& pass, bool inject, ByteRange bytes, const IsCancelled& cancelled, Found& found) const;
    void noteCaptures(
        const TSQueryMatch& match, uint32_t matchStart, const Query& query, std::vector<Note>& notes) const;
    // A layer's notes, in paint order, after those of the layers painted before.
    void record(std::vector<Note>& notes);
    void paintInjection(const Query::Injection& injection, int depth);
    // The injections painted in groups on several threads, their fills kept in order.
    void paintSpread(const std::vector<Query::Injection>& injections, int depth);
    // Whether work over this many units is worth spreading over threads.
    bool spreads(qsizetype units) const { return m_threads.count > 1 && units >= m_threads.splitFrom; }
    // Frees a walked tree; a big one on a thread of its own while the call goes on.
    void drop(TSTree* tree);

    QStringView m_units;
    const IsCancelled& m_isCancelled;
    Highlighter::Threads m_threads;
    std::vector<Note> m_fills; // each layer's notes in the order they paint, each layer's sorted
    QHash<QString, Language> m_languages;
    QHash<const TSLanguage*, TSParser*> m_parsers;
    bool m_stopped = false;
    std::vector<std::future<void>> m_drops; // waited for when the call ends
};

const char* Painting::read(void* payload, uint32_t byte, TSPoint, uint32_t* bytesRead)
{
    const QStringView units = static_cast<Painting*>(payload)->m_units;
    const auto bytes = reinterpret_cast<const char*>(units.utf16());
    const uint32_t total = uint32_t(units.size()) * 2;
    *bytesRead = byte < total ? total - byte : 0;
    return bytes + std::min(byte, total);
}

bool Painting::progress(TSParseState* state)
{
    return static_cast<Painting*>(state->payload)->stopped();
}

TSTree* Painting::parse(
    const QString& language, std::span<const TSRange> ranges, std::shared_ptr<const Queries>& queries)
{
    const auto [grammar, found] = languageNamed(language);
    if (!grammar || !found)
        return nullptr;
    queries = found;
    TSParser*& parser = m_parsers[grammar];
    if (!parser) {
        parser = ts_parser_new();
        if (!ts_parser_set_language(parser, grammar))
            return nullptr; // the parser stays, refusing this grammar on every try
    }
    if (!ts_parser_set_included_ranges(parser, ranges.data(), uint32_t(ranges.size())))
        return nullptr;
    const TSInput input {this, &Painting::read, TSInputEncodingUTF16LE, nullptr};
    const TSParseOptions options {this, &Painting::progress};
    TSTree* tree = ts_parser_parse_with_options(parser, nullptr, input, options);
    if (!tree)
        ts_parser_reset(parser);
    return tree;
}

Painting::Language Painting::languageNamed(const QString& name)
{
    const auto found = m_languages.constFind(name);
    if (found != m_languages.cend())
        return *found;
    Language language {quon_grammar(name.toStdString()), nullptr};
    if (language.grammar)
        language.queries = Queries::forLanguage(name);
    m_languages.insert(name, language);
    return language;
}

bool Painting::walk(
    TSNode root, const Pass& pass, bool inject, std::vector<Note>& notes, std::vector<Query::Injection>& injections)
{
    const Query& query = *pass.query;
    const bool injecting = inject && pass.firstInjection < query.patternCount() && query.contentCapture();
    if (pass.firstInjection == 0 && !injecting)
        return true; // nothing to paint and nothing to find
    // A big layer walks in byte ranges, a few more than threads so that a slow one
    // holds up less.
    const uint32_t from = ts_node_start_byte(root);
    const uint32_t size = ts_node_end_byte(root) - from;
    const bool split = spreads(size / 2);
    const int ranges = split ? m_threads.count * 2 : 1;
    const auto boundary = [&](int range) {
        if (range == 0)
            return uint32_t(0);
        if (range == ranges)
            return std::numeric_limits<uint32_t>::max();
        return uint32_t(from + uint64_t(size) * range / ranges);
    };
    std::vector<Found> found(ranges);
    const bool finished
        = spread(ranges, m_threads.count, m_isCancelled, [&](int range, int, const IsCancelled& cancelled) {
              Found& part = found[range];
              walkRange(root, pass, injecting, {boundary(range), boundary(range + 1)}, cancelled, part);
              sortNotes(part.notes);
          });
    if (!finished)
        return false;
    for (Found& part : found) {
        // Sorted runs merge stably, earlier ranges first, as one stable sort would order them.
        // A range's notes start in it or later, so only the tail of those before can interleave.
        if (notes.empty()) {
            notes = std::move(part.notes);
        } else if (!part.notes.empty()) {
            const auto middle = std::ssize(notes);
            const auto first = std::ranges::upper_bound(notes, part.notes.front(), paintsBefore) - notes.begin();
            std::ranges::move(part.notes, std::back_inserter(notes));
            std::inplace_merge(notes.begin() + first, notes.begin() + middle, notes.end(), paintsBefore);
        }
    }
    if (!injecting)
        return true;
    InjectionFinder& finder = *found.front().injections;
    for (Found& part : std::span(found).subspan(1))
        finder.append(std::move(*part.injections));
    std::ranges::move(finder.take(), std::back_inserter(injections));
    return true;
}

bool Painting::walkRange(
    TSNode root, const Pass& pass, bool inject, ByteRange bytes, const IsCancelled& cancelled, Found& found) const
{
    const Query& query = *pass.query;
    QueryRun run(query, root, cancelled, bytes);
    std::vector<Caught> caught;
    if (inject)
        found.injections.emplace(query, m_units);
    TSQueryMatch match;
    while (run.next(match)) {
        if (match.capture_count == 0)
            continue; // paints nothing, injects nothing
        const uint32_t matchStart = startOf(match);
        if (matchStart < bytes.from || matchStart >= bytes.to)
            continue; // the range holding its start keeps it
        if (match.pattern_index < pass.firstInjection)
            noteCaptures(match, matchStart, query, found.notes);
        else if (inject && query.holds(match, m_units))
            caught.push_back(
                Caught {matchStart, match.pattern_index, {match.captures, match.captures + match.capture_count}});
    }
    if (run.stopped())
        return false;
    if (inject) {
        // Met in the order they start, so that the injections come out alike however split.
        std::ranges::stable_sort(caught, {}, &Caught::matchStart);
        for (const Caught& each : caught)
            found.injections->add(
                TSQueryMatch {0, uint16_t(each.pattern), uint16_t(each.captures.size()), each.captures.data()});
    }
    return true;
}

void Painting::noteCaptures(
    const TSQueryMatch& match, uint32_t matchStart, const Query& query, std::vector<Note>& notes) const
{
    if (!query.holds(match, m_units))
        return;
    const auto size = uint32_t(m_units.size());
    for (const TSQueryCapture& capture : std::span(match.captures, match.capture_count)) {
        const std::optional<Style> style = query.styles()[capture.index];
        const uint32_t start = ts_node_start_byte(capture.node) / 2;
        const uint32_t end = std::min(ts_node_end_byte(capture.node) / 2, size);
        if (style && start < end)
            notes.push_back(Note {start, end, matchStart, match.pattern_index, *style});
    }
}

void Painting::record(std::vector<Note>& notes)
{
    if (m_fills.empty())
        m_fills = std::move(notes);
    else
        std::ranges::move(notes, std::back_inserter(m_fills));
}

void Painting::paint(TSTree* tree, const Queries& queries, int depth)
{
    const TSNode root = ts_tree_root_node(tree);
    std::vector<Note> notes;
    std::vector<Query::Injection> injections;
    for (const Pass& pass : passesOf(queries)) {
        if (!walk(root, pass, depth <= lastInjectingDepth, notes, injections)) {
            m_stopped = true;
            break;
        }
    }
    drop(tree);
    if (m_stopped)
        return;
    record(notes);
    if (injections.size() > 1 && spreads(m_units.size())) {
        paintSpread(injections, depth + 1);
        return;
    }
    for (const Query::Injection& injection : injections) {
        if (stopped())
            return;
        paintInjection(injection, depth + 1);
    }
}

void Painting::paintInjection(const Query::Injection& injection, int depth)
{
    std::shared_ptr<const Queries> injected;
    if (TSTree* layer = parse(injection.language, injection.ranges, injected))
        paint(layer, *injected, depth);
}

void Painting::drop(TSTree* tree)
{
    const TSNode root = ts_tree_root_node(tree);
    if (spreads((ts_node_end_byte(root) - ts_node_start_byte(root)) / 2)) {
        try {
            m_drops.push_back(std::async(std::launch::async, ts_tree_delete, tree));
            return;
        } catch (const std::system_error&) {
            // no thread to be had: freed here
        }
    }
    ts_tree_delete(tree);
}

void Painting::paintSpread(const std::vector<Query::Injection>& injections, int depth)
{
    // Runs of neighbouring injections of about equal size, a few per thread.
    const auto sizeOf = [](const Query::Injection& injection) {
        uint64_t size = 64; // a layer costs something however small
        for (const TSRange& range : injection.ranges)
            size += range.end_byte - range.start_byte;
        return size;
    };
    uint64_t total = 0;
    for (const Query::Injection& injection : injections)
        total += sizeOf(injection);
    const uint64_t share = total / uint64_t(m_threads.count * 4) + 1;
    std::vector<size_t> firsts {0};
    uint64_t run = 0;
    for (size_t index = 0; index < injections.size(); ++index) {
        if (run >= share) {
            firsts.push_back(index);
            run = 0;
        }
        run += sizeOf(injections[index]);
    }
    firsts.push_back(injections.size());

    const int groups = int(firsts.size()) - 1;
    std::vector<std::vector<Note>> fills(groups);
    std::vector<std::unique_ptr<Painting>> painters(m_threads.count);
    const bool finished
        = spread(groups, m_threads.count, m_isCancelled, [&](int group, int slot, const IsCancelled& cancelled) {
              std::unique_ptr<Painting>& painter = painters[slot];
              if (!painter)
                  painter = std::make_unique<Painting>(m_units, cancelled, Highlighter::Threads {1});
              for (size_t index = firsts[group]; index < firsts[group + 1] && !painter->stopped(); ++index)
                  painter->paintInjection(injections[index], depth);
              fills[group] = std::exchange(painter->m_fills, {});
          });
    if (!finished) {
        m_stopped = true;
        return;
    }
    for (std::vector<Note>& group : fills)
        std::ranges::move(group, std::back_inserter(m_fills));
}

QList<Span> Painting::painted()
{
    // A big text is painted in pieces side by side, each piece by every note over it.
    const auto size = uint32_t(m_units.size());
    const int pieces = spreads(size) ? m_threads.count : 1;
    const auto boundary = [&](int piece) { return uint32_t(uint64_t(size) * piece / pieces); };
    std::vector<std::uint8_t> buffer(size, unpainted);
    std::vector<QList<Span>> found(pieces);
    const bool finished = spread(pieces, m_threads.count, m_isCancelled, [&](int piece, int, const IsCancelled&) {
        const uint32_t from = boundary(piece);
        const uint32_t to = boundary(piece + 1);
        for (const Note& note : m_fills) {
            const uint32_t start = std::max(note.start, from);
            const uint32_t end = std::min(note.end, to);
            if (start < end)
                std::fill(buffer.begin() + start, buffer.begin() + end, static_cast<std::uint8_t>(note.style));
        }
        found[piece] = Highlighter::spans(std::span(buffer).subspan(from, to - from));
        for (Span& span : found[piece])
            span.location += from;
    });
    if (!finished)
        return {};
    QList<Span> result = std::move(found.front());
    qsizetype total = 0;
    for (const QList<Span>& piece : found)
        total += piece.size();
    result.reserve(total); // grown once, as spans() does
    for (const QList<Span>& piece : std::span(found).subspan(1)) {
        auto next = piece.cbegin();
        // A run over the cut was cut in two.
        if (next != piece.cend() && !result.isEmpty() && result.last().style == next->style
            && result.last().location + result.last().length == next->location) {
            result.last().length += next->length;
            ++next;
        }
        result.append(next, piece.cend());
    }
    return result;
}

} // namespace

QList<Span> Highlighter::highlight(const QString& text, const QString& language)
{
    return highlight(text, language, [] { return false; });
}

QList<Span> Highlighter::highlight(const QString& text, const QString& language, const IsCancelled& isCancelled)
{
    return highlight(text, language, isCancelled, Threads {});
}

QList<Span> Highlighter::highlight(
    const QString& text, const QString& language, const IsCancelled& isCancelled, const Threads& threads)
{
    // The parser counts the text's bytes in 32 bits.
    if (text.isEmpty() || text.size() > std::numeric_limits<int32_t>::max() / 2)
        return {};
    Painting painting(text, isCancelled, threads);
    std::shared_ptr<const Queries> queries;
    TSTree* tree = painting.parse(language, {}, queries);
    if (!tree)
        return language == DiffHighlight::language ? DiffHighlight::spans(text, isCancelled) : QList<Span>();
    painting.paint(tree, *queries, 0);
    if (painting.stopped())
        return {};
    return painting.painted();
}

int Highlighter::Threads::available()
{
    // A core is left for the window's own thread.
    return std::clamp(QThread::idealThreadCount() - 1, 1, 4);
}

QList<Span> Highlighter::spans(std::span<const std::uint8_t> buffer)
{
    const auto eachSpan = [buffer](const auto& take) {
        for (size_t start = 0; start < buffer.size();) {
            const std::uint8_t value = buffer[start];
            size_t end = start + 1;
            while (end < buffer.size() && buffer[end] == value)
                ++end;
            if (value != unpainted && value != std::uint8_t(Style::plain) && value < allStyles.size())
                take(Span {qsizetype(start), qsizetype(end - start), static_cast<Style>(value)});
            start = end;
        }
    };
    // Counted first: a list that grows as it goes copies itself inside the allocator,
    // under its lock, tens of megabytes at a time in a long text.
    qsizetype count = 0;
    eachSpan([&count](const Span&) { ++count; });
    QList<Span> result;
    result.reserve(count);
    eachSpan([&result](const Span& span) { result.append(span); });
    return result;
}

} // namespace quon
