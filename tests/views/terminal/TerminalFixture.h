#pragma once

#include "PaneText.h"
#include "model/program/TabsFixture.h"
#include "model/tab/TerminalPanes.h"
#include "model/terminal/TerminalSession.h"
#include "support/PrintQString.h"
#include "views/terminal/QuonTerminalView.h"
#include "views/window/MainWindow.h"

#include <QApplication>
#include <QTest>

namespace quon::test {

// The program's window over real tabs, with terminal tabs that run a real
// bash on a real pseudo-terminal, typed into with real key events. The test
// program's main makes bash the user's shell.
class TerminalFixture : public TabsFixture, public PaneText {
protected:
    TerminalFixture()
    {
        store({savedTab(dir.mkdir(QStringLiteral("a")), dir.mkdir(QStringLiteral("b")))});
        open();
        tabs->confirmClose = [this](const QString& title, const QString& message, std::function<void()> confirm) {
            questions.append(title + u'|' + message);
            pendingConfirm = std::move(confirm);
        };
        window = std::make_unique<MainWindow>(*tabs, settings);
        window->resize(900, 560);
        window->show();
        QApplication::setActiveWindow(window.get());
        settle(tabs->selected());
    }

    ~TerminalFixture() override { window.reset(); }

    // Opens a terminal tab on bash in `folder` and waits for its prompt.
    AppModel& openBash(const QString& folder)
    {
        tabs->openTerminal(TerminalPanes::titledByHome(TerminalLaunch::shell(folder, QStringLiteral("/bin/bash"))));
        AppModel& tab = tabs->selected();
        TerminalSession* pane = tab.terminals().current();
        EXPECT_TRUE(turnedUntil([pane] {
            return pane->started() && pane->busyProgram() == std::nullopt && !pane->screen().rowText(0).isEmpty();
        }));
        return tab;
    }

    std::unique_ptr<MainWindow> window;
    QStringList questions;
    std::function<void()> pendingConfirm;
};

} // namespace quon::test
