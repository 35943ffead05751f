#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace quon {

// What the tree copier tells its listener while it works.
struct CopyEvent {
    enum class Kind {
        folderStart, // a folder is about to be copied
        fileStart, // a file, link or FIFO is about to be copied
        progress, // `bytes` of the current file are copied
        fileFinish, // the current file is complete with `bytes`
        error, // copying `source` failed with `code`; the copy ends
        attributeError, // an extended attribute could not be copied; the copy goes on
    };
    Kind kind;
    QString source; // the item's source path
    int64_t bytes = 0;
    int code = 0;
};

// Answers whether the copy may go on; false makes the copier stop and undo.
using CopyListener = std::function<bool(const CopyEvent&)>;

} // namespace quon
