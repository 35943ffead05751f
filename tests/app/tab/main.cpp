#include "support/GuiApplication.h"

#include <QThreadPool>
#include <gtest/gtest.h>

// The tab copies paths to the clipboard, which needs a GUI application.
int main(int argc, char** argv)
{
    quon::test::guiApplication();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // Work still on the pool must not outlive the globals it reads.
    QThreadPool::globalInstance()->waitForDone();
    return result;
}
