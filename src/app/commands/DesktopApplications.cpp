// GLib first: its headers use names that Qt's keyword macros would rewrite.
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include "app/commands/DesktopApplications.h"

namespace quon {

std::optional<std::pair<QString, QString>> DesktopApplications::defaultFor(const QString& mimeType)
{
    GAppInfo* info = g_app_info_get_default_for_type(mimeType.toUtf8().constData(), FALSE);
    if (!info)
        return std::nullopt;
    std::optional<std::pair<QString, QString>> result;
    // Only an entry backed by a desktop file has a path to give, and even that may be null; either
    // way the result stays empty.
    const char* file
        = G_IS_DESKTOP_APP_INFO(info) ? g_desktop_app_info_get_filename(G_DESKTOP_APP_INFO(info)) : nullptr;
    if (file)
        result = std::pair {QString::fromUtf8(g_app_info_get_name(info)), QString::fromUtf8(file)};
    // The lookup hands over a reference that must be released, but only after both strings are
    // copied, since `file` belongs to `info`.
    g_object_unref(info);
    return result;
}

} // namespace quon
