#pragma once

#include <functional>

namespace quon {

// Asked between steps of long work; true stops it.
using IsCancelled = std::function<bool()>;

} // namespace quon
