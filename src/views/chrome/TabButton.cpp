/*
 * Draws one tab of the strip and turns mouse input and drops into calls on the tab list, holding
 * only a copy of the tab's data that setTab() replaces. One set of rectangles, measured from the
 * right edge inwards, serves painting, hit tests and tooltips, so what is seen and what is clicked
 * agree. A press records what it may become (a close, a drag or a middle click), and the move or
 * release that follows settles it. Drags are left to the drop helper to judge and carry out.
 */
#include "views/chrome/TabButton.h"

#include "model/chrome/ModeSymbol.h"
#include "model/settings/Theme.h"
#include "views/chrome/NewTabItems.h"
#include "widgets/ViewStyle.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <cmath>

namespace quon {

namespace {

constexpr int leftMargin = 10;
constexpr int rightMargin = 5;
constexpr int gap = 6;
// The 14-pixel symbol is centred in this 18-pixel frame, 2 pixels in from each side, so it starts
// at x = 12 while the title is laid out from the frame's edge.
constexpr int symbolFrame = 18;
constexpr int symbolPixels = 14;
constexpr int dotSize = 7;
constexpr int closeSize = 22;
constexpr int closeMarkPixels = 9;
const QColor attentionOrange(0xff, 0x95, 0x00);

} // namespace

// The drop helper is given the tab's id here and setTab() does not renew it, so a button must stay
// with one tab for life.
TabButton::TabButton(TabList& tabs, Keymap& keymap, const TabList::Tab& tab, QWidget* parent)
    : QWidget(parent), m_tabs(tabs), m_keymap(keymap), m_tab(tab), m_drop(tabs, tab.id)
{
    setAttribute(Qt::WA_Hover);
    // Without tracking, moves would arrive only while a button is held and the close mark could
    // not follow the pointer.
    setMouseTracking(true);
    setAcceptDrops(true);
    setFocusPolicy(Qt::NoFocus);
    setFixedHeight(buttonHeight);
}

void TabButton::setTab(const TabList::Tab& tab, bool selected)
{
    if (tab == m_tab && selected == m_selected)
        return;
    // Only these three enter the size hint: the title, the dot's extra room, and the selection
    // through its heavier font. A change of mode alone needs just a repaint.
    const bool resized
        = tab.title != m_tab.title || tab.needsAttention != m_tab.needsAttention || selected != m_selected;
    m_tab = tab;
    m_selected = selected;
    if (resized)
        updateGeometry();
    update();
}

QFont TabButton::titleFont() const
{
    return ViewStyle::font(13, m_selected ? QFont::DemiBold : QFont::Normal);
}

QRect TabButton::closeRect() const
{
    return QRect(width() - rightMargin - closeSize, (buttonHeight - closeSize) / 2, closeSize, closeSize);
}

QRect TabButton::dotRect() const
{
    if (!m_tab.needsAttention)
        return {};
    const QRect close = closeRect();
    return QRect(close.left() - gap - dotSize, (buttonHeight - dotSize) / 2, dotSize, dotSize);
}

QRect TabButton::titleRect() const
{
    const int left = leftMargin + symbolFrame + gap;
    const int right = (m_tab.needsAttention ? dotRect().left() : closeRect().left()) - gap;
    // Never negative, even when the layout squeezes the button below the room its fixed parts
    // take.
    return QRect(left, 0, std::max(0, right - left), buttonHeight);
}

QString TabButton::shownTitle() const
{
    // Fractional widths on both sides: a rounded-down advance would elide a title that fits.
    return QFontMetricsF(titleFont()).elidedText(m_tab.title, Qt::ElideMiddle, titleRect().width());
}

QSize TabButton::sizeHint() const
{
    const int title = int(std::ceil(QFontMetricsF(titleFont()).horizontalAdvance(m_tab.title)));
    // The sum mirrors titleRect(): a title 100 wide gives 10 + 18 + 6 + 100 + 6 + 22 + 5 = 167,
    // where the title runs from 34 to 134 and the close mark starts at 140. With the dot it is
    // 180, and the title still gets its 100. Change a term here and there together, or titles that
    // fit will be elided.
    int width = leftMargin + symbolFrame + gap + title + gap + closeSize + rightMargin;
    if (m_tab.needsAttention)
        width += dotSize + gap;
    // The clamp makes long titles exceed their room; shownTitle() then elides them in the middle.
    return {std::clamp(width, minimumWidth, maximumWidth), buttonHeight};
}

bool TabButton::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        QString text = m_tab.title;
        QRect area = rect();
        if (dotRect().adjusted(-2, -2, 2, 2).contains(help->pos())) {
            //: Tooltip of the orange dot on a tab
            text = tr("This tab is waiting for an answer");
            area = dotRect();
        } else if (m_hovering && closeRect().contains(help->pos())) {
            //: Tooltip of a tab's close mark
            text = tr("Close Tab");
            area = closeRect();
        }
        // Qt hides the tip once the pointer leaves this area, so moving from the title onto the
        // close mark can bring up the other text.
        QToolTip::showText(help->globalPos(), text, this, area);
        return true;
    }
    return QWidget::event(event);
}

void TabButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_selected || m_hovering) {
        QPainterPath back;
        back.addRoundedRect(QRectF(rect()), 5, 5);
        painter.fillPath(back, (m_selected ? Theme::toolbarPressed() : Theme::toolbarHover()).resolve(palette()));
    }
    const QColor ink = (m_selected ? Theme::toolbarActiveText() : Theme::toolbarText()).resolve(palette());
    const QRectF symbol(leftMargin + (symbolFrame - symbolPixels) / 2.0, (buttonHeight - symbolPixels) / 2.0,
        symbolPixels, symbolPixels);
    Symbols::paint(painter, symbol, modeSymbol(m_tab.mode), ink);

    painter.setFont(titleFont());
    painter.setPen(ink);
    painter.drawText(titleRect(), Qt::AlignVCenter | Qt::AlignLeft, shownTitle());

    if (m_tab.needsAttention) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(attentionOrange);
        painter.drawEllipse(dotRect());
    }
    if (m_hovering) {
        const QRectF close = closeRect();
        if (m_closeHovering) {
            painter.setPen(Qt::NoPen);
            // The circle takes the shade the tab's background does not use: the hover shade on a
            // selected tab, the pressed shade on a merely hovered one. With the same shade it
            // would vanish.
            painter.setBrush((m_selected ? Theme::toolbarHover() : Theme::toolbarPressed()).resolve(palette()));
            painter.drawEllipse(close.adjusted(2, 2, -2, -2));
        }
        const QRectF mark(close.center() - QPointF(closeMarkPixels / 2.0, closeMarkPixels / 2.0),
            QSizeF(closeMarkPixels, closeMarkPixels));
        Symbols::paint(painter, mark, Symbol::xmark, ink);
    }
}

void TabButton::enterEvent(QEnterEvent* event)
{
    m_hovering = true;
    setCloseHovering(closeRect().contains(event->position().toPoint()));
    update();
    QWidget::enterEvent(event);
}

void TabButton::leaveEvent(QEvent* event)
{
    m_hovering = false;
    setCloseHovering(false);
    update();
    QWidget::leaveEvent(event);
}

void TabButton::setCloseHovering(bool hovering)
{
    if (hovering == m_closeHovering)
        return;
    m_closeHovering = hovering;
    update(closeRect());
}

void TabButton::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    // A move inside the button also counts as entering, for when the hover state was lost without
    // a new enter event.
    if (!m_hovering && rect().contains(point)) {
        m_hovering = true;
        update();
    }
    setCloseHovering(m_hovering && closeRect().contains(point));
    // Small jitters during a click stay below the platform's drag distance and do not start a
    // drag.
    if (m_dragStart && (event->buttons() & Qt::LeftButton)
        && (point - *m_dragStart).manhattanLength() >= QApplication::startDragDistance()) {
        // Cleared before the drag because exec() runs its own event loop; a move handled
        // afterwards must not start a second drag from the same press.
        m_dragStart.reset();
        startDrag();
    }
}

void TabButton::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    switch (event->button()) {
    case Qt::LeftButton:
        // The close mark takes clicks only while it shows.
        if (m_hovering && closeRect().contains(point)) {
            // A press on the mark neither selects the tab nor arms a drag; the close waits for the
            // release.
            m_closePressed = true;
        } else {
            m_dragStart = point;
            // Selection happens on the press, so a tab that is dragged has been selected first.
            m_tabs.select(m_tab.id);
        }
        break;
    case Qt::MiddleButton:
        m_middlePressed = true;
        break;
    default:
        break;
    }
    event->accept();
}

void TabButton::mouseReleaseEvent(QMouseEvent* event)
{
    const bool inside = rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) {
        m_dragStart.reset();
        // The exchange comes first so that the flag is cleared wherever the release lands; letting
        // go outside the mark cancels the close.
        if (std::exchange(m_closePressed, false) && closeRect().contains(event->position().toPoint()))
            m_tabs.close(m_tab.id, false); // refused while it is the only tab
    } else if (event->button() == Qt::MiddleButton && std::exchange(m_middlePressed, false) && inside) {
        // A middle click on the only tab quits instead of closing it.
        if (m_tabs.count() > 1)
            m_tabs.close(m_tab.id, false);
        else
            m_tabs.quit();
    }
    event->accept();
}

QMenu* TabButton::makeContextMenu()
{
    auto* menu = new QMenu(this);
    NewTabItems::addTo(*menu, m_tabs, m_keymap);
    menu->addSeparator();
    const bool several = m_tabs.count() > 1;
    // The actions capture a copy of the id and the list, not the button, so they act on the tab
    // the menu was opened for.
    const QUuid id = m_tab.id;
    TabList& tabs = m_tabs;
    //: Context menu item of a tab
    QAction* close = menu->addAction(tr("Close Tab"), &tabs, [&tabs, id] { tabs.close(id, false); });
    //: Context menu item of a tab
    QAction* others = menu->addAction(tr("Close Other Tabs"), &tabs, [&tabs, id] { tabs.closeOthers(id); });
    close->setEnabled(several);
    others->setEnabled(several);
    return menu;
}

void TabButton::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = makeContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TabButton::startDrag()
{
    auto* drag = new QDrag(this);
    drag->setMimeData(TabDrop::dragData(m_tab.id));
    drag->setPixmap(grab());
    // Blocks until the drop or its cancellation. The pixmap is the button as it looks now, and Qt
    // disposes of the drag object.
    drag->exec(Qt::MoveAction);
}

void TabButton::dragEnterEvent(QDragEnterEvent* event)
{
    // A drag not accepted here sends no move or drop events to this widget, so the two handlers
    // below need not test the data again.
    if (!TabDrop::accepts(*event->mimeData()))
        return;
    // The action is set before accept(), which keeps it, so the source and the cursor see this
    // choice and not the one first proposed.
    event->setDropAction(m_drop.entered(*event->mimeData()));
    event->accept();
}

void TabButton::dragMoveEvent(QDragMoveEvent* event)
{
    event->setDropAction(TabDrop::proposed(*event->mimeData()));
    event->accept();
}

void TabButton::dropEvent(QDropEvent* event)
{
    // The modifiers held at the moment of the drop go along, since they may differ from those at
    // the start of the drag.
    m_drop.dropped(*event->mimeData(), event->modifiers());
    event->setDropAction(TabDrop::proposed(*event->mimeData()));
    event->accept();
}

} // namespace quon
