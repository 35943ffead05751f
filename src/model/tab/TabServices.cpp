/*
 * Ties operationStarted() and operationEnded() to an object's lifetime, so early exits are counted
 * too.
 */
#include "model/tab/TabServices.h"

namespace quon {

TabOperations::Running::Running(TabOperations& operations) : m_operations(&operations)
{
    operations.operationStarted();
}

TabOperations::Running::~Running()
{
    m_operations->operationEnded();
}

} // namespace quon
