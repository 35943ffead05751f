/*
 * Sends a panel's paths as file URIs to the desktop's file manager over D-Bus. The public actions
 * check whether the panel's location qualifies, choose a method and its paths, and pass both to
 * call(), which sends the message without blocking. Errors, whether immediate or arriving later,
 * go through describe() to the failure alert.
 */
#include "model/tab/DesktopActions.h"

#include "core/base/FileName.h"
#include "model/panel/PanelModel.h"
#include "model/tab/TabServices.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>

namespace quon {

namespace {

// Used twice in the method call, as the bus name and as the interface name.
const QString service = QStringLiteral("org.freedesktop.FileManager1");
const QString objectPath = QStringLiteral("/org/freedesktop/FileManager1");

} // namespace

DesktopActions::DesktopActions(FailureAlert& alert, QObject* parent) : QObject(parent), m_alert(alert) { }

bool DesktopActions::canReveal(const PanelModel& panel)
{
    return !panel.location().isRemote();
}

bool DesktopActions::canShowProperties(const PanelModel& panel)
{
    return panel.location().isLocal();
}

void DesktopActions::reveal(const PanelModel& panel)
{
    if (!canReveal(panel))
        return;
    // Items inside an archive have no path of their own on the disk, so the archive file stands in
    // for them.
    call(QStringLiteral("ShowItems"),
        panel.location().isInsideArchive() ? QStringList {panel.location().real} : panel.actionablePaths());
}

void DesktopActions::showProperties(const PanelModel& panel)
{
    if (canShowProperties(panel))
        call(QStringLiteral("ShowItemProperties"), panel.actionablePaths());
}

void DesktopActions::openFolder(const PanelModel& panel)
{
    if (!canReveal(panel))
        return;
    const VirtualPath& location = panel.location();
    call(location.isInsideArchive() ? QStringLiteral("ShowItems") : QStringLiteral("ShowFolders"), {location.real});
}

QString DesktopActions::describe(const QDBusError& error)
{
    const bool noOwner = error.name() == u"org.freedesktop.DBus.Error.NameHasNoOwner";
    // Qt has no enum value of its own for NameHasNoOwner, so it is folded into ServiceUnknown by
    // name; otherwise the default branch would show the bus's raw message.
    switch (noOwner ? QDBusError::ServiceUnknown : error.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::NoServer:
    case QDBusError::Disconnected:
        //: Alert text when no program on the desktop takes file-manager requests.
        return tr("No file manager on this desktop answers (org.freedesktop.FileManager1).");
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
        // Timeouts leave the switch for the text at the end, as does any other error whose message
        // is empty.
        break;
    default:
        if (!error.message().isEmpty())
            return error.message();
    }
    //: Alert text when the desktop's file manager gave no answer in time.
    return tr("The file manager did not answer.");
}

void DesktopActions::call(const QString& method, const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    QStringList uris;
    uris.reserve(paths.size());
    for (const QString& path : paths)
        uris.append(QString::fromLatin1(FileName::fileUri(path)));
    QDBusMessage message = QDBusMessage::createMethodCall(service, objectPath, service, method);
    // The interface's methods take a list of URIs followed by a startup ID string, so the second
    // argument must be present even when empty.
    message << uris << QString();
    const QDBusConnection bus = m_bus.value_or(QDBusConnection::sessionBus());
    if (!bus.isConnected()) {
        // Without a bus no call would ever finish.
        m_alert.setFailure(describe(QDBusError(QDBusError::Disconnected, QString())));
        return;
    }
    // Parented to this object, so a call still pending goes away with it and the handler cannot
    // run on a destroyed one. With the default limit, silence becomes an error after 25000 ms, or
    // 25 seconds.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, m_timeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        // Deferred because the watcher is still emitting its signal here; its error is read below
        // before it goes.
        finished->deleteLater();
        if (finished->isError())
            m_alert.setFailure(describe(finished->error()));
    });
}

} // namespace quon
