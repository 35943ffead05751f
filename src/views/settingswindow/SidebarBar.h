#pragma once

class QFrame;
class QIcon;
class QString;
class QToolButton;

namespace quon::SidebarBar {

// A borderless icon button of a sidebar's button bar, with its help text.
QToolButton* button(const QIcon& icon, const QString& help);
// The short line between groups of the bar's buttons.
QFrame* divider();

} // namespace quon::SidebarBar
