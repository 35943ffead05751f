/*
 * Parses a text with tree-sitter alone and throws the trees away, so that a caller can time the
 * parse as a baseline. One function makes a single pass with a named grammar; the other makes a
 * block pass, then walks that tree and parses each inline node through a second parser. Both
 * create and free their parsers within the call, so a timing includes that cost.
 */
#pragma once

#include "syntax/GrammarRegistry.h"

#include <QString>
#include <cstring>
#include <tree_sitter/api.h>
#include <vector>

namespace quon::bench {

// The bare tree-sitter parse of a UTF-16 text: the floor any highlighter stands on.
inline void bareParse(const QString& text, const char* language)
{
    TSParser* parser = ts_parser_new();
    ts_parser_set_language(parser, quon_grammar(language));
    // The length is in bytes, two for each UTF-16 unit: 1,000 units pass as 2,000.
    TSTree* tree = ts_parser_parse_string_encoding(parser, nullptr, reinterpret_cast<const char*>(text.utf16()),
        uint32_t(text.size() * 2), TSInputEncodingUTF16LE);
    ts_tree_delete(tree);
    ts_parser_delete(parser);
}

// Markdown's grammar pair as its own parser runs it: the blocks, then each inline node
// apart with the inline grammar, over the node without its named children.
inline void bareMarkdownParse(const QString& text)
{
    const auto bytes = reinterpret_cast<const char*>(text.utf16());
    const auto size = uint32_t(text.size() * 2);
    TSParser* parser = ts_parser_new();
    ts_parser_set_language(parser, quon_grammar("markdown"));
    TSTree* blocks = ts_parser_parse_string_encoding(parser, nullptr, bytes, size, TSInputEncodingUTF16LE);
    TSParser* inlineParser = ts_parser_new();
    ts_parser_set_language(inlineParser, quon_grammar("markdown.inline"));
    TSTreeCursor cursor = ts_tree_cursor_new(ts_tree_root_node(blocks));
    std::vector<TSRange> ranges;
    for (bool more = true; more;) {
        const TSNode node = ts_tree_cursor_current_node(&cursor);
        if (std::strcmp(ts_node_type(node), "inline") == 0) {
            ranges.clear();
            TSRange range {
                ts_node_start_point(node), ts_node_end_point(node), ts_node_start_byte(node), ts_node_end_byte(node)};
            // Cuts the named children out of the node: one spanning bytes 100 to 180 with a child
            // at 120 to 140 leaves the ranges 100 to 120 and 140 to 180.
            for (uint32_t i = 0; i < ts_node_named_child_count(node); ++i) {
                const TSNode child = ts_node_named_child(node, i);
                ranges.push_back(
                    {range.start_point, ts_node_start_point(child), range.start_byte, ts_node_start_byte(child)});
                range.start_point = ts_node_end_point(child);
                range.start_byte = ts_node_end_byte(child);
            }
            ranges.push_back(range);
            // The text passed is still the whole document, so these ranges alone confine the parse
            // to this node.
            ts_parser_set_included_ranges(inlineParser, ranges.data(), uint32_t(ranges.size()));
            ts_tree_delete(ts_parser_parse_string_encoding(inlineParser, nullptr, bytes, size, TSInputEncodingUTF16LE));
        } else if (ts_tree_cursor_goto_first_child(&cursor)) {
            continue;
        }
        // Climbs until some ancestor has a next sibling; failing to climb means the root is done
        // and ends the walk. Inline nodes arrive here without a descent.
        while (!ts_tree_cursor_goto_next_sibling(&cursor)) {
            if (!ts_tree_cursor_goto_parent(&cursor)) {
                more = false;
                break;
            }
        }
    }
    ts_tree_cursor_delete(&cursor);
    ts_tree_delete(blocks);
    ts_parser_delete(inlineParser);
    ts_parser_delete(parser);
}

} // namespace quon::bench
