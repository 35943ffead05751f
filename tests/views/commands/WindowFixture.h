/*
 * Puts a real main window on screen over one tab with two temporary folders, so that tests can
 * drive it with key presses. The constructor resets the shared keymap, stores the tab, opens the
 * model and only then builds the window, which is handed that model. Tests then take the focused
 * list, press the key bound to a command and look for the window it brings up.
 */
#pragma once

#include "model/keys/KeySequences.h"
#include "model/keys/Keymap.h"
#include "model/program/TabsFixture.h"
#include "support/CoreApplication.h"
#include "views/filelist/FileListTableView.h"
#include "views/window/MainWindow.h"

#include <QApplication>
#include <QTest>
#include <memory>

namespace quon::test {

// The program's window over one tab on two real folders, the keyboard in
// the left panel's list.
class WindowFixture : public TabsFixture {
protected:
    WindowFixture()
    {
        Keymap::shared().resetAll();
        left = dir.mkdir(QStringLiteral("left"));
        right = dir.mkdir(QStringLiteral("right"));
        dir.write(QStringLiteral("left/alpha.txt"), "a");
        store({savedTab(left, right)});
        open();
        window = std::make_unique<MainWindow>(*tabs, settings);
        window->resize(1100, 640);
        window->show();
        QApplication::setActiveWindow(window.get());
        settle(tabs->selected());
    }

    ~WindowFixture() override
    {
        // Windows a test left open are closed while the main window still exists.
        for (QWidget* shown : QApplication::topLevelWidgets())
            if (shown != window.get() && shown->isVisible())
                shown->close();
        window.reset();
    }

    AppModel& tab() { return tabs->selected(); }

    // The active panel's list, holding the keyboard.
    FileListTableView* focusedList()
    {
        FileListTableView* found = nullptr;
        // Asks for the focus again on each call and is content only once the list really holds it.
        turnedUntil([&] {
            for (FileListTableView* list : window->findChildren<FileListTableView*>())
                if (list->isVisible() && list->window() == window.get()) {
                    list->setFocus();
                    found = list;
                    return QApplication::focusWidget() == list;
                }
            return false;
        });
        // Null only if no visible list was seen; a list that never got the focus is still
        // returned.
        return found;
    }

    // Presses the first key bound to `id` on `target`, as the keyboard sends it.
    static void pressKeyOf(QWidget* target, const QString& id)
    {
        // Needs at least one stroke bound to `id`, and sends only the first key of the sequence.
        const QKeySequence keys = KeySequences::forStroke(Keymap::shared().strokes(id).first(), AppMode::files);
        QTest::keyClick(target, keys[0].key(), keys[0].keyboardModifiers());
    }

    template<typename T> T* shown() const
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<T*>(top); found && found->isVisible())
                return found;
        return nullptr;
    }

    std::unique_ptr<MainWindow> window;
    QString left, right;
};

} // namespace quon::test
