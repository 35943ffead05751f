#pragma once

#include <QString>

namespace quon {

// Per-item progress of a copy or move, for callers that ask for it.
struct OperationProgress {
    int filesTotal = 0;
    int filesDone = 0;
    QString currentName; // the name the item under way will have; empty in the final report
    friend bool operator==(const OperationProgress&, const OperationProgress&) = default;
};

} // namespace quon
