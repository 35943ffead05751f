/*
 * Holds the keyboard, focus, menu and wheel handling shared by the table and the grid, as
 * functions that keep no state of their own. Key handling reports whether a press was used, so
 * that a caller can try the next handler. Focus is moved in two ways: takeFocus() yields to typing
 * elsewhere, while focusActiveList() takes the keyboard regardless.
 */
#include "views/filelist/ListPane.h"

#include "model/keys/KeyEvents.h"
#include "model/keys/Keymap.h"
#include "model/preview/PreviewZoomGesture.h"
#include "model/settings/Theme.h"
#include "views/filelist/FileListTableView.h"
#include "views/filelist/ThumbnailGridView.h"
#include "widgets/PaneColourMenu.h"
#include "widgets/PaneEnvironment.h"
#include "widgets/WheelZoom.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBoundaryFinder>
#include <QTextEdit>
#include <QWheelEvent>

namespace quon {

// A bound command's result is returned as it is: if perform() returns false, the key does not go
// on to be tried as a zoom key.
bool ListPane::dispatchCommand(const QKeyEvent& event, const FileTableActions& actions, const Keymap& keymap,
    const std::function<void()>& markAndAdvance, const std::function<void()>& beginRename)
{
    const QList<KeyPress> presses = KeyEvents::presses(event, actions.keyMode);
    if (presses.isEmpty())
        return false;
    // A key the user bound to a command stays the command's, also where it zooms the preview.
    if (const std::optional<QString> command = KeyEvents::action(event, actions.keyMode, keymap))
        return actions.perform(*command, markAndAdvance, beginRename);
    const KeyPress& press = presses.first();
    if (const auto zoom = PreviewZoomGesture::action(press.base, press.keyCode, press.modifiers)) {
        actions.zoomPreview(*zoom);
        return true;
    }
    return false;
}

// Both keys are tested because Qt reports Shift+Tab as Key_Backtab.
QKeyEvent* ListPane::tabPress(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return nullptr;
    auto* key = static_cast<QKeyEvent*>(event);
    return key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ? key : nullptr;
}

bool ListPane::handleTyping(const QKeyEvent& event, const FileTableActions& actions)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    if ((event.modifiers() & Qt::KeypadModifier)
        && (event.key() == Qt::Key_Plus || event.key() == Qt::Key_Minus || event.key() == Qt::Key_Asterisk))
        return false;
    const QString text = event.text();
    if (text.isEmpty())
        return false;
    // Accepts exactly one character as the user sees it, which may be several code units: "e" plus
    // a combining accent has its first boundary at 2, equal to the size, and passes; "ab" has it
    // at 1 and is refused.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    if (graphemes.toNextBoundary() != text.size())
        return false;
    // Joins a surrogate pair so that the category is that of the real character: D83D DE00 becomes
    // 1F600.
    const char32_t first = text.at(0).isHighSurrogate() && text.size() > 1
        ? QChar::surrogateToUcs4(text.at(0), text.at(1))
        : text.at(0).unicode();
    // Keys such as Return and Escape carry control characters as text, so the text being non-empty
    // is not enough. Private-use code points from F700 to F8FF are refused as well.
    if (QChar::category(first) == QChar::Other_Control || (first >= 0xF700 && first <= 0xF8FF))
        return false;
    actions.typed(text);
    return true;
}

bool ListPane::isTyping(const QWidget* list)
{
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != list->window() || !focus->isVisible())
        return false;
    const bool text = qobject_cast<const QLineEdit*>(focus) || qobject_cast<const QTextEdit*>(focus)
        || qobject_cast<const QPlainTextEdit*>(focus);
    if (!text)
        return false;
    // An inline rename is an editor inside a list.
    for (const QWidget* up = focus->parentWidget(); up; up = up->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(up))
            return false;
    return true;
}

// Every condition must hold before the focus moves. A list that already has it is left alone, and
// so is a user typing in another field of the window.
void ListPane::takeFocus(QWidget* list, bool isActive, bool previewFocused, bool hidden)
{
    if (!isActive || previewFocused || hidden || !list->isVisible() || !list->window()->isVisible())
        return;
    if (list->hasFocus() || isTyping(list))
        return;
    list->setFocus(Qt::OtherFocusReason);
}

void ListPane::focusActiveList()
{
    QWidget* window = QApplication::activeWindow();
    if (!window)
        return;
    // Tables are searched before grids, and the first visible one of an active panel gets the
    // focus. If none matches, the focus stays where it is.
    for (FileListTableView* list : window->findChildren<FileListTableView*>()) {
        if (list->panelActive() && list->isVisible()) {
            list->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    for (ThumbnailGridView* grid : window->findChildren<ThumbnailGridView*>()) {
        if (grid->panelActive() && grid->isVisible()) {
            grid->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

QMenu* ListPane::contextMenu(
    QWidget* list, const FileTableActions& actions, int row, const std::function<void()>& rename)
{
    auto* menu = new QMenu(list);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    actions.contextMenu(*menu, row, rename);
    PaneColourMenu::forPane(menu, list);
    // Checked after both sources have added their entries. An empty menu is deleted by hand
    // because it is never shown, so closing cannot delete it; callers must expect null.
    if (menu->isEmpty()) {
        delete menu;
        return nullptr;
    }
    return menu;
}

bool ListPane::isMenuKey(const QKeyEvent& event)
{
    // The keypad flag is ignored, but the other modifiers must match exactly: Ctrl+Shift+F10 is
    // not a menu key.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return (event.key() == Qt::Key_Menu && modifiers == Qt::NoModifier)
        || (event.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

void ListPane::popUpAtCursor(QAbstractItemView* list, int cursor, const std::function<QMenu*(int row)>& menuFor)
{
    QPoint at;
    if (cursor >= 0) {
        const QModelIndex index = list->model()->index(cursor, 0);
        // Scroll first, as visualRect() depends on the scroll position.
        list->scrollTo(index);
        const QRect row = list->visualRect(index);
        const QRect shown = list->viewport()->rect();
        // A row at left 0, top 100 and height 20 gives the point (10, 119), kept inside the
        // viewport. An empty viewport has right and bottom at -1; the max with 0 keeps the upper
        // bound from falling below the lower, which std::clamp does not allow.
        at = QPoint(std::clamp(row.left() + row.height() / 2, 0, std::max(shown.right(), 0)),
            std::clamp(row.bottom(), 0, std::max(shown.bottom(), 0)));
    }
    if (QMenu* menu = menuFor(cursor))
        menu->popup(list->viewport()->mapToGlobal(at));
}

void ListPane::paintBackground(QAbstractScrollArea* list)
{
    // Qt lets a widget be painted only during its paint event, so call this from the viewport's.
    QPainter painter(list->viewport());
    painter.fillRect(list->viewport()->rect(),
        PaneEnvironment::paneBackground(list).value_or(Theme::listBackground().resolve(list->palette())));
}

bool ListPane::wheelZoom(const QWheelEvent& event, double& travel, const std::function<void(int steps)>& zoom)
{
    if (!(event.modifiers() & Qt::ControlModifier) || (event.angleDelta().y() == 0 && event.pixelDelta().y() == 0))
        return false;
    // A small movement may yield no step yet. The event still counts as taken, so the list does
    // not scroll while Ctrl is held. `travel` belongs to the caller and must be the same variable
    // from one event to the next.
    if (const int steps = WheelZoom::steps(event, travel))
        zoom(steps);
    return true;
}

} // namespace quon
