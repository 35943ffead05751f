/*
 * Hands the run to runGuiTests and returns its exit code.
 */
#include "support/GuiApplication.h"

int main(int argc, char** argv)
{
    return quon::test::runGuiTests(argc, argv);
}
