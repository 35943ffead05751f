/*
 * Sets the size limit of the fast bins to zero, so that no freed block goes there.
 */
#include "core/base/Allocator.h"

#include <malloc.h>

namespace quon {

void tuneAllocator()
{
    ::mallopt(M_MXFAST, 0);
}

} // namespace quon
