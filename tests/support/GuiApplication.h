#pragma once

#include <QApplication>

namespace quon::test {

// The one QApplication of a test program that needs fonts, palettes or widgets
// (offscreen, as the test runner sets QT_QPA_PLATFORM). Header-only, so test areas
// without a GUI link nothing of it.
inline QApplication& guiApplication()
{
    static int argc = 1;
    static char name[] = "quondeck-test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
        return new QApplication(argc, argv);
    }();
    return *app;
}

} // namespace quon::test
