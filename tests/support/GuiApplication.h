#pragma once

#include <QThreadPool>
#ifdef QT_WIDGETS_LIB
#include <QApplication>
#else
#include <QGuiApplication>
#endif
#include <gtest/gtest.h>

namespace quon::test {

// The one application of a test program that needs fonts, palettes or widgets
// (offscreen, as the test runner sets QT_QPA_PLATFORM): a QApplication where the
// program links Qt Widgets, a QGuiApplication in the model's tests, which do not.
// Header-only, so test areas without a GUI link nothing of it.
#ifdef QT_WIDGETS_LIB
using TestApplication = QApplication;
#else
using TestApplication = QGuiApplication;
#endif

inline TestApplication& guiApplication()
{
    static int argc = 1;
    static char name[] = "quondeck-test";
    static char* argv[] = {name, nullptr};
    static TestApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
        return new TestApplication(argc, argv);
    }();
    return *app;
}

// The body of a GUI test program's main: views need the application before any
// test makes a widget, and work still on the pool must end before the globals it
// reads are torn down.
inline int runGuiTests(int& argc, char** argv)
{
    guiApplication();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    QThreadPool::globalInstance()->waitForDone();
    return result;
}

} // namespace quon::test
