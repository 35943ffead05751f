#include "views/settingswindow/KeyboardPane.h"
#include "model/keys/Keymap.h"
#include "model/settingswindow/KeyboardEditing.h"
#include "model/settingswindow/SettingsNavigation.h"
#include "support/CoreApplication.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "views/settingswindow/KeyCap.h"
#include "views/settingswindow/KeyboardRow.h"
#include "views/settingswindow/PreferencesView.h"
#include "views/settingswindow/SettingsWindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace quon {
namespace {

using namespace Qt::StringLiterals;

const QString cursorNote = Keymap::message(Keymap::Refusal::navigationKey);

// The settings window on the Keyboard pane, active, over the default keys.
class KeyboardPaneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Keymap::shared().resetAll();
        SettingsNavigation::shared().setTab(u"keyboard"_s);
        SettingsWindow::present();
        window = SettingsWindow::window();
        ASSERT_TRUE(window);
        ASSERT_TRUE(activate(*window));
        pane = qobject_cast<KeyboardPane*>(window->preferences().pane());
        ASSERT_TRUE(pane);
    }

    void TearDown() override
    {
        if (window)
            window->close();
        SettingsNavigation::shared().setTab(u"general"_s);
        Keymap::shared().resetAll();
    }

    static bool activate(QWidget& widget)
    {
        widget.show();
        widget.activateWindow();
        return QTest::qWaitForWindowActive(&widget);
    }

    KeyboardRow& row(const QString& id) const
    {
        KeyboardRow* found = pane->row(id);
        EXPECT_TRUE(found) << id.toStdString();
        return *found;
    }

    QStringList caps(const QString& id) const
    {
        QStringList texts;
        for (const KeyCap* cap : row(id).caps())
            texts.append(cap->key().text());
        return texts;
    }

    // A click once the button shows, as a person would make it.
    static void click(QAbstractButton& button)
    {
        ASSERT_TRUE(test::turnedUntil([&] { return button.isVisible(); }));
        QTest::mouseClick(&button, Qt::LeftButton);
    }

    // A key pressed where the settings window has the keyboard.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == window ? focus : window, key, modifiers);
    }

    QMessageBox* question() const
    {
        test::turnedUntil([this] { return pane->question() && pane->question()->isVisible(); });
        return pane->question();
    }

    SettingsWindow* window = nullptr;
    KeyboardPane* pane = nullptr;
};

TEST_F(KeyboardPaneTest, RecordsRefusesAndReassignsKeysPressedOnTheKeyboard)
{
    Keymap& keymap = Keymap::shared();
    const QString newTab = u"tab.new"_s;
    EXPECT_EQ(caps(newTab), QStringList({u"Ctrl+T"_s}));
    EXPECT_FALSE(row(newTab).restore().isVisible());
    EXPECT_FALSE(pane->restoreDefaults().isEnabled());

    // Ctrl stands for ⌘; a second ⌘ key works only where a list has the keys.
    click(row(newTab).add());
    ASSERT_TRUE(row(newTab).pill());
    EXPECT_FALSE(row(newTab).add().isVisibleTo(pane));
    press(Qt::Key_J, Qt::ControlModifier);
    EXPECT_FALSE(row(newTab).pill());
    EXPECT_EQ(caps(newTab), QStringList({u"Ctrl+T"_s, u"Ctrl+J"_s}));
    EXPECT_EQ(row(newTab).note().text(), u"Ctrl+J works while a list has the keys."_s);
    EXPECT_TRUE(test::turnedUntil([&] { return row(newTab).restore().isVisible(); }));
    EXPECT_TRUE(pane->restoreDefaults().isEnabled());

    // Shift with = is the plus sign, which a list command has: cancelling the
    // question leaves both as they were.
    click(row(newTab).caps().at(1)->key());
    EXPECT_EQ(caps(newTab), QStringList({u"Ctrl+T"_s}));
    ASSERT_TRUE(row(newTab).pill());
    press(Qt::Key_Equal, Qt::ShiftModifier);
    QMessageBox* asked = question();
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->text(), u"+ is the key of “Mark by a mask…”."_s);
    EXPECT_EQ(asked->informativeText(), u"Give it to “New tab” instead?"_s);
    click(*asked->button(QMessageBox::Cancel));
    EXPECT_TRUE(test::turnedUntil([&] { return !pane->question(); }));
    EXPECT_EQ(caps(newTab), QStringList({u"Ctrl+T"_s, u"Ctrl+J"_s}));
    EXPECT_TRUE(caps(u"list.markByMask"_s).contains(u"+"_s));

    // "Reassign" takes Ctrl+R from the files tab's and the SQL tab's commands alike.
    click(row(newTab).caps().at(1)->key());
    press(Qt::Key_R, Qt::ControlModifier);
    asked = question();
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->text(), u"Ctrl+R is the key of “Reread directory”."_s);
    QAbstractButton* reassign = nullptr;
    for (QAbstractButton* button : asked->buttons())
        if (button->text() == u"Reassign"_s)
            reassign = button;
    ASSERT_TRUE(reassign);
    EXPECT_EQ(asked->defaultButton(), reassign);
    click(*reassign);
    EXPECT_TRUE(test::turnedUntil([&] { return !pane->question(); }));
    EXPECT_EQ(caps(newTab), QStringList({u"Ctrl+T"_s, u"Ctrl+R"_s}));
    EXPECT_EQ(caps(u"ui.reread"_s), QStringList());
    EXPECT_EQ(keymap.strokes(u"sql.reload"_s), QList<KeyStroke>());

    // The search reads the keys as they are now.
    QTest::keyClicks(&pane->search(), u"ctrl+r"_s);
    EXPECT_TRUE(pane->row(newTab));
    EXPECT_TRUE(pane->row(u"list.rename"_s)); // Ctrl+Return
    EXPECT_FALSE(pane->row(u"ui.reread"_s));
    EXPECT_FALSE(pane->row(u"tab.close"_s));
    QTest::keyClicks(&pane->search(), u"ctrl+r-nothing"_s);
    ASSERT_TRUE(pane->noMatch());
    EXPECT_TRUE(test::turnedUntil([&] { return pane->noMatch()->isVisible(); }));
    pane->search().clear();

    // Arrows are refused with a note; Escape ends the wait and leaves the window open.
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        click(row(newTab).add());
        ASSERT_TRUE(row(newTab).pill());
        press(key);
        EXPECT_FALSE(row(newTab).pill());
        EXPECT_FALSE(pane->editing().isListening());
        EXPECT_EQ(caps(newTab), QStringList({u"Ctrl+T"_s, u"Ctrl+R"_s}));
        EXPECT_EQ(row(newTab).note().text(), key == Qt::Key_Up ? cursorNote : QString());
        EXPECT_TRUE(window->isVisible());
    }

    // Turning to another window ends the wait; the keys go where they are pressed again.
    click(row(newTab).add());
    QWidget other;
    ASSERT_TRUE(activate(other));
    EXPECT_FALSE(row(newTab).pill());
    EXPECT_FALSE(pane->editing().isListening());
    ASSERT_TRUE(activate(*window));

    // The cross removes a key, the row's button brings its defaults back.
    click(row(newTab).caps().at(0)->remove());
    click(row(newTab).caps().at(0)->remove());
    EXPECT_EQ(caps(newTab), QStringList());
    click(row(newTab).restore());
    EXPECT_EQ(caps(newTab), QStringList({u"Ctrl+T"_s}));
    EXPECT_TRUE(test::turnedUntil([&] { return !row(newTab).restore().isVisible(); }));
    EXPECT_TRUE(row(newTab).restore().sizePolicy().retainSizeWhenHidden());

    // "Restore Defaults" gives every command its keys back at once.
    click(pane->restoreDefaults());
    EXPECT_TRUE(keymap.changes().isEmpty());
    EXPECT_EQ(caps(u"ui.reread"_s), QStringList({u"Ctrl+R"_s}));
    EXPECT_FALSE(pane->restoreDefaults().isEnabled());

    // Not waiting, Escape closes the window as ever.
    press(Qt::Key_Escape);
    EXPECT_TRUE(test::turnedUntil([&] { return !window->isVisible(); }));
}

// A pane shown again starts afresh: no note and no recording survive it.
TEST_F(KeyboardPaneTest, AnotherPaneEndsTheRecording)
{
    click(pane->row(u"tab.close"_s)->add());
    QPointer<KeyboardPane> first(pane);
    SettingsNavigation::shared().setTab(u"font"_s);
    EXPECT_FALSE(first);
    press(Qt::Key_J, Qt::ControlModifier);
    EXPECT_TRUE(Keymap::shared().changes().isEmpty());
}

TEST_F(KeyboardPaneTest, Screenshots)
{
    click(pane->row(u"ui.copy"_s)->add());
    press(Qt::Key_Down);
    click(pane->row(u"ui.move"_s)->caps().at(0)->key());
    for (const QSize size : {SettingsWindow::firstSize, SettingsWindow::smallestSize}) {
        window->resize(size);
        EXPECT_TRUE(test::saveScreenshots(window, u"settings-keyboard-%1x%2"_s.arg(size.width()).arg(size.height())));
    }
}

} // namespace
} // namespace quon
