/*
 * Rebuilds a tab's terminal area from scratch whenever its list of sessions or its split changes.
 * The boxes are thrown away each time while the terminal views stay with their sessions, so a
 * rebuild only moves them.
 */
#include "views/terminal/TerminalPanesView.h"

#include "model/settings/AppSettings.h"
#include "model/tab/AppModel.h"
#include "model/tab/TerminalPanes.h"
#include "model/terminal/TerminalSession.h"
#include "views/terminal/QuonTerminalView.h"
#include "views/terminal/TerminalBox.h"
#include "views/terminal/TerminalViews.h"
#include "widgets/PaneSplit.h"

#include <QVBoxLayout>

namespace quon {

namespace {

constexpr int minimumPaneLength = 120;

} // namespace

TerminalPanesView::TerminalPanesView(AppModel& model, QWidget* parent) : QWidget(parent), m_model(model)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    connect(&model.terminals(), &TerminalPanes::terminalsChanged, this, &TerminalPanesView::rebuild);
    connect(&model.terminals(), &TerminalPanes::splitChanged, this, &TerminalPanesView::rebuild);
    rebuild();
}

void TerminalPanesView::rebuild()
{
    // The old boxes go first: their destructors release the views, which the new boxes below then
    // adopt. Deleting null is harmless on the first run.
    delete m_content.data();
    const QList<TerminalSession*>& panes = m_model.terminals().terminals();
    if (panes.isEmpty())
        return;
    // The view can be kept longer than the tab, so its command hook reports false once the tab is
    // gone.
    const QPointer<AppModel> tab(&m_model);
    QList<TerminalBox*> boxes;
    for (TerminalSession* pane : panes.mid(0, 2)) {
        TerminalViews::of(*pane).runCommand = [tab](const QString& id) { return tab && tab->runCommand(id); };
        boxes.append(new TerminalBox(*pane));
    }
    if (boxes.size() == 1)
        m_content = boxes.first();
    else
        m_content = new PaneSplit(m_model.terminals().split(), 0.5, minimumPaneLength, QString(), boxes[0], boxes[1],
            m_model.settings().defaults());
    layout()->addWidget(m_content);
    // Letting go of a view hides it and loses its focus, so the current session asks for it again.
    if (TerminalSession* active = m_model.terminals().current())
        active->focus();
}

} // namespace quon
