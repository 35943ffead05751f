// GLib's headers come before Qt's, whose "signals" keyword they use as a name.
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include "core/base/FileName.h"
#include "model/tab/FileOpener.h"

#include <QFileInfo>
#include <QProcess>

namespace quon {

namespace {

GFile* fileOf(const QString& path)
{
    return g_file_new_for_path(FileName::encode(path).constData());
}

// GLib's reason, consumed.
QString reason(GError* error)
{
    const QString text = error ? QString::fromUtf8(error->message) : QString();
    if (error)
        g_error_free(error);
    return text;
}

// All files in one launch of the application a desktop file describes.
std::optional<QString> launchDesktopFile(const QString& desktopFile, const QStringList& paths)
{
    GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(FileName::encode(desktopFile).constData());
    if (!info)
        //: %1 is the editor's desktop file, chosen in the settings
        return FileOpener::tr("“%1” is not an application that can be started.").arg(desktopFile);
    GList* files = nullptr;
    for (const QString& path : paths)
        files = g_list_append(files, fileOf(path));
    GError* error = nullptr;
    const bool launched = g_app_info_launch(G_APP_INFO(info), files, nullptr, &error);
    g_list_free_full(files, g_object_unref);
    g_object_unref(info);
    if (launched)
        return std::nullopt;
    //: %1 is the editor's desktop file, %2 the system's reason
    return FileOpener::tr("Could not start “%1”: %2").arg(desktopFile, reason(error));
}

std::optional<QString> openWithDefault(const QString& path)
{
    GFile* file = fileOf(path);
    gchar* uri = g_file_get_uri(file);
    GError* error = nullptr;
    const bool launched = g_app_info_launch_default_for_uri(uri, nullptr, &error);
    g_free(uri);
    g_object_unref(file);
    if (launched)
        return std::nullopt;
    //: %1 is a file's name, %2 the system's reason (such as "no application is registered")
    return FileOpener::tr("Could not open “%1”: %2").arg(QFileInfo(path).fileName(), reason(error));
}

} // namespace

std::optional<QString> FileOpener::openAddress(const QUrl& address)
{
    GError* error = nullptr;
    if (g_app_info_launch_default_for_uri(address.toEncoded().constData(), nullptr, &error))
        return std::nullopt;
    //: %1 is a web address, %2 the system's reason (such as "Operation not supported" when there is no browser)
    return tr("Could not open %1: %2").arg(address.toDisplayString(), reason(error));
}

std::optional<QString> FileOpener::open(const QStringList& paths, const QString& editorApp)
{
    if (paths.isEmpty())
        return std::nullopt;
    const QString editor = editorApp.trimmed();
    const QFileInfo editorFile(editor);
    if (!editor.isEmpty() && editorFile.exists()) {
        if (editor.endsWith(u".desktop"))
            return launchDesktopFile(editor, paths);
        if (QProcess::startDetached(editor, paths))
            return std::nullopt;
        //: %1 is the editor program chosen in the settings
        return tr("Could not start “%1”.").arg(editor);
    }
    std::optional<QString> failure;
    for (const QString& path : paths) {
        std::optional<QString> failed = openWithDefault(path);
        if (!failure)
            failure = std::move(failed);
    }
    return failure;
}

} // namespace quon
