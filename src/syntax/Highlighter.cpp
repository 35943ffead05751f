#include "syntax/Highlighter.h"

#include "syntax/GrammarRegistry.h"
#include "syntax/Queries.h"

#include <QHash>
#include <algorithm>
#include <limits>

namespace quon {

namespace {

constexpr std::uint8_t unpainted = 0xFF;
// Layers below the document's own that may still look for injections.
constexpr int lastInjectingDepth = 3;

// A capture to paint: where, what, and the pattern that decides between equal nodes.
struct Note {
    uint32_t start;
    uint32_t end;
    uint32_t pattern;
    Style style;
};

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
// it), its paint buffer and whether it was stopped.
class Painting {
public:
    Painting(QStringView units, const IsCancelled& isCancelled)
        : m_units(units), m_isCancelled(isCancelled), m_buffer(units.size(), unpainted)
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
    // Paints a layer's captures, then the layers embedded in it.
    void paint(TSTree* tree, const Queries& queries, int depth);

    bool stopped() { return m_stopped || (m_stopped = m_isCancelled()); }
    const std::vector<std::uint8_t>& buffer() const { return m_buffer; }

private:
    // A language's grammar and queries, looked up once per call.
    struct Language {
        const TSLanguage* grammar = nullptr;
        std::shared_ptr<const Queries> queries;
    };

    static const char* read(void* payload, uint32_t byte, TSPoint, uint32_t* bytesRead);
    static bool progress(TSParseState* state);
    Language languageNamed(const QString& name);
    // Notes the captures to paint and, with `inject`, collects the injections; false when stopped.
    bool walk(TSNode root, const Pass& pass, bool inject, std::vector<Note>& notes,
        std::vector<Query::Injection>& injections);
    void noteCaptures(const TSQueryMatch& match, const Query& query, std::vector<Note>& notes) const;
    void fill(std::vector<Note>& notes);

    QStringView m_units;
    const IsCancelled& m_isCancelled;
    std::vector<std::uint8_t> m_buffer;
    QHash<QString, Language> m_languages;
    QHash<const TSLanguage*, TSParser*> m_parsers;
    bool m_stopped = false;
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
    std::optional<InjectionFinder> finder;
    if (inject && pass.firstInjection < query.patternCount())
        finder.emplace(query, m_units);
    if (pass.firstInjection == 0 && !(finder && finder->findsAny()))
        return true; // nothing to paint and nothing to find
    QueryRun run(query, root, m_isCancelled);
    TSQueryMatch match;
    while (run.next(match)) {
        if (match.pattern_index < pass.firstInjection)
            noteCaptures(match, query, notes);
        else if (finder && query.holds(match, m_units))
            finder->add(match);
    }
    if (run.stopped())
        return false;
    if (finder)
        std::ranges::move(finder->take(), std::back_inserter(injections));
    return true;
}

void Painting::noteCaptures(const TSQueryMatch& match, const Query& query, std::vector<Note>& notes) const
{
    if (match.capture_count == 0 || !query.holds(match, m_units))
        return;
    const auto size = uint32_t(m_units.size());
    for (const TSQueryCapture& capture : std::span(match.captures, match.capture_count)) {
        const std::optional<Style> style = query.styles()[capture.index];
        const uint32_t start = ts_node_start_byte(capture.node) / 2;
        const uint32_t end = std::min(ts_node_end_byte(capture.node) / 2, size);
        if (style && start < end)
            notes.push_back(Note {start, end, match.pattern_index, *style});
    }
}

void Painting::fill(std::vector<Note>& notes)
{
    // Inner nodes after the nodes around them, later patterns after earlier ones.
    std::ranges::stable_sort(notes, [](const Note& a, const Note& b) {
        if (a.start != b.start)
            return a.start < b.start;
        if (a.end != b.end)
            return a.end > b.end;
        return a.pattern < b.pattern;
    });
    for (const Note& note : notes)
        std::fill(m_buffer.begin() + note.start, m_buffer.begin() + note.end, static_cast<std::uint8_t>(note.style));
}

void Painting::paint(TSTree* tree, const Queries& queries, int depth)
{
    const TSNode root = ts_tree_root_node(tree);
    std::vector<Note> notes;
    std::vector<Query::Injection> injections;
    for (const Pass& pass : passesOf(queries)) {
        if (!walk(root, pass, depth <= lastInjectingDepth, notes, injections)) {
            m_stopped = true;
            return;
        }
    }
    fill(notes);
    for (const Query::Injection& injection : injections) {
        if (stopped())
            return;
        std::shared_ptr<const Queries> injected;
        if (TSTree* layer = parse(injection.language, injection.ranges, injected)) {
            paint(layer, *injected, depth + 1);
            ts_tree_delete(layer);
        }
    }
}

} // namespace

QList<Span> Highlighter::highlight(const QString& text, const QString& language)
{
    return highlight(text, language, [] { return false; });
}

QList<Span> Highlighter::highlight(const QString& text, const QString& language, const IsCancelled& isCancelled)
{
    // The parser counts the text's bytes in 32 bits.
    if (text.isEmpty() || text.size() > std::numeric_limits<int32_t>::max() / 2)
        return {};
    Painting painting(text, isCancelled);
    std::shared_ptr<const Queries> queries;
    TSTree* tree = painting.parse(language, {}, queries);
    if (!tree)
        return {};
    painting.paint(tree, *queries, 0);
    ts_tree_delete(tree);
    if (painting.stopped())
        return {};
    return spans(painting.buffer());
}

QList<Span> Highlighter::spans(std::span<const std::uint8_t> buffer)
{
    QList<Span> result;
    for (size_t start = 0; start < buffer.size();) {
        const std::uint8_t value = buffer[start];
        size_t end = start + 1;
        while (end < buffer.size() && buffer[end] == value)
            ++end;
        if (value != unpainted && value != std::uint8_t(Style::plain) && value < allStyles.size())
            result.append(Span {qsizetype(start), qsizetype(end - start), static_cast<Style>(value)});
        start = end;
    }
    return result;
}

} // namespace quon
