#include "support/GuiApplication.h"
#include "support/ProgramFolder.h"

#include <QByteArray>
#include <cstdlib>
#include <sys/stat.h>

// The program's own start-up reads the standard places: make each of them
// private to this test program before anything reads one.
int main(int argc, char** argv)
{
    const quon::test::ProgramFolder root("quon-program-test");
    if (!root.isValid())
        return 2;
    const QByteArray base = QByteArray::fromStdString(root.path());
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "QUON_STATE_DIR", "TMPDIR"}) {
        const QByteArray folder = base + '/' + QByteArray(variable).toLower();
        ::mkdir(folder.constData(), 0700);
        ::setenv(variable, folder.constData(), 1);
    }
    return quon::test::runGuiTests(argc, argv);
}
