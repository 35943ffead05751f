#include "app/commands/TerminalCommands.h"

#include "app/settings/AppSettings.h"
#include "app/shell/AppDelegate.h"
#include "app/tab/AppModel.h"
#include "app/tab/TerminalPanes.h"
#include "app/terminal/QuonTerminalView.h"

namespace quon {

void TerminalCommands::stepFont(AppSettings& settings, int points)
{
    const qint64 current = settings.terminalPointSize();
    const qint64 wanted
        = std::clamp<qint64>(current + points, QuonTerminalView::minimumPointSize, QuonTerminalView::maximumPointSize);
    if (wanted != current)
        settings.setTerminalFontSize(wanted);
}

QList<AppCommand> TerminalCommands::list(AppModel& model)
{
    const qsizetype panes = model.terminals().terminals().size();
    return AppCommand::forTab(model,
        {
            {"terminal.splitRight", panes < 2, [](AppModel& t) { t.terminals().splitTerminal(Qt::Horizontal); }},
            {"terminal.splitDown", panes < 2, [](AppModel& t) { t.terminals().splitTerminal(Qt::Vertical); }},
            {"terminal.otherPane", panes > 1, [](AppModel& t) { t.terminals().focusOther(); }},
            {"terminal.closePane", panes > 1, [](AppModel& t) { t.terminals().closePane(nullptr, false); }},
            {"ui.zoomIn", true, [](AppModel& t) { stepFont(t.settings(), 1); }},
            {"ui.zoomOut", true, [](AppModel& t) { stepFont(t.settings(), -1); }},
            {"terminal.zoomReset", model.settings().terminalFontSize() != 0,
                [](AppModel& t) { t.settings().setTerminalFontSize(0); }},
            {"ui.quit", true, [](AppModel&) { AppDelegate::quit(); }},
        });
}

} // namespace quon
