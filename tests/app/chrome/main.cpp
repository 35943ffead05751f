#include "support/GuiApplication.h"

#include <gtest/gtest.h>

// Views need a GUI application before any test makes a widget.
int main(int argc, char** argv)
{
    quon::test::guiApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
