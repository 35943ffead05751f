#include "support/GuiApplication.h"
#include "support/ProgramFolder.h"

#include <QByteArray>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void write(const QByteArray& path, const QByteArray& text)
{
    if (FILE* file = std::fopen(path.constData(), "w")) {
        std::fputs(text.constData(), file);
        std::fclose(file);
    }
}

const char* const dejaVu = "/usr/share/fonts/truetype/dejavu/";

// The fonts of this program: DejaVu Sans Mono with its bold and obliques, and
// DejaVu Sans, as fontconfig's only folder, so the font lists are the same on
// every machine (scripts/install-deps brings fonts-dejavu-core).
void privateFonts(const QByteArray& base)
{
    const QByteArray fonts = base + "/fonts";
    ::mkdir(fonts.constData(), 0700);
    for (const char* file : {"DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf", "DejaVuSansMono-Oblique.ttf",
             "DejaVuSansMono-BoldOblique.ttf", "DejaVuSans.ttf"})
        if (::symlink(QByteArray(QByteArray(dejaVu) + file).constData(), QByteArray(fonts + '/' + file).constData())
            != 0)
            std::perror(file);
    const QByteArray config = base + "/fonts.conf";
    if (FILE* out = std::fopen(config.constData(), "w")) {
        std::fprintf(out,
            "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n"
            "  <dir>%s</dir>\n  <cachedir>%s/fontcache</cachedir>\n"
            "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n</fontconfig>\n",
            fonts.constData(), base.constData());
        std::fclose(out);
    }
    ::setenv("FONTCONFIG_FILE", config.constData(), 1);
}

// The desktop's applications: the default for plain text, two image viewers (one
// of them also in a second data folder, under the same desktop id), a terminal
// emulator and an entry without a name. GIO reads them once, at its first use.
void privateApplications(const QByteArray& base)
{
    const QByteArray home = base + "/xdg_data_home/applications/";
    const QByteArray system = base + "/xdg_data_dirs/applications/";
    for (const QByteArray& folder : {home, QByteArray(base + "/xdg_data_dirs"), system})
        ::mkdir(folder.constData(), 0700);
    const QByteArray entry = "[Desktop Entry]\nType=Application\nExec=true %F\n";
    write(home + "quon-notes.desktop", entry + "Name=Quon Notes\nMimeType=text/plain;\n");
    write(home + "quon-viewer.desktop", entry + "Name=Quon Viewer\nIcon=image-x-generic\nMimeType=image/jpeg;\n");
    write(system + "quon-viewer.desktop", entry + "Name=Quon Viewer (system)\nMimeType=image/jpeg;\n");
    write(home + "quon-gallery.desktop", entry + "Name=Gallery & Co\nMimeType=image/jpeg;image/png;\n");
    write(home + "quon-term.desktop", entry + "Name=Quon Term\nCategories=System;TerminalEmulator;\n");
    write(home + "quon-nameless.desktop", entry + "MimeType=image/jpeg;\n");
    // What update-desktop-database writes: GIO finds applications for a type through it.
    write(home + "mimeinfo.cache",
        "[MIME Cache]\ntext/plain=quon-notes.desktop;\n"
        "image/jpeg=quon-viewer.desktop;quon-gallery.desktop;quon-nameless.desktop;\n");
    write(system + "mimeinfo.cache", "[MIME Cache]\nimage/jpeg=quon-viewer.desktop;\n");
    write(base + "/xdg_config_home/mimeapps.list", "[Default Applications]\ntext/plain=quon-notes.desktop\n");
    ::setenv("XDG_DATA_DIRS", QByteArray(base + "/xdg_data_dirs:/usr/local/share:/usr/share").constData(), 1);
}

} // namespace

// The settings window reads the standard places, the installed fonts and the
// desktop's applications: all are private to this test program before anything reads them.
int main(int argc, char** argv)
{
    const quon::test::ProgramFolder root("quon-settings-test");
    if (!root.isValid())
        return 2;
    // A run started by one of the tests keeps the places that test gave it.
    if (!std::getenv("QUON_KEEP_PLACES")) {
        root.holdPlaces({"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "QUON_STATE_DIR"});
        privateFonts(QByteArray::fromStdString(root.path()));
        privateApplications(QByteArray::fromStdString(root.path()));
    }
    return quon::test::runGuiTests(argc, argv);
}
