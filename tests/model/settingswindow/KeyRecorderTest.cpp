#include "model/settingswindow/KeyRecorder.h"

#include <QGuiApplication>
#include <QRasterWindow>
#include <QShortcut>
#include <QTest>
#include <gtest/gtest.h>

namespace quon {
namespace {

bool activate(QWindow& window)
{
    window.show();
    window.requestActivate();
    return QTest::qWaitForWindowActive(&window);
}

// A recording takes every key before the window's shortcuts see it, and gives
// it back once it ends, by a stop or by the window losing the focus.
TEST(KeyRecorder, TakesTheKeysUntilItsWindowLosesTheFocus)
{
    QRasterWindow window;
    ASSERT_TRUE(activate(window));
    QShortcut shortcut(QKeySequence(QStringLiteral("Ctrl+K")), &window);
    int fired = 0;
    QObject::connect(&shortcut, &QShortcut::activated, [&fired] { ++fired; });

    KeyRecorder recorder;
    int cancelled = 0;
    recorder.cancelled = [&cancelled] { ++cancelled; };
    QList<KeyPress> presses;
    recorder.start(&window, [&presses](const KeyPress& press) { presses.append(press); });
    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_Shift); // a modifier alone is no press
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(fired, 0);
    ASSERT_EQ(presses.size(), 2);
    EXPECT_EQ(
        presses.first().recordedStroke(), KeyStroke::character(QStringLiteral("k"), KeyStroke::Modifier::command));

    recorder.stop();
    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(presses.size(), 2);
    EXPECT_EQ(cancelled, 0);

    recorder.start(&window, [&presses](const KeyPress& press) { presses.append(press); });
    QRasterWindow other;
    ASSERT_TRUE(activate(other));
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_EQ(cancelled, 1);
    ASSERT_TRUE(activate(window));
    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(presses.size(), 2);
    EXPECT_EQ(cancelled, 1);

    // Gone, it leaves no filter behind.
    auto gone = std::make_unique<KeyRecorder>();
    gone->start(&window, [&presses](const KeyPress& press) { presses.append(press); });
    gone.reset();
    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(presses.size(), 2);
}

} // namespace
} // namespace quon
