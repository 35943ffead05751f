#pragma once

#include <QByteArray>
#include <string_view>

struct TSLanguage;

// The grammar of a catalogue language, or null (plain text) when it has none or its
// module cannot be used. A name is only compared with the registry's names, byte for
// byte. A module loads on the first call for any of its languages, once, and stays.
const TSLanguage* quon_grammar(std::string_view name);

// A language's query text: kind "highlights" or "injections"; null when the language,
// the kind or the package's query file does not exist.
const char* quon_query(std::string_view name, std::string_view kind);

namespace quon {

// Where the grammar modules are read from: $QUON_GRAMMAR_DIR when it is an absolute
// path, else their folder in the installed layout, found from the running program's own.
QByteArray grammarFolder();

} // namespace quon
