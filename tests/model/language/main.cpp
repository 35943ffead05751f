#include "support/GuiApplication.h"

// The catalogues install into the application as it starts.
int main(int argc, char** argv)
{
    return quon::test::runGuiTests(argc, argv);
}
