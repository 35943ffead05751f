#include "support/GitIdentity.h"
#include "support/GuiApplication.h"

#include <QTemporaryDir>

// What the program stores goes to a folder of the run, never to the user's.
int main(int argc, char** argv)
{
    static QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    quon::test::useFixedGitIdentity();
    return quon::test::runGuiTests(argc, argv);
}
