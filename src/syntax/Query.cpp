/*
 * Turns query text into a tree-sitter query with the tables needed to judge its matches, and runs
 * it over a tree. Compilation starts again after cutting out a failing top-level pattern; the
 * constructor then reads names, styles, predicates and settings once, so that matching only looks
 * them up by index. A run takes its cursor from a pool of the current thread and yields raw
 * matches. Tree-sitter's C library leaves predicates to its caller, so a match counts only once
 * holds() has tested it against the document's text.
 */
#include "syntax/Query.h"

#include "syntax/GrammarRegistry.h"
#include "syntax/LuaPattern.h"

namespace quon {

namespace {

// Errors a language may meet over both its queries before it stops repairing them.
constexpr qsizetype errorLimit = 16;

// Backtracking steps a "match?" may take over one capture's text: enough for every
// package expression, and a hostile line gives up in milliseconds.
constexpr int matchStepLimit = 200'000;

QString stepText(const TSQuery* query, const TSQueryPredicateStep& step)
{
    uint32_t length = 0;
    const char* text = ts_query_string_value_for_id(query, step.value_id, &length);
    return QString::fromUtf8(text, length);
}

// The text of a capture: the document's units over its node, the end clamped.
QStringView captureText(TSNode node, QStringView units)
{
    // Tree offsets count bytes of UTF-16, two to a unit: bytes 8 to 14 are the units from 4 up to
    // 7. A node that starts at or past the clamped end gives an empty view, which keeps sliced()
    // in range.
    const qsizetype start = ts_node_start_byte(node) / 2;
    const qsizetype end = std::min<qsizetype>(ts_node_end_byte(node) / 2, units.size());
    return start < end ? units.sliced(start, end - start) : QStringView();
}

// Running out of steps counts as no match, so a "match?" then fails while a "not-match?" holds.
bool anyMatch(const BoundedRegex& expression, QStringView text)
{
    try {
        return expression.matchesAnywhere(text);
    } catch (const BoundedRegex::LimitExceeded&) {
        return false; // a hostile text is no match
    }
}

// The one order for "any-of?" lists: readPattern sorts by it and holds() searches by it, and the
// binary search is right only while both use the same.
bool textLess(QStringView left, QStringView right)
{
    return left.compare(right) < 0;
}

// The query cursors no run on this thread holds now: a run takes one and gives it
// back, so that the many small layers of a document allocate no cursor each.
class SpareCursors {
public:
    SpareCursors() = default;
    SpareCursors(const SpareCursors&) = delete;
    SpareCursors& operator=(const SpareCursors&) = delete;
    ~SpareCursors()
    {
        for (TSQueryCursor* cursor : m_cursors)
            ts_query_cursor_delete(cursor);
    }

    TSQueryCursor* take()
    {
        if (m_cursors.empty())
            return ts_query_cursor_new();
        TSQueryCursor* cursor = m_cursors.back();
        m_cursors.pop_back();
        return cursor;
    }
    void giveBack(TSQueryCursor* cursor) { m_cursors.push_back(cursor); }

private:
    std::vector<TSQueryCursor*> m_cursors;
};

// One pool per thread needs no lock. A run should end on the thread that began it, or its cursor
// moves into another thread's pool.
thread_local SpareCursors spareCursors;

} // namespace

QString Query::CompileError::text() const
{
    return QStringLiteral("%1 %2: error %3 at byte %4").arg(language, kind).arg(type).arg(offset);
}

// Takes ownership of the query. Names and styles are indexed by capture id, predicates and
// settings by pattern index, so the numbers in a match serve directly as subscripts.
Query::Query(QString language, TSQuery* query, QByteArray text)
    : m_language(std::move(language)), m_query(query), m_text(std::move(text))
{
    const uint32_t captures = ts_query_capture_count(query);
    for (uint32_t id = 0; id < captures; ++id) {
        uint32_t length = 0;
        const char* name = ts_query_capture_name_for_id(query, id, &length);
        m_captureNames.append(QString::fromUtf8(name, length));
        m_styles.push_back(styleForScope(m_captureNames.last()));
    }
    const uint32_t patterns = ts_query_pattern_count(query);
    // Sized before any pattern is read, because readPattern writes by index; patternCount()
    // reports this size as well.
    m_predicates.resize(patterns);
    m_settings.resize(patterns);
    for (uint32_t pattern = 0; pattern < patterns; ++pattern)
        readPattern(pattern);
    // These lookups search the names gathered above, so they have to come after that loop.
    m_contentCapture = captureId(QStringLiteral("injection.content"));
    m_languageCapture = captureId(QStringLiteral("injection.language"));
}

Query::~Query()
{
    ts_query_delete(m_query);
}

std::shared_ptr<const Query> Query::compile(
    const QString& language, const TSLanguage* grammar, const QString& kind, QList<CompileError>& errors)
{
    const char* text = quon_query(language.toStdString(), kind.toStdString());
    if (!text)
        return nullptr;
    // The bytes are copied, so cutting patterns out leaves the registry's text as it was.
    return compile(language, grammar, kind, QByteArray(text), errors);
}

std::shared_ptr<const Query> Query::compile(const QString& language, const TSLanguage* grammar, const QString& kind,
    QByteArray text, QList<CompileError>& errors)
{
    // Each pass compiles, gives up or removes at least one byte, so the loop ends. Later offsets
    // refer to the shortened text: once a pattern of 40 bytes is cut from the front, an error that
    // stood at byte 100 is reported at byte 60.
    for (;;) {
        uint32_t offset = 0;
        TSQueryError type = TSQueryErrorNone;
        TSQuery* query = ts_query_new(grammar, text.constData(), uint32_t(text.size()), &offset, &type);
        if (query)
            return std::shared_ptr<const Query>(new Query(language, query, std::move(text)));
        errors.append(CompileError {language, kind, offset, int(type)});
        if (errors.size() >= errorLimit)
            return nullptr;
        const auto pattern = patternAround(offset, text);
        if (!pattern)
            return nullptr;
        text.remove(pattern->first, pattern->second - pattern->first);
    }
}

std::shared_ptr<const Query> Query::combine(const TSLanguage* grammar, const Query& first, const Query& second)
{
    // The line break ends a comment that closes the first text.
    const QByteArray text = first.m_text + '\n' + second.m_text;
    uint32_t offset = 0;
    TSQueryError type = TSQueryErrorNone;
    TSQuery* query = ts_query_new(grammar, text.constData(), uint32_t(text.size()), &offset, &type);
    if (!query)
        return nullptr;
    std::shared_ptr<const Query> combined(new Query(first.m_language, query, text));
    // An index into the joined query must stand for a pattern of the first, or for one of the
    // second shifted by the first's count: with 30 and 5 patterns, index 32 is the second's
    // pattern 2. Another total would break that, so the pair is refused.
    if (combined->patternCount() != first.patternCount() + second.patternCount())
        return nullptr;
    return combined;
}

// One forward scan that tracks bracket depth. The start moves to each quote or bracket that opens
// at depth 0, up to the offset, and the next one beyond it is the end. In "(a) @x (b) @y" offset 5
// gives [0, 7) and offset 8 gives [7, 13). With nothing opened at or before the offset there is no
// pattern to drop, and the result is null.
std::optional<std::pair<qsizetype, qsizetype>> Query::patternAround(qsizetype offset, QByteArrayView text)
{
    std::optional<qsizetype> start;
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool opens = c == '"' || c == '(' || c == '[';
        if (opens && depth == 0) {
            if (i > offset)
                return start ? std::optional(std::pair(*start, i)) : std::nullopt;
            start = i;
        }
        if (c == '"') {
            // Brackets and semicolons within a string must not count. A backslash takes the next
            // character with it, so an escaped quote does not end the string.
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                if (text[i] == '\\')
                    ++i;
            }
        } else if (c == '(' || c == '[') {
            ++depth;
        } else if (c == ')' || c == ']') {
            // Held at zero, since a stray closing bracket would otherwise leave the depth negative
            // and the next pattern's opening would go unnoticed.
            depth = std::max(0, depth - 1);
        } else if (c == ';') {
            // A comment may hold unbalanced brackets or quotes, so it is skipped up to its line
            // break.
            while (i < text.size() && text[i] != '\n')
                ++i;
        }
    }
    return start ? std::optional(std::pair(*start, text.size())) : std::nullopt;
}

// Tree-sitter gives a pattern's predicates as one flat run of steps, with a Done step closing
// each. The loop cuts the run into groups: (#not-eq? @a "x") arrives as the string "not-eq?", a
// capture id, the string "x" and Done, and becomes a negated equal.
void Query::readPattern(uint32_t pattern)
{
    uint32_t count = 0;
    const TSQueryPredicateStep* steps = ts_query_predicates_for_pattern(m_query, pattern, &count);
    for (uint32_t first = 0; first < count;) {
        uint32_t end = first;
        while (end < count && steps[end].type != TSQueryPredicateStepTypeDone)
            ++end;
        const std::span group(steps + first, end - first);
        // Advanced before the checks, so that each continue below goes on with the next group.
        first = end + 1;
        if (group.empty() || group[0].type != TSQueryPredicateStepTypeString)
            continue;
        QString name = stepText(m_query, group[0]);
        if (name == u"set!") {
            QStringList strings;
            for (const auto& step : group.subspan(1)) {
                if (step.type == TSQueryPredicateStepTypeString)
                    strings.append(stepText(m_query, step));
            }
            // A key without a value is stored with an empty string, which still answers
            // contains(); flags such as "injection.combined" are read that way. A key set twice
            // keeps the later value.
            if (!strings.isEmpty())
                m_settings[pattern].insert(strings[0], strings.value(1));
            continue;
        }
        if (group.size() < 2 || group[1].type != TSQueryPredicateStepTypeCapture)
            continue;
        Predicate predicate;
        predicate.capture = group[1].value_id;
        // The prefix comes off before the names are compared, so each predicate known below has
        // its negated form without a case of its own.
        predicate.negated = name.startsWith(u"not-");
        if (predicate.negated)
            name.remove(0, 4);
        // The Lua patterns of the packages read as regular expressions.
        const bool lua = name == u"lua-match?";
        if (name == u"eq?" && group.size() >= 3) {
            predicate.kind = Predicate::Kind::equal;
            if (group[2].type == TSQueryPredicateStepTypeCapture)
                predicate.operand.capture = group[2].value_id;
            else
                predicate.operand.text = stepText(m_query, group[2]);
        } else if ((name == u"match?" || lua) && group.size() >= 3) {
            const QString text = stepText(m_query, group[2]);
            auto expression
                = BoundedRegex::compile(lua ? regexFromLuaPattern(text) : text, true, false, matchStepLimit);
            // An expression that does not compile leaves the kind at never. The pattern's matches
            // are then all refused, negated or not, instead of passing unchecked.
            if (expression) {
                predicate.kind = Predicate::Kind::match;
                predicate.expression = std::make_shared<const BoundedRegex>(std::move(*expression));
            }
        } else if (name == u"any-of?") {
            predicate.kind = Predicate::Kind::anyOf;
            for (const auto& step : group.subspan(2))
                predicate.texts.push_back(stepText(m_query, step));
            std::ranges::sort(predicate.texts, textLess);
        } else {
            continue; // unknown to us, so it constrains nothing
        }
        m_predicates[pattern].push_back(std::move(predicate));
    }
}

// Each predicate of the pattern must hold, and the first that fails settles it. A capture with
// several nodes has each node's text tested; a capture absent from the match has no text to fail,
// so its predicate holds.
bool Query::holds(const TSQueryMatch& match, QStringView units) const
{
    const std::span captures(match.captures, match.capture_count);
    // Whether `test` holds for every text the capture `id` has in the match.
    const auto everyText = [&](uint32_t id, const auto& test) {
        return std::ranges::all_of(captures, [&](const TSQueryCapture& capture) {
            return capture.index != id || test(captureText(capture.node, units));
        });
    };
    for (const Predicate& predicate : m_predicates[match.pattern_index]) {
        bool holds = true;
        switch (predicate.kind) {
        case Predicate::Kind::equal: {
            QStringView right = predicate.operand.text;
            // Against another capture, only that capture's first node in the match is compared; if
            // the match lacks it, the right side is the empty text.
            if (const auto other = predicate.operand.capture) {
                const auto first = std::ranges::find(captures, *other, &TSQueryCapture::index);
                right = first == captures.end() ? QStringView() : captureText(first->node, units);
            }
            // Negation applies to each text by itself: "not-eq?" asks that no text equals the
            // right side, not merely that one of them differs.
            holds
                = everyText(predicate.capture, [&](QStringView text) { return (text == right) != predicate.negated; });
            break;
        }
        case Predicate::Kind::match:
            holds = everyText(predicate.capture,
                [&](QStringView text) { return anyMatch(*predicate.expression, text) != predicate.negated; });
            break;
        case Predicate::Kind::anyOf:
            holds = everyText(predicate.capture, [&](QStringView text) {
                return std::ranges::binary_search(predicate.texts, text, textLess) != predicate.negated;
            });
            break;
        case Predicate::Kind::never:
            return false;
        }
        if (!holds)
            return false;
    }
    return true;
}

std::optional<uint32_t> Query::captureId(const QString& name) const
{
    const qsizetype id = m_captureNames.indexOf(name);
    return id < 0 ? std::nullopt : std::optional(uint32_t(id));
}

// The cancel callback is held by reference and the cursor gets a pointer to this object's options,
// so the callback must outlive the run. A copied run would leave the progress callback reporting
// to the first object.
QueryRun::QueryRun(const Query& query, TSNode node, const IsCancelled& isCancelled, ByteRange bytes)
    : m_cursor(spareCursors.take()), m_isCancelled(isCancelled), m_options {this, &QueryRun::progress}
{
    // Set on every run, as a reused cursor still carries the byte range of the run before.
    ts_query_cursor_set_byte_range(m_cursor, bytes.from, bytes.to);
    ts_query_cursor_exec_with_options(m_cursor, query.query(), node, &m_options);
}

QueryRun::~QueryRun()
{
    spareCursors.giveBack(m_cursor);
}

bool QueryRun::progress(TSQueryCursorState* state)
{
    auto* run = static_cast<QueryRun*>(state->payload);
    // Once set, the flag stays set and the callback is not asked again, so a stopped run cannot
    // resume.
    run->m_stopped = run->m_stopped || run->m_isCancelled();
    return run->m_stopped;
}

bool QueryRun::next(TSQueryMatch& match)
{
    // Asked before each match as well, because a short search may finish before tree-sitter calls
    // the progress callback. After a false return, stopped() tells a stop from the end of the
    // matches. The captures of a match belong to the cursor, so use them before the next call.
    if (m_stopped || (m_stopped = m_isCancelled()))
        return false;
    return ts_query_cursor_next_match(m_cursor, &match);
}

bool QueryRun::stopped() const
{
    return m_stopped;
}

} // namespace quon
