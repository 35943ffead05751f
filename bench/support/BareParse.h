#pragma once

#include "syntax/GrammarRegistry.h"

#include <QString>
#include <tree_sitter/api.h>

namespace quon::bench {

// The bare tree-sitter parse of a UTF-16 text: the floor any highlighter stands on.
inline void bareParse(const QString& text, const char* language)
{
    TSParser* parser = ts_parser_new();
    ts_parser_set_language(parser, quon_grammar(language));
    TSTree* tree = ts_parser_parse_string_encoding(parser, nullptr, reinterpret_cast<const char*>(text.utf16()),
        uint32_t(text.size() * 2), TSInputEncodingUTF16LE);
    ts_tree_delete(tree);
    ts_parser_delete(parser);
}

} // namespace quon::bench
