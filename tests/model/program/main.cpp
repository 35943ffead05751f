#include "support/GuiApplication.h"
#include "support/ProgramFolder.h"

#include <cstdlib>

// Start-up sweeps the temporary folder: give this program one of its own, so it
// never sweeps what other programs running beside it made.
int main(int argc, char** argv)
{
    const quon::test::ProgramFolder folder("quon-shell-test");
    if (!folder.isValid())
        return 2;
    ::setenv("TMPDIR", folder.path().c_str(), 1);
    return quon::test::runGuiTests(argc, argv);
}
