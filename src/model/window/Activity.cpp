#include "model/window/Activity.h"

#include <QCoreApplication>
#include <mutex>

namespace quon {

namespace {

std::mutex sessionCheckLock;
Activity::SessionCheck& sessionCheck()
{
    static Activity::SessionCheck check;
    return check;
}

bool sessionUp(const RemoteHost& host)
{
    std::lock_guard guard(sessionCheckLock);
    return sessionCheck() && sessionCheck()(host);
}

QString connecting(const RemoteHost& host)
{
    //: Busy banner while a host is being reached; %1 is the host.
    return QCoreApplication::translate("Activity", "Connecting to %1…").arg(host.authority());
}

} // namespace

void Activity::installSessionCheck(SessionCheck check)
{
    std::lock_guard guard(sessionCheckLock);
    sessionCheck() = std::move(check);
}

QString Activity::reading(const VirtualPath& place)
{
    // The root of a place has no last component: it goes by its whole text.
    const QString name = place.leaf().isEmpty() ? place.display() : place.leaf();
    if (!place.remote) {
        //: Busy banner while a folder is read; %1 is the folder's name.
        return QCoreApplication::translate("Activity", "Reading %1…").arg(name);
    }
    if (sessionUp(*place.remote)) {
        //: Busy banner while a remote folder is read; %1 is the folder's name, %2 the host.
        return QCoreApplication::translate("Activity", "Reading %1 on %2…").arg(name, place.remote->authority());
    }
    return connecting(*place.remote);
}

QString Activity::fetching(const VirtualPath& item)
{
    if (!item.remote) {
        //: Busy banner while an archive member is unpacked for the preview; %1 is its name.
        return QCoreApplication::translate("Activity", "Extracting %1…").arg(item.leaf());
    }
    if (sessionUp(*item.remote)) {
        //: Busy banner while a remote file is fetched for the preview; %1 is its name, %2 the host.
        return QCoreApplication::translate("Activity", "Downloading %1 from %2…")
            .arg(item.leaf(), item.remote->authority());
    }
    return connecting(*item.remote);
}

} // namespace quon
