/*
 * Sets up a small desktop under one root folder: shell scripts as programs, .desktop entries that
 * start them, and the MIME lists that tie them to types. `installFixtureDesktop` writes all files
 * first, then points the XDG variables at them, and only then asks for the browsers. The variables
 * stay set for the rest of the process.
 */
#pragma once

#include "model/settings/DesktopApplications.h"
#include "support/ProgramFolder.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace quon::test {

namespace fixture_desktop {

// chmod sets the exact mode, since the one fopen gives depends on the umask.
inline void write(const std::string& path, const std::string& text, mode_t mode = 0644)
{
    if (FILE* file = std::fopen(path.c_str(), "w")) {
        std::fputs(text.c_str(), file);
        std::fclose(file);
    }
    ::chmod(path.c_str(), mode);
}

// An application whose program writes its arguments, NUL-separated, to "<id>.args".
inline void application(
    const std::string& root, const std::string& id, const std::string& name, const std::string& types)
{
    // The script writes to a .part file and renames it, so a test waiting for "<id>.args" never
    // sees half the arguments. Arguments "a b" and "c" arrive as "a b", NUL, "c", NUL. `root`
    // stands unquoted in Exec and in single quotes in the script, so it must hold no spaces or
    // quotes.
    const std::string script = root + "/bin/" + id + ".sh";
    write(script,
        "#!/bin/sh\nprintf '%s\\0' \"$@\" > '" + root + "/" + id + ".args.part'\nmv '" + root + "/" + id
            + ".args.part' '" + root + "/" + id + ".args'\n",
        0755);
    write(root + "/data/applications/" + id + ".desktop",
        "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + script + " %F\nMimeType=" + types + "\n");
}

} // namespace fixture_desktop

// A desktop of fixture applications in `root`, made the process's own through the XDG
// variables (QUON_TEST_DESKTOP names it). GIO reads the desktop's applications once per
// process: call this in main, before the first test.
inline void installFixtureDesktop(const std::string& root)
{
    using fixture_desktop::application;
    using fixture_desktop::write;
    // mkdir makes one level at a time, so parents come before children and `root` must already
    // exist.
    for (const char* sub : {"/bin", "/data", "/data/applications", "/config"})
        ::mkdir((root + sub).c_str(), 0700);
    application(root, "record-editor", "Record Editor", "text/plain;text/markdown;");
    application(root, "other-editor", "Other Editor", "text/plain;");
    application(root, "browser-one", "Browser One", "x-scheme-handler/https;text/html;");
    application(root, "browser-two", "Browser Two", "x-scheme-handler/https;text/html;");
    // Two entries that cannot be started: one has no Exec line, the other names a program that
    // does not exist.
    write(root + "/data/applications/no-exec.desktop", "[Desktop Entry]\nType=Application\nName=No Exec\n");
    write(root + "/data/applications/missing-program.desktop",
        "[Desktop Entry]\nType=Application\nName=Missing Program\nExec=/nonexistent/quon-editor %F\n");
    // What update-desktop-database would write.
    write(root + "/data/applications/mimeinfo.cache",
        "[MIME Cache]\ntext/plain=record-editor.desktop;other-editor.desktop;\ntext/markdown=record-editor.desktop;\n"
        "x-scheme-handler/https=browser-one.desktop;browser-two.desktop;\n"
        "text/html=browser-one.desktop;browser-two.desktop;\n");
    // The default for https is browser-two although the cache lists browser-one first, so a test
    // can tell the default from the first in the list. The default for image/png names an entry
    // that is not written here.
    write(root + "/config/mimeapps.list",
        "[Default Applications]\ntext/plain=record-editor.desktop\nx-scheme-handler/https=browser-two.desktop\n"
        "image/png=gone.desktop\n");
    ::setenv("QUON_TEST_DESKTOP", root.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    ::setenv("XDG_DATA_DIRS", "/usr/share", 1);
    ::setenv("XDG_CONFIG_DIRS", (root + "/config").c_str(), 1);
    // The result is dropped: the call makes the lookup happen now, with the variables already set.
    DesktopApplications::browsers();
}

} // namespace quon::test
