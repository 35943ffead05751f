#pragma once

#include "model/terminal/TerminalSession.h"
#include "support/CoreApplication.h"
#include "views/terminal/QuonTerminalView.h"
#include "views/terminal/TerminalViews.h"

#include <QStringList>
#include <QTest>

namespace quon::test {

// What a terminal pane shows, and typing into it as a person would.
struct PaneText {
    static QString screenText(TerminalSession& pane)
    {
        QStringList rows;
        for (int row = 0; row < pane.screen().rows(); ++row)
            rows.append(pane.screen().rowText(row));
        return rows.join(u'\n');
    }

    static bool screenShows(
        TerminalSession& pane, const QString& text, std::chrono::milliseconds limit = std::chrono::seconds(10))
    {
        return turnedUntil([&] { return screenText(pane).contains(text); }, limit);
    }

    // Types a line, then Return.
    static void typeLine(TerminalSession& pane, const QString& line)
    {
        QTest::keyClicks(&TerminalViews::of(pane), line);
        QTest::keyClick(&TerminalViews::of(pane), Qt::Key_Return);
    }
};

} // namespace quon::test
