/*
 * Installs the fixture desktop in the program's own folder and runs the GUI tests, or returns 2
 * without that folder.
 */
#include "support/FixtureDesktop.h"
#include "support/GuiApplication.h"
#include "support/ProgramFolder.h"

int main(int argc, char** argv)
{
    const quon::test::ProgramFolder folder("quon-openwith-test");
    if (!folder.isValid())
        return 2;
    quon::test::installFixtureDesktop(folder.path());
    return quon::test::runGuiTests(argc, argv);
}
