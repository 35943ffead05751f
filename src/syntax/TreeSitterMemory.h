#pragma once

#include <QtGlobal>

namespace quon {

// What tree-sitter holds, counted for each thread: its parser and trees allocate
// through counting functions, so a parse can be stopped before its tree outgrows
// what the caller allows.
class TreeSitterMemory {
public:
    TreeSitterMemory() = delete;

    // Puts the counting functions in place; later calls do nothing.
    static void count();
    // The bytes tree-sitter allocated on this thread and has not freed on it.
    static qint64 heldHere();
};

} // namespace quon
