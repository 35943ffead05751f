/*
 * Checks that FocusProbe reports when the focus enters or leaves a watched widget, routes
 * registered keys, and moves the focus inside on request. The Window fixture puts a watched pane
 * beside a button outside it and collects the reports and Escape calls. The tests then move the
 * focus, send keys or pass new counters to update(), and compare what was collected. Grabbing the
 * focus may happen later, so the tests wait for it or run the event loop first.
 */
#include "views/filelist/FocusProbe.h"

#include "support/GuiApplication.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using quon::FocusProbe;

namespace {

// A window with two panes: the watched one holds a button and a text field.
struct Window {
    Window()
    {
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(watched);
        layout->addWidget(elsewhere);
        auto* inner = new QHBoxLayout(watched);
        // The hidden button comes first in the pane, so a grab that ignores visibility would pick
        // it instead of the second button.
        inner->addWidget(hidden);
        inner->addWidget(button);
        inner->addWidget(field);
        hidden->hide();
        probe = new FocusProbe(watched);
        QObject::connect(probe, &FocusProbe::focusedChanged, [this](bool focused) { reports << focused; });
        probe->setKeys({{Qt::Key_Escape, [this] { ++escapes; }}});
        window.show();
        window.activateWindow();
        // Qt gives a widget the keyboard focus only in an active window, so the tests must not
        // start before that.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Members are initialised in the order they are declared, and no widget may be created before
    // the application exists, so this one stays first.
    QApplication& app = quon::test::guiApplication();
    // Before the window: a probe that goes with it while focused still reports.
    QList<bool> reports;
    int escapes = 0;
    QWidget window;
    // The widgets start without a parent; the layouts in the constructor hand them over to the
    // window, which then deletes them.
    QWidget* watched = new QWidget;
    QPushButton* elsewhere = new QPushButton(QStringLiteral("elsewhere"));
    QPushButton* hidden = new QPushButton(QStringLiteral("hidden"));
    QPushButton* button = new QPushButton(QStringLiteral("button"));
    QLineEdit* field = new QLineEdit;
    FocusProbe* probe = nullptr;
};

} // namespace

TEST(FocusProbe, ReportsFocusInsideAndRoutesOnlyPlainRegisteredKeys)
{
    Window w;
    w.elsewhere->setFocus();
    EXPECT_FALSE(w.probe->focused());
    QTest::keyClick(w.elsewhere, Qt::Key_Escape);
    EXPECT_EQ(w.escapes, 0);

    w.button->setFocus();
    EXPECT_TRUE(w.probe->focused());
    EXPECT_EQ(w.reports, QList<bool> {true});
    QTest::keyClick(w.button, Qt::Key_Escape);
    EXPECT_EQ(w.escapes, 1);
    QTest::keyClick(w.button, Qt::Key_Escape, Qt::ShiftModifier);
    QTest::keyClick(w.button, Qt::Key_Escape, Qt::ControlModifier);
    QTest::keyClick(w.button, Qt::Key_Return);
    // Shift and Ctrl turn Escape into another key for the probe, and Return was not registered, so
    // the count stays at 1.
    EXPECT_EQ(w.escapes, 1);

    // A text field inside counts as focus, but its typing is never taken.
    w.field->setFocus();
    EXPECT_TRUE(w.probe->focused());
    QTest::keyClick(w.field, Qt::Key_Escape);
    EXPECT_EQ(w.escapes, 1);

    // With true as the second argument the keys are also heard while the focus is outside the
    // pane: the same Escape that did nothing at the start now raises the count from 1 to 2.
    w.probe->setKeys({{Qt::Key_Escape, [&] { ++w.escapes; }}}, true);
    w.elsewhere->setFocus();
    QTest::keyClick(w.elsewhere, Qt::Key_Escape);
    EXPECT_EQ(w.escapes, 2);
    // Moving from the button to the field stayed inside the pane, so there is no second true
    // between the two reports.
    EXPECT_EQ(w.reports, (QList<bool> {true, false}));
}

TEST(FocusProbe, GrabMovesTheFocusOncePerNewCounterToTheFirstShownFocusable)
{
    Window w;
    w.elsewhere->setFocus();
    w.probe->update(0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.probe->focused()); // the first value only records the counter

    w.probe->update(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.button->hasFocus(); }));
    w.elsewhere->setFocus();
    w.probe->update(1);
    // Gives a delayed grab the chance to run; without it the next check would pass even if one
    // were on its way.
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.elsewhere->hasFocus());

    FocusProbe onAppear(w.watched);
    // The flag makes the very first counter count as a request, where update(0) above only
    // recorded it.
    onAppear.update(7, true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.button->hasFocus(); }));
}
