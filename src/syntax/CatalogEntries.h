#pragma once

#include <array>

namespace quon {

// One catalogue row as written: each list is its items separated by single blanks.
struct CatalogRow {
    const char* name;
    const char* extensions;
    const char* globs;
    const char* shebangs;
    const char* injection; // null when the language is never embedded by name
};

extern const std::array<CatalogRow, 117> catalogRows;

} // namespace quon
