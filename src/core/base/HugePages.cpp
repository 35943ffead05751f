/*
 * Advises the kernel to use huge pages for the aligned inside of a buffer.
 */
#include "core/base/HugePages.h"

#include <cstdint>
#include <sys/mman.h>

namespace quon {

void adviseHugePages(void* data, size_t size)
{
    constexpr uintptr_t hugePage = uintptr_t(2) << 20;
    const auto start = reinterpret_cast<uintptr_t>(data);
    // A buffer from 3 MiB to 7 MiB leaves 4 MiB to 6 MiB.
    const uintptr_t first = (start + hugePage - 1) & ~(hugePage - 1);
    const uintptr_t end = (start + size) & ~(hugePage - 1);
    if (end > first)
        ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

} // namespace quon
