#include "support/GuiApplication.h"

#include <QTemporaryDir>

// Windows of this area store their frames through the program's own settings:
// they go to a folder of the run, never to the user's. git gets no machine
// configuration and a fixed identity.
int main(int argc, char** argv)
{
    static QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    qputenv("GIT_CONFIG_GLOBAL", "/dev/null");
    qputenv("GIT_CONFIG_NOSYSTEM", "1");
    qputenv("GIT_AUTHOR_NAME", "Test Author");
    qputenv("GIT_AUTHOR_EMAIL", "author@example.invalid");
    qputenv("GIT_COMMITTER_NAME", "Test Committer");
    qputenv("GIT_COMMITTER_EMAIL", "committer@example.invalid");
    return quon::test::runGuiTests(argc, argv);
}
