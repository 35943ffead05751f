/*
 * Tells a stop from other failures by rethrowing the stored exception and seeing which handler
 * catches it.
 */
#include "core/base/Outcome.h"

#include "core/base/Error.h"

namespace quon {

bool isCancellation(const std::exception_ptr& failure)
{
    if (!failure)
        return false;
    try {
        std::rethrow_exception(failure);
    } catch (const Cancelled&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace quon
