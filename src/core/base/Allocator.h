#pragma once

namespace quon {

// Sets up the C library's allocator for a window that shares its memory with
// long-running workers; called once at startup, before any thread starts.
//
// The allocator keeps freed small blocks aside unmerged ("fast bins") and merges
// them all at the next large request, under the lock of their arena: after a
// worker freed the nodes of a long text's syntax tree, one such request held its
// arena for up to a tenth of a second, and so did the window's own arena in a
// paint. The window's thread frees blocks of a worker's arena too (blocks pass
// between threads through the allocator's per-thread caches) and waited there,
// the longer as the worker runs at a low priority. Without those bins a block
// is merged as it is freed, and no request merges many at once.
void tuneAllocator();

} // namespace quon
