#pragma once

#include "core/ops/Conflict.h"
#include "core/ops/OverwritePolicy.h"

#include <QUuid>
#include <memory>

namespace quon {

class OperationControl;

// A name clash waiting for the user; `reply` hands the answer to the blocked
// worker and is called once.
struct OverwriteQuestion {
    QUuid id;
    Conflict conflict;
    OverwritePolicy::Reply reply;
    // The operation that asks: once it is stopped, its question is answered "abort".
    std::weak_ptr<OperationControl> operation;
};

} // namespace quon
