// GLib's headers come before Qt's, whose "signals" keyword they use as a name.
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include "app/tab/FileOpener.h"
#include "core/base/FileName.h"

#include <QFileInfo>
#include <QProcess>

namespace quon {

namespace {

// The caller owns the returned reference and has to release it.
GFile* fileOf(const QString& path)
{
    return g_file_new_for_path(FileName::encode(path).constData());
}

// All files in one launch of the application a desktop file describes.
void launchDesktopFile(const QString& desktopFile, const QStringList& paths)
{
    // Null when the desktop file cannot be loaded; nothing is launched then.
    GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(FileName::encode(desktopFile).constData());
    if (!info)
        return;
    GList* files = nullptr;
    for (const QString& path : paths)
        files = g_list_append(files, fileOf(path));
    g_app_info_launch(G_APP_INFO(info), files, nullptr, nullptr);
    // The list holds the references made by fileOf and the launch does not take them over, so the
    // links and the files are both released here.
    g_list_free_full(files, g_object_unref);
    g_object_unref(info);
}

void openWithDefault(const QString& path)
{
    GFile* file = fileOf(path);
    gchar* uri = g_file_get_uri(file);
    g_app_info_launch_default_for_uri(uri, nullptr, nullptr);
    g_free(uri);
    g_object_unref(file);
}

} // namespace

void FileOpener::open(const QStringList& paths, const QString& editorApp)
{
    if (paths.isEmpty())
        return;
    const QString editor = editorApp.trimmed();
    const QFileInfo editorFile(editor);
    // The text is checked as a path, not searched for in PATH: a bare command name counts only if
    // such a file is in the working directory, and otherwise the default applications are used.
    if (!editor.isEmpty() && editorFile.exists()) {
        if (editor.endsWith(u".desktop"))
            launchDesktopFile(editor, paths);
        else
            QProcess::startDetached(editor, paths);
        // An editor that exists is final: a failed launch does not fall back to the default
        // applications.
        return;
    }
    for (const QString& path : paths)
        openWithDefault(path);
}

} // namespace quon
