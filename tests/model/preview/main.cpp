#include "support/GuiApplication.h"
#include "support/ProgramFolder.h"

#include <cstdlib>

// Preview copies go to the scratch folder under TMPDIR, and the tests count what is
// there: a folder of this program's own keeps out what tests running beside it put
// in the shared one.
int main(int argc, char** argv)
{
    const quon::test::ProgramFolder folder("quon-preview-model-test");
    if (!folder.isValid())
        return 2;
    ::setenv("TMPDIR", folder.path().c_str(), 1);
    return quon::test::runGuiTests(argc, argv);
}
