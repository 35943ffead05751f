#include "core/sql/SQLRowStorage.h"

#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <sys/mman.h>
#include <vector>

namespace quon::SQLRowStorage {

namespace {

struct Stock {
    std::mutex lock;
    std::vector<char*> pieces;
};

Stock& stock()
{
    static Stock* const shared = new Stock; // never destroyed: rows may be freed during exit
    return *shared;
}

// A huge page's worth, aligned to one, so that the whole piece can be one huge page.
char* mapHugePage()
{
    void* mapped = ::mmap(nullptr, size_t(2 * hugePage), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<uintptr_t>(mapped);
    const uintptr_t aligned = (start + uintptr_t(hugePage) - 1) & ~(uintptr_t(hugePage) - 1);
    if (aligned > start)
        ::munmap(mapped, aligned - start);
    // The mapping's rest after the piece: one huge page less what was cut before it, never empty.
    ::munmap(reinterpret_cast<void*>(aligned + uintptr_t(hugePage)), uintptr_t(hugePage) - (aligned - start));
    ::madvise(reinterpret_cast<void*>(aligned), size_t(hugePage), MADV_HUGEPAGE);
    return reinterpret_cast<char*>(aligned);
}

} // namespace

char* take(qsizetype size)
{
    if (size != hugePage) {
        void* bytes = std::malloc(size_t(size));
        if (!bytes)
            throw std::bad_alloc();
        return static_cast<char*>(bytes);
    }
    {
        Stock& kept = stock();
        const std::lock_guard locked(kept.lock);
        if (!kept.pieces.empty()) {
            char* piece = kept.pieces.back();
            kept.pieces.pop_back();
            return piece;
        }
    }
    return mapHugePage();
}

void give(char* bytes, qsizetype size)
{
    if (!bytes)
        return;
    if (size != hugePage) {
        std::free(bytes);
        return;
    }
    // A system without lazy freeing gets the piece back at once.
    if (::madvise(bytes, size_t(size), MADV_FREE) == 0) {
        Stock& kept = stock();
        const std::lock_guard locked(kept.lock);
        if (int(kept.pieces.size()) < stockLimit) {
            kept.pieces.push_back(bytes);
            return;
        }
    }
    ::munmap(bytes, size_t(size));
}

} // namespace quon::SQLRowStorage
