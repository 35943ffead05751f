/*
 * Builds a terminal tab's commands and steps the terminal font size. The enabled flags come from
 * the pane count and the font setting at the time of the call, while the actions get the tab when
 * they run. Both zoom rows go through `stepFont`, with 1 and -1.
 */
#include "app/commands/TerminalCommands.h"

#include "app/commands/CommandRows.h"
#include "app/settings/AppSettings.h"
#include "app/tab/AppModel.h"
#include "app/tab/ProgramShell.h"
#include "app/tab/TerminalPanes.h"
#include "app/terminal/QuonTerminalView.h"

#include <QCoreApplication>
#include <algorithm>

namespace quon {

void TerminalCommands::stepFont(AppSettings& settings, int points)
{
    // Starts from the size in use, not the stored one, which is 0 while the terminal follows the
    // lists; a step from that would count from 0.
    const qint64 inUse = settings.terminalPointSize();
    const qint64 size
        = std::clamp<qint64>(inUse + points, QuonTerminalView::minimumPointSize, QuonTerminalView::maximumPointSize);
    // At the limit nothing is written: 48 + 1 is clamped to 48, which equals `inUse`.
    if (size != inUse)
        settings.setTerminalFontSize(size);
}

QList<AppCommand> TerminalCommands::list(AppModel& tab)
{
    // With one pane both splits are enabled; with two, only switching and closing are.
    const qsizetype panes = tab.terminals().terminals().size();
    // 0 stands for following the lists' size and is what "terminal.zoomReset" writes, so that row
    // is enabled only while there is a size to reset.
    const bool ownSize = tab.settings().terminalFontSize() != 0;
#define T(text) QT_TRANSLATE_NOOP("TerminalCommands", text)
    const QList<CommandRow> rows {
        {"terminal.splitRight", T("Split left and right"), T("A second shell beside this one, in the same directory"),
            panes < 2, [](AppModel& t) { t.terminals().splitTerminal(Qt::Horizontal); }},
        {"terminal.splitDown", T("Split top and bottom"), T("A second shell under this one, in the same directory"),
            panes < 2, [](AppModel& t) { t.terminals().splitTerminal(Qt::Vertical); }},
        {"terminal.otherPane", T("Go to the other pane"), T("The keys to the other half of a split terminal"),
            panes > 1, [](AppModel& t) { t.terminals().focusOther(); }},
        {"terminal.closePane", T("Close pane"), T("End this half of a split terminal; the other fills the tab"),
            panes > 1, [](AppModel& t) { t.terminals().closePane(nullptr, false); }},
        {"ui.zoomIn", T("Increase terminal font size"),
            T("One point larger, every terminal tab; {⌘} + scroll does the same"), true,
            [](AppModel& t) { stepFont(t.settings(), 1); }},
        {"ui.zoomOut", T("Decrease terminal font size"), T("One point smaller, every terminal tab"), true,
            [](AppModel& t) { stepFont(t.settings(), -1); }},
        {"terminal.zoomReset", T("Terminal font at the lists' size"), T("Back to the lists' size (at least 12 pt)"),
            ownSize, [](AppModel& t) { t.settings().setTerminalFontSize(0); }},
        // The settings window is not in the program yet.
        {"settings.open", T("Preferences…"), T("List font and size"), true, nullptr},
        {"ui.quit", T("Quit"), T("Leave, as F10 does in every commander"), true,
            [](AppModel&) { ProgramShell::current().quit(); }},
    };
#undef T
    // Has to be the context named in `T`, or the texts are not found and show untranslated.
    return CommandRow::commands(rows, tab, "TerminalCommands", AppMode::terminal);
}

} // namespace quon
