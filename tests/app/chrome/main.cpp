#include "support/GuiApplication.h"

#include <QThreadPool>
#include <gtest/gtest.h>

// Views need a GUI application before any test makes a widget.
int main(int argc, char** argv)
{
    quon::test::guiApplication();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // Work still on the pool must not outlive the globals it reads.
    QThreadPool::globalInstance()->waitForDone();
    return result;
}
