#include "support/GuiApplication.h"

#include <cstdlib>

// Start-up sweeps the temporary folder: give this program one of its own, so it
// never sweeps what other programs running beside it made.
int main(int argc, char** argv)
{
    char folder[] = "/tmp/quon-shell-test-XXXXXX";
    if (!::mkdtemp(folder))
        return 2;
    ::setenv("TMPDIR", folder, 1);
    return quon::test::runGuiTests(argc, argv);
}
