// GLib first: its headers use names that Qt's keyword macros would rewrite.
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include "model/settings/DesktopApplications.h"

#include "core/base/FileName.h"

#include <QSet>

namespace quon {

namespace {

// Entries without a desktop file on disk give nothing. GIO still owns both strings, so they are
// copied into the App and outlive the info object.
std::optional<DesktopApplications::App> appOf(GAppInfo* info)
{
    const char* file
        = G_IS_DESKTOP_APP_INFO(info) ? g_desktop_app_info_get_filename(G_DESKTOP_APP_INFO(info)) : nullptr;
    if (!file)
        return std::nullopt;
    return DesktopApplications::App {QString::fromUtf8(g_app_info_get_name(info)), QString::fromUtf8(file)};
}

// Takes ownership of the string and frees it; g_free accepts null, so a null type simply gives an
// empty text.
QString typeText(gchar* type)
{
    const QString text = type ? QString::fromUtf8(type) : QString();
    g_free(type);
    return text;
}

} // namespace

std::optional<std::pair<QString, QString>> DesktopApplications::defaultFor(const QString& mimeType)
{
    GAppInfo* info = g_app_info_get_default_for_type(mimeType.toUtf8().constData(), FALSE);
    if (!info)
        return std::nullopt;
    const std::optional<App> app = appOf(info);
    // The reference is ours to release, and appOf has already copied what is needed.
    g_object_unref(info);
    if (!app)
        return std::nullopt;
    return std::pair {app->name, app->desktopFile};
}

std::optional<QString> DesktopApplications::title(const QString& desktopFile)
{
    GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(FileName::encode(desktopFile).constData());
    if (!info)
        return std::nullopt;
    // Copied before the unref, because the name belongs to the info object.
    const QString name = QString::fromUtf8(g_app_info_get_name(G_APP_INFO(info)));
    g_object_unref(info);
    return name;
}

QList<DesktopApplications::App> DesktopApplications::browsers()
{
    QList<App> found;
    QSet<QString> ids;
    // Only borrows the info; whoever obtained it releases it.
    const auto take = [&](GAppInfo* info) {
        const char* id = g_app_info_get_id(info);
        const std::optional<App> app = appOf(info);
        // The desktop id identifies an application, with the file path standing in when there is
        // none. The default browser normally turns up again in the full list, and this key drops
        // the second one.
        const QString key = id ? QString::fromUtf8(id) : app ? app->desktopFile : QString();
        if (app && !ids.contains(key)) {
            ids.insert(key);
            found.append(*app);
        }
    };
    if (GAppInfo* preferred = g_app_info_get_default_for_uri_scheme("https")) {
        take(preferred);
        g_object_unref(preferred);
    }
    // GIO files URI scheme handlers under this content type form.
    GList* all = g_app_info_get_all_for_type("x-scheme-handler/https");
    for (GList* each = all; each; each = each->next)
        take(G_APP_INFO(each->data));
    // Frees the list and releases the reference held by each element.
    g_list_free_full(all, g_object_unref);
    return found;
}

QString DesktopApplications::typeForName(const QString& name)
{
    return typeText(g_content_type_guess(FileName::encode(name).constData(), nullptr, 0, nullptr));
}

// The length is passed along, so the bytes may contain zeros and need no terminator.
QString DesktopApplications::typeForContent(const QString& name, const QByteArray& head)
{
    return typeText(g_content_type_guess(FileName::encode(name).constData(),
        reinterpret_cast<const guchar*>(head.constData()), gsize(head.size()), nullptr));
}

} // namespace quon
