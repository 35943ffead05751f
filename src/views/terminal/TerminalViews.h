#pragma once

namespace quon {

class QuonTerminalView;
class TerminalSession;

// The terminal view of each session: made on first use, handed from box to box
// as the panes are rearranged, and deleted with its session.
namespace TerminalViews {

QuonTerminalView& of(TerminalSession& session);
// None until something asked for the view.
QuonTerminalView* find(const TerminalSession& session);

} // namespace TerminalViews

} // namespace quon
