/*
 * Parses text with a tree-sitter grammar and turns a JSON or YAML tree into DataNode values. The
 * parse runs under a memory limit and a stop callback; afterwards one walk recurses from the root
 * and lets go of the tree at its end, so an object gives its result once. The walk shares a node
 * count, a stop flag and a pool of cursors, and passes its depth down. Going over a node or depth
 * limit puts a marker into the result, while a stop discards the result as a whole.
 */
#include "syntax/Sitter.h"

#include "core/base/Blanks.h"
#include "syntax/DataTree.h"
#include "syntax/GrammarRegistry.h"
#include "syntax/TreeSitterMemory.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace quon {
namespace {

// Nodes walked between two looks at the stop flag.
constexpr int checkEvery = 4096;
// YAML takes two grammar levels (wrapper and content) for each level of data.
constexpr int yamlDepthLimit = 2 * DataTree::depthLimit;

// Type names are compared as text, so the strings used here must match the grammar's node names
// exactly.
bool is(TSNode node, const char* type)
{
    return std::strcmp(ts_node_type(node), type) == 0;
}

// Anchors, tags and comments carry no content of their own.
bool isDecoration(TSNode node)
{
    return is(node, "anchor") || is(node, "tag") || is(node, "comment");
}

TSFieldId fieldId(const TSLanguage* language, const char* name)
{
    return ts_language_field_id_for_name(language, name, uint32_t(std::strlen(name)));
}

DataNode scalar(const std::optional<QString>& key, QString value, DataNode::Kind kind)
{
    return DataNode {key, std::move(value), kind, {}};
}

DataNode missing(const std::optional<QString>& key)
{
    return scalar(key, QString(), DataNode::Kind::null);
}

// An object or array with room for the children of `node`.
DataNode container(const std::optional<QString>& key, DataNode::Kind kind, TSNode node)
{
    DataNode made {key, std::nullopt, kind, {}};
    made.children.reserve(ts_node_named_child_count(node));
    return made;
}

// Qt's JSON reader takes any escaped character as itself; JSON has only these.
bool hasOnlyJsonEscapes(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\')
            continue;
        // Stepping onto the escaped character keeps the second of two backslashes from starting an
        // escape of its own. A backslash at the very end has nothing to escape.
        if (++i == text.size())
            return false;
        if (text[i] == u'u') {
            const QStringView digits = QStringView(text).mid(i + 1, 4);
            // The ASCII test comes first because isxdigit is defined only for values that fit an
            // unsigned char.
            if (digits.size() < 4
                || !std::ranges::all_of(digits, [](QChar c) { return c.unicode() < 0x80 && isxdigit(c.unicode()); }))
                return false;
        } else if (!QStringView(u"\"\\/bfnrt").contains(text[i])) {
            return false;
        }
    }
    return true;
}

QString withoutEnds(const QString& text)
{
    return text.mid(1, text.size() - 2);
}

// The length test keeps a lone quote from passing as both its own ends.
bool isQuoted(const QString& text)
{
    return text.size() > 1 && text.startsWith(u'"') && text.endsWith(u'"');
}

// A double-quoted literal through the JSON reader; Qt's refuses top-level scalars, so
// it reads a one-element array.
std::optional<QString> readJsonString(const QString& text)
{
    // Without escapes the reader gives what lies between the quotes, or fails and
    // every caller takes that text anyway; most strings go this short way.
    if (isQuoted(text) && !text.contains(u'\\'))
        return withoutEnds(text);
    if (!hasOnlyJsonEscapes(text))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson("[" + text.toUtf8() + "]");
    const QJsonArray array = document.array();
    // The text must come back as exactly one string. A failed parse gives an empty array, so it
    // ends as null as well.
    if (array.size() == 1 && array.first().isString())
        return array.first().toString();
    return std::nullopt;
}

} // namespace

// Gives no Sitter when the grammar is not found, the text exceeds tree-sitter's 32-bit offsets, or
// the parse halts. The byte reached is filled in only when memory was the reason, which tells that
// case from a cancelled parse.
Sitter::Made Sitter::make(QByteArray utf8, const char* grammar, const IsCancelled& isCancelled, qint64 memoryLimit)
{
    const TSLanguage* language = quon_grammar(grammar);
    if (!language || utf8.size() > std::numeric_limits<uint32_t>::max())
        return {};
    // The parse runs on this thread alone, so what tree-sitter holds here beyond this is its.
    const qint64 heldBefore = TreeSitterMemory::heldHere();
    TSParser* parser = ts_parser_new();
    if (!ts_parser_set_language(parser, language)) {
        ts_parser_delete(parser);
        return {};
    }
    // The callbacks are plain function pointers and cannot capture, so their state travels through
    // the payload pointer. It lives on this stack frame, which outlasts the parse call that uses
    // it.
    struct Input {
        const QByteArray& utf8;
        const IsCancelled& isCancelled;
        qint64 until;
        std::optional<uint32_t> outgrewAt;
    } input {utf8, isCancelled, heldBefore + memoryLimit, std::nullopt};
    const TSInput reader {&input,
        [](void* payload, uint32_t byte, TSPoint, uint32_t* bytesRead) -> const char* {
            const QByteArray& bytes = static_cast<Input*>(payload)->utf8;
            // The whole rest of the text is handed out in one piece, without a copy: of 100 bytes,
            // a request at 60 gets 40. A request at or past the end gets zero bytes, which tells
            // tree-sitter that the input is over.
            const auto offset = std::min<qsizetype>(byte, bytes.size());
            *bytesRead = uint32_t(bytes.size() - offset);
            return bytes.constData() + offset;
        },
        TSInputEncodingUTF8, nullptr};
    const TSParseOptions options {&input, [](TSParseState* state) {
                                      auto& parse = *static_cast<Input*>(state->payload);
                                      // The limit is on growth since before the parser was made:
                                      // with 30 MB held then and a limit of 100 MB, the parse
                                      // halts above 130 MB.
                                      if (TreeSitterMemory::heldHere() > parse.until) {
                                          parse.outgrewAt = state->current_byte_offset;
                                          return true;
                                      }
                                      return parse.isCancelled && parse.isCancelled();
                                  }};
    TSTree* tree = ts_parser_parse_with_options(parser, nullptr, reader, options);
    // A tree does not depend on the parser that made it, so the parser can go at once, whether or
    // not there is a tree.
    ts_parser_delete(parser);
    if (!tree)
        return {std::nullopt, input.outgrewAt};
    // The text moves in along with the tree, because nodes hold only offsets into it.
    return {Sitter(std::move(utf8), tree, isCancelled), std::nullopt};
}

// The field ids are looked up once per tree, so reading a pair's key and value needs no search by
// name.
Sitter::Sitter(QByteArray utf8, TSTree* tree, const IsCancelled& isCancelled)
    : m_utf8(std::move(utf8)), m_tree(tree), m_keyField(fieldId(ts_tree_language(tree), "key")),
      m_valueField(fieldId(ts_tree_language(tree), "value")), m_isCancelled(isCancelled)
{
}

Sitter::~Sitter()
{
    // Each finished visit has put its cursor back, so the cursors are freed here and not after
    // each visit.
    for (TSTreeCursor& cursor : m_spareCursors)
        ts_tree_cursor_delete(&cursor);
}

// Calls visit for the named children in order until it returns false. Visits nest, since a visit
// may walk the child's own children, so a cursor leaves the pool while in use; the pool grows no
// larger than the deepest nesting.
template<typename Visit> void Sitter::visitNamed(TSNode node, Visit&& visit)
{
    // A cursor steps to the next child at once; reaching a child by its index
    // descends the grammar's balanced repetitions every time.
    TSTreeCursor cursor;
    if (m_spareCursors.empty()) {
        cursor = ts_tree_cursor_new(node);
    } else {
        cursor = m_spareCursors.back();
        m_spareCursors.pop_back();
        // A spare cursor still stands in the subtree it walked last, so it must be set to this
        // node before it moves.
        ts_tree_cursor_reset(&cursor, node);
    }
    if (ts_tree_cursor_goto_first_child(&cursor)) {
        do {
            const TSNode child = ts_tree_cursor_current_node(&cursor);
            if (ts_node_is_named(child) && !visit(child))
                break;
        } while (ts_tree_cursor_goto_next_sibling(&cursor));
    }
    m_spareCursors.push_back(cursor);
}

// Null when the node holds nothing but decorations, as a YAML item "- &a" does.
std::optional<TSNode> Sitter::firstContent(TSNode node)
{
    std::optional<TSNode> content;
    visitNamed(node, [&](TSNode child) {
        if (isDecoration(child))
            return true;
        content = child;
        return false;
    });
    return content;
}

std::optional<TSNode> Sitter::field(TSNode node, TSFieldId id) const
{
    const TSNode child = ts_node_child_by_field_id(node, id);
    return ts_node_is_null(child) ? std::nullopt : std::optional(child);
}

// To be asked before a node is added. The count spans the whole walk, so once the limit is met
// each enclosing list also ends at its own next child, with a marker there.
bool Sitter::takesAnother()
{
    if (m_nodes >= DataTree::nodeLimit) {
        m_reachedLimit = true;
        return false;
    }
    ++m_nodes;
    return true;
}

// The callback is asked only once in 4096 calls, so a stop can go unnoticed for that many nodes.
// Once seen it stays, and with an empty callback the walk runs to its end.
bool Sitter::stopped()
{
    if (!m_stopped && ++m_untilCheck >= checkEvery) {
        m_untilCheck = 0;
        m_stopped = m_isCancelled && m_isCancelled();
    }
    return m_stopped;
}

// Offsets here are bytes of UTF-8 and index the text as they are, unlike the UTF-16 offsets of the
// queries, which are halved. The view points into m_utf8 and must not outlive it.
QByteArrayView Sitter::bytes(TSNode node) const
{
    const auto end = std::min<qsizetype>(ts_node_end_byte(node), m_utf8.size());
    const qsizetype start = ts_node_start_byte(node);
    if (start >= end)
        return {};
    return QByteArrayView(m_utf8).sliced(start, end - start);
}

QString Sitter::text(TSNode node) const
{
    return QString::fromUtf8(bytes(node));
}

QString Sitter::jsonString(TSNode node) const
{
    // Most strings have no escapes: their text lies between the quotes.
    const QByteArrayView written = bytes(node);
    // Testing raw bytes is sound because a quote or backslash is ASCII and cannot occur inside a
    // longer UTF-8 sequence.
    if (written.size() > 1 && written.startsWith('"') && written.endsWith('"') && !written.contains('\\'))
        return QString::fromUtf8(written.sliced(1, written.size() - 2));
    return jsonString(text(node));
}

// A literal that cannot be read still gives its text: "\x" in quotes keeps \x as written, and a
// text without quotes comes back whole.
QString Sitter::jsonString(const QString& text)
{
    if (std::optional<QString> read = readJsonString(text))
        return *read;
    if (isQuoted(text))
        return withoutEnds(text);
    return text;
}

// The first line is the header, and the least indent among the lines with text comes off each
// line: lines indented by four and six spaces keep none and two.
QString Sitter::blockScalar(const QString& text)
{
    QStringList lines = text.split(u'\n');
    // Splitting gives at least one element even for an empty text, so there is always a header to
    // take.
    const QString header = lines.takeFirst();
    qsizetype indent = -1;
    for (const QString& line : std::as_const(lines)) {
        // Blank lines are left out, since an empty one would bring the common indent down to 0.
        if (line.trimmed().isEmpty())
            continue;
        const auto spaces = std::ranges::find_if(line, [](QChar c) { return c != u' '; }) - line.begin();
        indent = indent < 0 ? spaces : std::min<qsizetype>(indent, spaces);
    }
    // The indent is still -1 when no line had text; raised to 0, it removes nothing.
    for (QString& line : lines)
        line.remove(0, std::max<qsizetype>(indent, 0));
    // A header that starts with ">" folds the lines into one with spaces between; otherwise the
    // line breaks stay.
    const QString joined = lines.join(header.startsWith(u'>') ? u" "_qs : u"\n"_qs);
    return trimming(joined, [](QChar c) {
        return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85) || c == QChar(0x2028)
            || c == QChar(0x2029);
    }).toString();
}

// A text may hold several top-level values, each of which becomes a root. Null means that there
// was none or that the walk was stopped.
std::optional<QList<DataNode>> Sitter::json()
{
    QList<DataNode> roots;
    visitNamed(ts_tree_root_node(m_tree.get()), [&](TSNode child) {
        if (is(child, "comment"))
            return true;
        if (!takesAnother()) {
            roots.append(DataTree::cutShort(std::nullopt));
            return false;
        }
        roots.append(jsonValue(child, std::nullopt, 0));
        return true;
    });
    m_tree.reset();
    // After a stop the roots contain placeholder nulls, so they must not pass for data.
    if (roots.isEmpty() || m_stopped)
        return std::nullopt;
    return roots;
}

// The caller has already counted this node with takesAnother(). The depth test comes before any
// recursion, so nesting in the input cannot exhaust the stack.
DataNode Sitter::jsonValue(TSNode node, const std::optional<QString>& key, int depth)
{
    using Kind = DataNode::Kind;
    if (depth >= DataTree::depthLimit)
        return DataTree::tooDeep(key);
    // From a stop on, each value still due becomes a null at once, which lets the recursion unwind
    // quickly.
    if (stopped())
        return missing(key);
    if (is(node, "object")) {
        DataNode object = container(key, Kind::object, node);
        visitNamed(node, [&](TSNode pair) {
            if (!is(pair, "pair"))
                return true;
            if (!takesAnother()) {
                // Members of an object carry a key, so the marker gets an empty one; in arrays and
                // among the roots it gets none.
                object.children.append(DataTree::cutShort(QString()));
                return false;
            }
            const std::optional<TSNode> keyNode = field(pair, m_keyField);
            const QString memberKey = keyNode ? jsonString(*keyNode) : QString();
            const std::optional<TSNode> value = field(pair, m_valueField);
            // Unfinished text can leave a pair without its value, which then becomes a null member
            // under its key.
            object.children.append(value ? jsonValue(*value, memberKey, depth + 1) : missing(memberKey));
            return true;
        });
        return object;
    }
    if (is(node, "array")) {
        DataNode array = container(key, Kind::array, node);
        visitNamed(node, [&](TSNode child) {
            if (is(child, "comment"))
                return true;
            if (!takesAnother()) {
                array.children.append(DataTree::cutShort(std::nullopt));
                return false;
            }
            array.children.append(jsonValue(child, std::nullopt, depth + 1));
            return true;
        });
        return array;
    }
    if (is(node, "string"))
        return scalar(key, jsonString(node), Kind::string);
    if (is(node, "number"))
        return scalar(key, text(node), Kind::number);
    if (is(node, "true") || is(node, "false"))
        return scalar(key, text(node), Kind::boolean);
    if (is(node, "null"))
        return scalar(key, u"null"_qs, Kind::null);
    // Whatever else the tree holds here, such as an error node, is kept as its source text.
    return scalar(key, text(node), Kind::string);
}

std::optional<QList<DataNode>> Sitter::yaml()
{
    QList<DataNode> roots;
    bool cut = false;
    visitNamed(ts_tree_root_node(m_tree.get()), [&](TSNode document) {
        if (!is(document, "document"))
            return true;
        const std::optional<TSNode> content = firstContent(document);
        // A document with nothing but comments gives no root, so it takes no number below either.
        if (!content)
            return true;
        if (!takesAnother()) {
            cut = true;
            return false;
        }
        roots.append(yamlValue(*content, std::nullopt, 0));
        return true;
    });
    m_tree.reset();
    if (roots.isEmpty() || m_stopped)
        return std::nullopt;
    // Keys are given only when there are two roots or more: three become "Document 1" to "Document
    // 3". This comes before the marker is appended, so the marker is not numbered as a document.
    if (roots.size() > 1) {
        for (qsizetype i = 0; i < roots.size(); ++i)
            roots[i].key = u"Document %1"_qs.arg(i + 1);
    }
    if (cut)
        roots.append(DataTree::cutShort(std::nullopt));
    return roots;
}

// Each call adds one to the depth, for a wrapper as well as for its content, so depth here runs
// about twice as fast as in jsonValue.
DataNode Sitter::yamlValue(TSNode node, const std::optional<QString>& key, int depth)
{
    using Kind = DataNode::Kind;
    if (depth >= yamlDepthLimit)
        return DataTree::tooDeep(key);
    if (stopped())
        return missing(key);
    // These nodes only wrap a value, so the key passes through to the content. A wrapper without
    // content is a null.
    if (is(node, "block_node") || is(node, "flow_node")) {
        const std::optional<TSNode> content = firstContent(node);
        return content ? yamlValue(*content, key, depth + 1) : missing(key);
    }
    if (is(node, "block_mapping") || is(node, "flow_mapping")) {
        DataNode object = container(key, Kind::object, node);
        visitNamed(node, [&](TSNode child) {
            if (!takesAnother()) {
                object.children.append(DataTree::cutShort(QString()));
                return false;
            }
            if (std::optional<DataNode> member = yamlMember(child, depth))
                object.children.append(std::move(*member));
            return true;
        });
        return object;
    }
    if (is(node, "block_sequence")) {
        DataNode array = container(key, Kind::array, node);
        visitNamed(node, [&](TSNode item) {
            if (!is(item, "block_sequence_item"))
                return true;
            if (!takesAnother()) {
                array.children.append(DataTree::cutShort(std::nullopt));
                return false;
            }
            std::optional<TSNode> content;
            // Only comments need passing over here: an anchor or tag sits inside the item's
            // wrapper node, where yamlValue steps over it. An item with nothing after its dash is
            // a null.
            visitNamed(item, [&](TSNode part) {
                if (is(part, "comment"))
                    return true;
                content = part;
                return false;
            });
            array.children.append(content ? yamlValue(*content, std::nullopt, depth + 1) : missing(std::nullopt));
            return true;
        });
        return array;
    }
    if (is(node, "flow_sequence")) {
        DataNode array = container(key, Kind::array, node);
        visitNamed(node, [&](TSNode child) {
            if (is(child, "comment"))
                return true;
            if (!takesAnother()) {
                array.children.append(DataTree::cutShort(std::nullopt));
                return false;
            }
            // A pair inside a flow sequence is a mapping of one member: [a: 1] becomes an array
            // that holds the object {a: 1}. That object lies one level below the array, hence the
            // extra depth.
            if (is(child, "flow_pair")) {
                DataNode pair {std::nullopt, std::nullopt, Kind::object, {}};
                if (std::optional<DataNode> member = yamlMember(child, depth + 1))
                    pair.children.append(std::move(*member));
                array.children.append(std::move(pair));
            } else {
                array.children.append(yamlValue(child, std::nullopt, depth + 1));
            }
            return true;
        });
        return array;
    }
    if (is(node, "plain_scalar")) {
        Kind kind = Kind::string;
        // The grammar puts a typed child below a plain scalar, integer_scalar for 42. It sets only
        // the kind; the value stays as written, so 0x1F is not converted. Any other child type, or
        // none, leaves a string.
        if (ts_node_named_child_count(node) > 0) {
            const TSNode type = ts_node_named_child(node, 0);
            if (is(type, "integer_scalar") || is(type, "float_scalar"))
                kind = Kind::number;
            else if (is(type, "boolean_scalar"))
                kind = Kind::boolean;
            else if (is(type, "null_scalar"))
                kind = Kind::null;
        }
        return scalar(key, text(node), kind);
    }
    // An alias is kept as written, such as *name, and not followed, so anchors that repeat or
    // contain themselves cannot swell the result.
    if (is(node, "alias"))
        return scalar(key, text(node), Kind::alias);
    return scalar(key, scalarText(node), Kind::string);
}

// Takes the depth of the mapping that holds the node and puts the value one level below. Null
// means that the child is no member, such as a comment, and the mapping then leaves it out.
std::optional<DataNode> Sitter::yamlMember(TSNode node, int depth)
{
    if (is(node, "block_mapping_pair") || is(node, "flow_pair")) {
        const std::optional<TSNode> keyNode = field(node, m_keyField);
        const QString memberKey = keyNode ? scalarText(*keyNode) : QString();
        const std::optional<TSNode> value = field(node, m_valueField);
        return value ? yamlValue(*value, memberKey, depth + 1) : missing(memberKey);
    }
    // A flow mapping may list a key alone: {a, b: 1} gives a null under "a".
    if (is(node, "flow_node"))
        return missing(scalarText(node));
    return std::nullopt;
}

// Also reads keys, which may be any node: a key that is itself a collection, such as [a, b], comes
// out as its source text.
QString Sitter::scalarText(TSNode node)
{
    if (is(node, "block_node") || is(node, "flow_node")) {
        const std::optional<TSNode> content = firstContent(node);
        return content ? scalarText(*content) : QString();
    }
    const QString written = text(node);
    // YAML has escapes that JSON lacks. One such as \x41 makes readJsonString give null, and the
    // text between the quotes is then kept as written.
    if (is(node, "double_quote_scalar"))
        return readJsonString(written).value_or(withoutEnds(written));
    // Within single quotes the only escape is a doubled quote: 'it''s' reads as it's.
    if (is(node, "single_quote_scalar"))
        return withoutEnds(written).replace(u"''"_qs, u"'"_qs);
    if (is(node, "block_scalar"))
        return blockScalar(written);
    return written;
}

} // namespace quon
