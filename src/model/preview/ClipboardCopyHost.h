#pragma once

#include <QStringList>

namespace quon {

// A view that shows the copies to the clipboard of the views inside it as its own work.
class ClipboardCopyHost {
public:
    virtual void copyToClipboard(const QStringList& paths) = 0;

protected:
    ~ClipboardCopyHost() = default;
};

} // namespace quon
