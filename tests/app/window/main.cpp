#include "support/GuiApplication.h"

#include <QThreadPool>
#include <gtest/gtest.h>

// Views need a GUI application before any test makes a widget; work still on
// the pool must end before the globals it reads are torn down.
int main(int argc, char** argv)
{
    quon::test::guiApplication();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    QThreadPool::globalInstance()->waitForDone();
    return result;
}
