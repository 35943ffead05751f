#pragma once

#include "core/ops/Conflict.h"
#include "core/ops/OverwritePolicy.h"

#include <QUuid>

namespace quon {

// A name clash waiting for the user; `reply` hands the answer to the blocked
// worker and is called once.
struct OverwriteQuestion {
    QUuid id;
    Conflict conflict;
    OverwritePolicy::Reply reply;
};

} // namespace quon
