#include "support/GuiApplication.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    // The shell a terminal tab starts with no other named, set before any thread
    // runs: changing the environment while threads read it is a data race.
    ::setenv("SHELL", "/bin/bash", 1);
    return quon::test::runGuiTests(argc, argv);
}
