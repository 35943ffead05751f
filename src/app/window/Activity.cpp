#include "app/window/Activity.h"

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

} // namespace

void Activity::installSessionCheck(SessionCheck check)
{
    std::lock_guard guard(sessionCheckLock);
    sessionCheck() = std::move(check);
}

QString Activity::reading(const VirtualPath& place)
{
    if (!place.remote) {
        //: Busy banner while a folder is read; %1 is the folder's name.
        return QCoreApplication::translate("Activity", "Reading %1…").arg(place.leaf());
    }
    const QString authority = place.remote->authority();
    if (sessionUp(*place.remote)) {
        //: Busy banner while a remote folder is read; %1 is the folder's name, %2 the host.
        return QCoreApplication::translate("Activity", "Reading %1 on %2…").arg(place.leaf(), authority);
    }
    //: Busy banner while a host is being reached; %1 is the host.
    return QCoreApplication::translate("Activity", "Connecting to %1…").arg(authority);
}

} // namespace quon
