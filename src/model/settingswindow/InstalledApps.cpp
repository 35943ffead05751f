// GLib first: its headers use names that Qt's keyword macros would rewrite.
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include "model/settingswindow/InstalledApps.h"

#include "core/base/FileName.h"
#include "core/fs/PathText.h"

#include <QCollator>

namespace quon {

namespace {

QString iconText(GAppInfo* info)
{
    // The icon is borrowed from the info, so it is not released here.
    GIcon* icon = g_app_info_get_icon(info);
    if (!icon)
        return {};
    if (G_IS_THEMED_ICON(icon)) {
        const gchar* const* names = g_themed_icon_get_names(G_THEMED_ICON(icon));
        // A themed icon lists its names in order of preference; the first is taken.
        return names && names[0] ? QString::fromUtf8(names[0]) : QString();
    }
    if (G_IS_FILE_ICON(icon)) {
        // GIO allocates this path and returns null for a file without a local one; g_free accepts
        // both.
        gchar* path = g_file_get_path(g_file_icon_get_file(G_FILE_ICON(icon)));
        const QString text = path ? FileName::decode(QByteArray(path)) : QString();
        g_free(path);
        return text;
    }
    // Other icon kinds, such as one held in memory, have neither a theme name nor a path to give.
    return {};
}

std::optional<InstalledApp> appOf(GAppInfo* info)
{
    // GAppInfo is an interface; the file name and categories read below exist only for desktop
    // entries.
    if (!G_IS_DESKTOP_APP_INFO(info))
        return std::nullopt;
    GDesktopAppInfo* desktop = G_DESKTOP_APP_INFO(info);
    const char* file = g_desktop_app_info_get_filename(desktop);
    // An entry without a name is no valid entry: GIO would call it "Unnamed".
    if (!file || !g_desktop_app_info_has_key(desktop, "Name"))
        return std::nullopt;
    const char* id = g_app_info_get_id(info);
    const char* categories = g_desktop_app_info_get_categories(desktop);
    const QString path = FileName::decode(QByteArray(file));
    // Without an id the path serves as identity. Categories are split at semicolons and compared
    // whole, so "System;TerminalEmulator;" counts as a terminal while a longer word merely
    // containing that name does not.
    return InstalledApp {id ? QString::fromUtf8(id) : path, QString::fromUtf8(g_app_info_get_name(info)), path,
        iconText(info), categories && QByteArray(categories).split(';').contains("TerminalEmulator")};
}

// Takes the list GIO hands over.
QList<InstalledApp> appsOf(GList* infos, bool (*keep)(GAppInfo*))
{
    QList<InstalledApp> apps;
    for (GList* each = infos; each; each = each->next)
        if (keep(G_APP_INFO(each->data)))
            if (const std::optional<InstalledApp> app = appOf(G_APP_INFO(each->data)))
                apps.append(*app);
    // Drops the reference to every entry, kept or filtered out, along with the list itself. The
    // results hold their own strings, so they stay valid afterwards.
    g_list_free_full(infos, g_object_unref);
    return apps;
}

} // namespace

QList<InstalledApp> InstalledApps::shown(bool terminals)
{
    QList<InstalledApp> apps
        = appsOf(g_app_info_get_all(), [](GAppInfo* info) { return g_app_info_should_show(info) != FALSE; });
    if (terminals)
        apps.removeIf([](const InstalledApp& app) { return !app.terminal; });
    QCollator order;
    order.setCaseSensitivity(Qt::CaseInsensitive);
    // The stable sort leaves applications whose names compare equal in the order GIO gave them;
    // case is ignored.
    std::stable_sort(apps.begin(), apps.end(),
        [&order](const InstalledApp& a, const InstalledApp& b) { return order.compare(a.name, b.name) < 0; });
    return apps;
}

QList<InstalledApp> InstalledApps::forType(const QString& mimeType)
{
    // The temporary UTF-8 buffer lives until the full expression ends, which covers the GIO call
    // that reads it.
    return appsOf(g_app_info_get_all_for_type(mimeType.toUtf8().constData()), [](GAppInfo*) { return true; });
}

QString InstalledApps::displayName(const QString& path)
{
    QString name;
    // Null means that the file is missing or could not be loaded as an entry; otherwise this is a
    // new reference that must be released.
    if (GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(FileName::encode(path).constData())) {
        if (g_desktop_app_info_has_key(info, "Name"))
            name = QString::fromUtf8(g_app_info_get_name(G_APP_INFO(info)));
        g_object_unref(info);
    }
    // Also covers an entry that loads but has no name key, since the name is then still empty.
    return name.isEmpty() ? PathText::lastComponent(path) : name;
}

std::optional<QString> InstalledApps::program(const QString& desktopFile)
{
    GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(FileName::encode(desktopFile).constData());
    if (!info)
        return std::nullopt;
    const char* executable = g_app_info_get_executable(G_APP_INFO(info));
    // The executable text belongs to the info, so it is decoded into a string of its own before
    // the reference is dropped. An empty one counts as none.
    const std::optional<QString> found
        = executable && *executable ? std::optional(FileName::decode(QByteArray(executable))) : std::nullopt;
    g_object_unref(info);
    return found;
}

QString InstalledApps::iconOf(const QString& desktopFile)
{
    GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(FileName::encode(desktopFile).constData());
    if (!info)
        return {};
    // Read before the release below, because the icon lives no longer than its info may.
    const QString icon = iconText(G_APP_INFO(info));
    g_object_unref(info);
    return icon;
}

} // namespace quon
