#pragma once

#include <QString>
#include <optional>

namespace quon {

// The size an item adds to the folders above it, taken before an operation.
struct ItemFootprint {
    QString path;
    bool isDirectory = false;
    std::optional<qint64> bytes; // nothing for a folder whose total is not known
    bool partial = false; // the folder's total is a lower bound
    bool operator==(const ItemFootprint&) const = default;
};

} // namespace quon
