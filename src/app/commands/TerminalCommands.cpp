#include "app/commands/TerminalCommands.h"

#include "app/keys/KeyAction.h"
#include "app/settings/AppSettings.h"
#include "app/shell/AppDelegate.h"
#include "app/tab/AppModel.h"
#include "app/tab/TerminalPanes.h"
#include "app/terminal/QuonTerminalView.h"

#include <QPointer>

namespace quon {

void TerminalCommands::stepFont(AppSettings& settings, int points)
{
    const qint64 current = settings.terminalPointSize();
    const qint64 wanted = std::clamp<qint64>(
        current + points, QuonTerminalView::minimumPointSize, QuonTerminalView::maximumPointSize);
    if (wanted != current)
        settings.setTerminalFontSize(wanted);
}

QList<AppCommand> TerminalCommands::list(AppModel& model)
{
    const QPointer<AppModel> tab(&model);
    const qsizetype panes = model.terminals().terminals().size();
    // id, enabled, what it does with the tab.
    const std::initializer_list<std::tuple<const char*, bool, std::function<void(AppModel&)>>> rows {
        {"terminal.splitRight", panes < 2, [](AppModel& t) { t.terminals().splitTerminal(Qt::Horizontal); }},
        {"terminal.splitDown", panes < 2, [](AppModel& t) { t.terminals().splitTerminal(Qt::Vertical); }},
        {"terminal.otherPane", panes > 1, [](AppModel& t) { t.terminals().focusOther(); }},
        {"terminal.closePane", panes > 1, [](AppModel& t) { t.terminals().closePane(nullptr, false); }},
        {"ui.zoomIn", true, [](AppModel& t) { stepFont(t.settings(), 1); }},
        {"ui.zoomOut", true, [](AppModel& t) { stepFont(t.settings(), -1); }},
        {"terminal.zoomReset", model.settings().terminalFontSize() != 0,
            [](AppModel& t) { t.settings().setTerminalFontSize(0); }},
        {"ui.quit", true, [](AppModel&) { AppDelegate::quit(); }},
    };
    QList<AppCommand> commands;
    for (const auto& [id, enabled, run] : rows) {
        const KeyAction* action = KeyAction::named(QString::fromLatin1(id));
        commands.append({QString::fromLatin1(id), action ? action->title() : QString(), {}, enabled, [tab, run] {
                             if (tab)
                                 run(*tab);
                         }});
    }
    return commands;
}

} // namespace quon
