/*
 * Ties each widget view to its session through a keeper object among the session's children.
 * Lookups scan those children, so there is no separate table to keep in step, and destroying the
 * session destroys the keeper and with it the view.
 */
#include "views/terminal/TerminalViews.h"

#include "model/terminal/TerminalSession.h"
#include "views/terminal/QuonTerminalView.h"

#include <QPointer>

namespace quon {

namespace {

// A child of the session, so that the view, which lives in widgets, goes with it.
class SessionViewKeeper final : public QObject {
public:
    explicit SessionViewKeeper(TerminalSession& session) : QObject(&session) { }
    ~SessionViewKeeper() override { delete view.data(); }

    QPointer<QuonTerminalView> view;
};

SessionViewKeeper* keeperOf(const TerminalSession& session)
{
    // The keeper has no Q_OBJECT, so qobject_cast can't find it.
    for (QObject* child : session.children())
        if (auto* keeper = dynamic_cast<SessionViewKeeper*>(child))
            return keeper;
    return nullptr;
}

} // namespace

QuonTerminalView& TerminalViews::of(TerminalSession& session)
{
    SessionViewKeeper* keeper = keeperOf(session);
    if (!keeper)
        keeper = new SessionViewKeeper(session);
    // The keeper's guarded pointer turns null if the view was deleted elsewhere; a new view then
    // takes its place.
    if (!keeper->view)
        keeper->view = new QuonTerminalView(session);
    return *keeper->view;
}

QuonTerminalView* TerminalViews::find(const TerminalSession& session)
{
    const SessionViewKeeper* keeper = keeperOf(session);
    return keeper ? keeper->view.data() : nullptr;
}

} // namespace quon
