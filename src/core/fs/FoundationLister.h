#pragma once

#include "core/fs/DirectoryLister.h"
#include "core/fs/ListingFailure.h"

namespace quon {

// A second lister over Qt's QDir and QFileInfo. Nothing in the program picks
// it; it checks the bulk lister against another reading of the same folder.
// Qt decodes names with replacement characters, so a name that is not UTF-8
// cannot be read back and is left out. QFileInfo follows links and knows no
// set-id or sticky bits, so a dangling link lists with size, time and mode 0
// and no owner, and modes lack those bits. It gives no kind `other`.
class FoundationLister final : public DirectoryLister {
public:
    using Failure = ListingFailure;

    // Throws cannotOpen with ENOENT, ENOTDIR or EACCES when the folder cannot be read.
    QList<FileEntry> list(const QString& path) const override;
};

} // namespace quon
