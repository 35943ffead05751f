#pragma once

#include <QPoint>
#include <QStringList>
#include <functional>
#include <qcoro/qcorotask.h>

class QMenu;
class QWidget;

namespace quon {

class PanelModel;
struct DirectorStage;

// Pictures of menus and modal dialogs while they are open. Menus are popped up
// (never exec()), so the director's coroutine keeps running while they show.
namespace MenuDrivers {

// Opens `menu` with `open`, pictures every window after 1 s, then closes the
// menu; a picture's failure is thrown once the menu has been asked to close.
QCoro::Task<void> whileMenu(DirectorStage& stage, QMenu* menu, QStringList slotNames, std::function<void()> open);
// Closes `menu` until `closed` holds: close(), then a posted Escape, five times
// at most; says how it went and never fails.
QCoro::Task<void> close(QMenu* menu, std::function<bool()> closed);

// A panel's menus as a right click (or the header's) shows them.
QCoro::Task<void> popBackgroundMenu(DirectorStage& stage, PanelModel& panel, QStringList slotNames);
QCoro::Task<void> popRowMenu(DirectorStage& stage, PanelModel& panel, QString row, QStringList slotNames);
QCoro::Task<void> popColourMenu(DirectorStage& stage, PanelModel& panel, QStringList slotNames);
QCoro::Task<void> popHeaderMenu(DirectorStage& stage, PanelModel& panel, QStringList slotNames);
// The row the pane colour menu opens at: the third, or the last of fewer.
int colourMenuRow(int rows);

// Opens a window-modal dialog with `open` (which calls its open()), pictures
// every window after 1.2 s, then rejects the dialog.
QCoro::Task<void> whileModal(DirectorStage& stage, QStringList slotNames, std::function<void()> open);

// The first editable text view of the main window with over 50 characters as the user sees them.
QWidget* editableTextView(const DirectorStage& stage);

} // namespace MenuDrivers

} // namespace quon
