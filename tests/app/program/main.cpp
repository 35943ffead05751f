#include "model/update/Website.h"
#include "support/GuiApplication.h"
#include "support/MediaPlugins.h"
#include "support/ProgramFolder.h"

#include <QByteArray>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

namespace {

void write(const QByteArray& path, const QByteArray& text)
{
    if (FILE* file = std::fopen(path.constData(), "w")) {
        std::fputs(text.constData(), file);
        std::fclose(file);
    }
}

} // namespace

// The program's own start-up reads the standard places: make each of them
// private to this test program before anything reads one.
int main(int argc, char** argv)
{
    const quon::test::ProgramFolder root("quon-program-test");
    if (!root.isValid())
        return 2;
    const QByteArray base = QByteArray::fromStdString(root.path());
    root.holdPlaces({"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "QUON_STATE_DIR", "TMPDIR"});
    // The desktop's browser, whatever this machine has, is one that cannot start: a web page
    // the program opens fails, and no real browser ever starts. GIO reads this once, at its first use.
    ::mkdir(QByteArray(base + "/xdg_data_home/applications").constData(), 0700);
    write(base + "/xdg_data_home/applications/quon-no-browser.desktop",
        "[Desktop Entry]\nType=Application\nName=No Browser\nExec=/nonexistent/quon-browser %u\n"
        "MimeType=x-scheme-handler/https;x-scheme-handler/http;\n");
    write(base + "/xdg_config_home/mimeapps.list",
        "[Default Applications]\nx-scheme-handler/https=quon-no-browser.desktop\n"
        "x-scheme-handler/http=quon-no-browser.desktop\n");
    // An update check of the program in this process meets a closed port of this machine, never the website.
    quon::Website::useBase(QUrl(QStringLiteral("https://127.0.0.1:9/")));
    quon::test::prepareMediaPlugins();
    return quon::test::runGuiTests(argc, argv);
}
