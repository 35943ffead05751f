#pragma once

#include "core/fs/RemoteHost.h"
#include "core/fs/VirtualPath.h"

#include <QDateTime>
#include <QString>
#include <QUuid>
#include <functional>

namespace quon {

// A running activity of a panel, shown by its busy banner with the elapsed
// time and, when `stop` is set, a Stop button.
struct Activity {
    QUuid id;
    QString text;
    QDateTime started;
    std::function<void()> stop; // run on the main thread

    // Whether a host's SFTP session is up; installed by the remote subsystem.
    using SessionCheck = std::function<bool(const RemoteHost&)>;
    static void installSessionCheck(SessionCheck check);

    // The banner text for listing `place`.
    static QString reading(const VirtualPath& place);
    // The banner text for fetching the item at `item` for the preview.
    static QString fetching(const VirtualPath& item);
};

} // namespace quon
