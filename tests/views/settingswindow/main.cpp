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

// One desktop application, the default for plain text; GIO reads this once, at its first use.
void privateTextEditor(const QByteArray& base)
{
    ::mkdir(QByteArray(base + "/xdg_data_home/applications").constData(), 0700);
    write(base + "/xdg_data_home/applications/quon-notes.desktop",
        "[Desktop Entry]\nType=Application\nName=Quon Notes\nExec=true %F\n"
        "MimeType=text/plain;\n");
    write(base + "/xdg_config_home/mimeapps.list", "[Default Applications]\ntext/plain=quon-notes.desktop\n");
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
        privateTextEditor(QByteArray::fromStdString(root.path()));
    }
    return quon::test::runGuiTests(argc, argv);
}
