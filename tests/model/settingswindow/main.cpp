#include "support/GuiApplication.h"

// The key recorder filters the application's events: the tests need one.
int main(int argc, char** argv)
{
    return quon::test::runGuiTests(argc, argv);
}
