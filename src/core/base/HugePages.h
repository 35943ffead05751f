#pragma once

#include <cstddef>

namespace quon {

// Asks for huge pages under the whole 2 MiB pages inside [data, data + size),
// before they are first touched: a buffer of tens of MiB then faults in a few
// dozen times instead of thousands, which on a loaded machine costs more than
// filling it. Only advice; nothing changes where the system says no.
void adviseHugePages(void* data, size_t size);

} // namespace quon
