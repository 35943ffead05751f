/*
 * Finds the embedded languages in a tree and the byte ranges each one covers. The query's matches
 * that pass their predicates go to a finder, which settles the language, works out the covered
 * parts of the content nodes and files them either as an injection of their own or into a group
 * shared by several matches. Finders filled separately can be merged in order, and taking the
 * result empties the finder.
 */
#include "syntax/Catalog.h"
#include "syntax/Query.h"

namespace quon {

namespace {

// The name the packages write where the catalogue has another.
QString catalogueName(const QString& name)
{
    return name == u"markdown_inline" ? QStringLiteral("markdown.inline") : name;
}

// The text over a node with its surrounding blanks and line breaks removed.
QString nodeText(TSNode node, QStringView units)
{
    const qsizetype start = ts_node_start_byte(node) / 2;
    const qsizetype end = std::min<qsizetype>(ts_node_end_byte(node) / 2, units.size());
    return start < end ? units.sliced(start, end - start).toString().trimmed() : QString();
}

TSRange between(TSPoint startPoint, uint32_t startByte, TSPoint endPoint, uint32_t endByte)
{
    return TSRange {startPoint, endPoint, startByte, endByte};
}

} // namespace

// Without Children::all the result is the node minus its children: the cursor stands at the end of
// the last child cut out, and each gap before the next becomes a range. A node over bytes 10 to 50
// with children at 20 to 26 and 40 to 50 gives [10, 20) and [26, 40). Under unnamed only named
// children are cut out. A node its children cover entirely gives no range.
std::vector<TSRange> Query::ranges(TSNode node, Children children)
{
    if (children == Children::all)
        return {between(
            ts_node_start_point(node), ts_node_start_byte(node), ts_node_end_point(node), ts_node_end_byte(node))};
    std::vector<TSRange> result;
    TSPoint cursorPoint = ts_node_start_point(node);
    uint32_t cursorByte = ts_node_start_byte(node);
    // Stepping from child to child: asking for the i-th child walks the children before it.
    TSTreeCursor walker = ts_tree_cursor_new(node);
    for (bool more = ts_tree_cursor_goto_first_child(&walker); more; more = ts_tree_cursor_goto_next_sibling(&walker)) {
        const TSNode child = ts_tree_cursor_current_node(&walker);
        if (children == Children::unnamed && !ts_node_is_named(child))
            continue;
        if (cursorByte < ts_node_start_byte(child))
            result.push_back(between(cursorPoint, cursorByte, ts_node_start_point(child), ts_node_start_byte(child)));
        cursorPoint = ts_node_end_point(child);
        cursorByte = ts_node_end_byte(child);
    }
    ts_tree_cursor_delete(&walker);
    if (cursorByte < ts_node_end_byte(node))
        result.push_back(between(cursorPoint, cursorByte, ts_node_end_point(node), ts_node_end_byte(node)));
    return result;
}

std::vector<Query::Injection> Query::injections(TSNode root, QStringView units, const IsCancelled& isCancelled) const
{
    InjectionFinder finder(*this, units);
    if (!finder.findsAny())
        return {};
    QueryRun run(*this, root, isCancelled);
    TSQueryMatch match;
    while (run.next(match)) {
        if (holds(match, units))
            finder.add(match);
    }
    // A stopped run has seen only part of the tree, so its finds are dropped.
    if (run.stopped())
        return {};
    return finder.take();
}

InjectionFinder::InjectionFinder(const Query& query, QStringView units) : m_query(query), m_units(units) { }

void InjectionFinder::add(const TSQueryMatch& match)
{
    const std::optional<uint32_t> content = m_query.contentCapture();
    if (!content)
        return;
    const std::span captures(match.captures, match.capture_count);
    const Query::Properties& properties = m_query.settings()[match.pattern_index];
    // Three sources can name the language, each overriding the one before: the pattern's setting,
    // the text of the language capture, and the self or parent flag, which both give the query's
    // own language. A capture that is present but blank overrides the setting too, and without a
    // flag nothing is then injected.
    QString name = properties.value(QStringLiteral("injection.language"));
    if (const auto languageCapture = m_query.languageCapture()) {
        const auto named = std::ranges::find(captures, *languageCapture, &TSQueryCapture::index);
        if (named != captures.end())
            name = nodeText(named->node, m_units);
    }
    if (properties.contains(QStringLiteral("injection.self"))
        || properties.contains(QStringLiteral("injection.parent")))
        name = m_query.language();
    if (name.isEmpty())
        return;
    const std::optional<QString> language = Catalog::languageForInjection(catalogueName(name));
    if (!language)
        return;
    const Query::Children children = properties.contains(QStringLiteral("injection.include-children"))
        ? Query::Children::all
        : properties.contains(QStringLiteral("injection.include-unnamed-children")) ? Query::Children::unnamed
                                                                                    : Query::Children::none;
    std::vector<TSRange> found;
    // A match may capture several content nodes; their ranges all go into the same injection.
    for (const TSQueryCapture& capture : captures) {
        if (capture.index == *content)
            std::ranges::move(Query::ranges(capture.node, children), std::back_inserter(found));
    }
    if (found.empty())
        return;
    if (!properties.contains(QStringLiteral("injection.combined"))) {
        m_single.push_back(Query::Injection {*language, std::move(found)});
        return;
    }
    // The key joins pattern and language, so one combined pattern that meets two languages fills
    // two groups. The map is sorted by key; the stored index is what keeps the groups in the order
    // first met.
    const auto [it, added] = m_groupIndex.try_emplace(std::pair(match.pattern_index, *language), m_groups.size());
    if (added)
        m_groups.push_back(Query::Injection {*language, {}});
    std::ranges::move(found, std::back_inserter(m_groups[it->second].ranges));
}

// Group keys hold pattern indexes, so both finders must have been made for the same query.
void InjectionFinder::append(InjectionFinder&& later)
{
    std::ranges::move(later.m_single, std::back_inserter(m_single));
    // Its groups in the order it first met them.
    std::vector<const std::pair<uint32_t, QString>*> keys(later.m_groups.size());
    // Turns the map round: it iterates by key, but each value is a group's position, so keys[i]
    // becomes the key of group i. Each group has exactly one entry, so no pointer stays null.
    for (const auto& [key, index] : later.m_groupIndex)
        keys[index] = &key;
    for (size_t index = 0; index < keys.size(); ++index) {
        const auto [it, added] = m_groupIndex.try_emplace(*keys[index], m_groups.size());
        if (added)
            m_groups.push_back(Query::Injection {keys[index]->second, {}});
        std::ranges::move(later.m_groups[index].ranges, std::back_inserter(m_groups[it->second].ranges));
    }
}

std::vector<Query::Injection> InjectionFinder::take()
{
    std::vector<Query::Injection> result = std::move(m_single);
    for (Query::Injection& group : m_groups) {
        // Tree-sitter's parser wants included ranges in ascending order, and a group gathers its
        // ranges from several matches.
        std::ranges::stable_sort(group.ranges, {}, &TSRange::start_byte);
        result.push_back(std::move(group));
    }
    // The index has to go together with the groups, or a later add() would use positions that no
    // longer exist.
    m_single.clear();
    m_groups.clear();
    m_groupIndex.clear();
    return result;
}

} // namespace quon
