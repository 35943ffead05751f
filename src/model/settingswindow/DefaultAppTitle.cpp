#include "model/settingswindow/DefaultAppTitle.h"

#include "model/settings/DesktopApplications.h"

#include <QCoreApplication>

namespace quon {

QString defaultAppTitle(const std::optional<QString>& extension)
{
    //: The Open With previews' entry when the default application is not known
    const QString unknown = QCoreApplication::translate("MenuPreview", "Default App");
    if (!extension || extension->isEmpty())
        return unknown;
    const QString type = DesktopApplications::typeForName(u"file." + *extension);
    if (type.isEmpty() || type == u"application/octet-stream")
        return unknown;
    const auto app = DesktopApplications::defaultFor(type);
    if (!app || app->first.isEmpty())
        return unknown;
    //: The Open With previews' entry for the default application; %1 is its name
    return QCoreApplication::translate("MenuPreview", "%1 (Default)").arg(app->first);
}

} // namespace quon
