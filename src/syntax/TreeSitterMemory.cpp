/*
 * Routes tree-sitter's allocations through wrappers round the C heap that keep a running byte
 * total, which `heldHere` reads.
 */
#include "syntax/TreeSitterMemory.h"

#include <cstdlib>
#include <malloc.h>
#include <tree_sitter/api.h>

namespace quon {

namespace {

// Signed, because a block freed on another thread than the one that allocated it takes that
// thread's total below zero.
thread_local qint64 held = 0;

// Tree-sitter aborts the program when an allocation fails; so do these.
void* checked(void* block)
{
    if (!block)
        std::abort();
    held += qint64(malloc_usable_size(block));
    return block;
}

void* countedMalloc(size_t size)
{
    // `malloc(0)` may return null, which `checked` would take for a failure and abort.
    return checked(std::malloc(size != 0 ? size : 1));
}

void* countedCalloc(size_t count, size_t size)
{
    return checked(std::calloc(count != 0 ? count : 1, size != 0 ? size : 1));
}

void* countedRealloc(void* block, size_t size)
{
    // Measured before the call, since `realloc` may free the old block.
    const qint64 before = block ? qint64(malloc_usable_size(block)) : 0;
    void* moved = std::realloc(block, size != 0 ? size : 1);
    if (!moved)
        std::abort();
    held += qint64(malloc_usable_size(moved)) - before;
    return moved;
}

void countedFree(void* block)
{
    if (!block)
        return;
    held -= qint64(malloc_usable_size(block));
    std::free(block);
}

} // namespace

void TreeSitterMemory::count()
{
    static const bool counting = [] {
        ts_set_allocator(countedMalloc, countedCalloc, countedRealloc, countedFree);
        return true;
    }();
    Q_UNUSED(counting);
}

qint64 TreeSitterMemory::heldHere()
{
    return held;
}

} // namespace quon
