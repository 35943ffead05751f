#pragma once

#include <cstddef>

namespace quon {

// The grammar registry as static data, generated from third_party/tree-sitter when
// CMake runs: the modules built, and one row per catalogue language, in its order.
struct GrammarModule {
    const char* file; // below the grammar folder
    const char* symbol; // the entry function that returns the language
};

struct LanguageRow {
    const char* name;
    int module; // index into grammarModules, or -1: plain text
    const char* plainReason; // why there is no module, for the grammar report
    const char* highlights; // composed query text, or null
    const char* injections; // composed query text, or null
};

inline constexpr std::size_t languageCount = 117;

extern const GrammarModule grammarModules[];
extern const std::size_t grammarModuleCount;
extern const LanguageRow languages[languageCount];

} // namespace quon
