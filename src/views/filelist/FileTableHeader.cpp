/*
 * Paints the header sections in the theme's colours and sorts mouse presses into clicks on the
 * pinned copy, edge drags and ordinary clicks. The press decides which it is and the release
 * finishes it, so the two flags set on press hold until then. The pinned and columnMenu callbacks
 * come from outside, and the header works without either.
 */
#include "views/filelist/FileTableHeader.h"

#include "model/settings/Theme.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <utility>

namespace quon {

namespace {

constexpr int inset = 6, indicatorWidth = 9;

} // namespace

FileTableHeader::FileTableHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    // QHeaderView changes its sort indicator on a click only while sections are clickable.
    setSectionsClickable(true);
    setSortIndicatorShown(true);
    setHighlightSections(false);
    setFixedHeight(fixedHeight);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

QSize FileTableHeader::sizeHint() const
{
    return {QHeaderView::sizeHint().width(), fixedHeight};
}

void FileTableHeader::paintEvent(QPaintEvent* event)
{
    {
        // This painter must end before the base class paints, since a widget can have just one
        // active painter. The fill also covers the space after the last section.
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), Theme::headerBackground().resolve(palette()));
        painter.fillRect(0, viewport()->height() - 1, viewport()->width(), 1, Theme::headerBorder().resolve(palette()));
    }
    QHeaderView::paintEvent(event);
    // Painted after the base class so that the copy covers the sections scrolled beneath it.
    if (pinned) {
        const auto [section, width] = pinned();
        if (width > 0) {
            QPainter painter(viewport());
            paintSection(&painter, QRect(0, 0, width, viewport()->height()), section);
        }
    }
}

int FileTableHeader::pinnedAt(int x) const
{
    if (!pinned)
        return -1;
    const auto [section, width] = pinned();
    // With a width of 120, x = 119 hits the pinned section and 120 does not.
    return x < width ? section : -1;
}

void FileTableHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    painter->save();
    painter->fillRect(rect, Theme::headerBackground().resolve(palette()));
    const QColor border = Theme::headerBorder().resolve(palette());
    painter->fillRect(rect.right(), rect.top(), 1, rect.height(), border);
    painter->fillRect(rect.left(), rect.bottom(), rect.width(), 1, border);

    QRect text = rect.adjusted(inset, 0, -inset, 0);
    const QColor ink = Theme::headerText().resolve(palette());
    if (isSortIndicatorShown() && sortIndicatorSection() == logicalIndex) {
        // In a section from 0 to 99 the text area ends at 93, so the arrow starts at 85 and the
        // title is cut back to end at 83.
        const QRectF arrow(text.right() - indicatorWidth + 1, rect.center().y() - 2.5, indicatorWidth, 5);
        QPainterPath path;
        // y grows downwards, so going from bottom to top and back points the arrow up for
        // ascending.
        if (sortIndicatorOrder() == Qt::AscendingOrder) {
            path.moveTo(arrow.left(), arrow.bottom());
            path.lineTo(arrow.center().x(), arrow.top());
            path.lineTo(arrow.right(), arrow.bottom());
        } else {
            path.moveTo(arrow.left(), arrow.top());
            path.lineTo(arrow.center().x(), arrow.bottom());
            path.lineTo(arrow.right(), arrow.top());
        }
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(ink, 1.5));
        painter->drawPath(path);
        text.setRight(std::max(text.left(), int(arrow.left()) - 2));
    }
    QFont font = this->font();
    font.setPointSizeF(11);
    painter->setFont(font);
    painter->setPen(ink);
    const QString title = model() ? model()->headerData(logicalIndex, Qt::Horizontal).toString() : QString();
    painter->drawText(
        text, Qt::AlignLeft | Qt::AlignVCenter, QFontMetrics(font).elidedText(title, Qt::ElideRight, text.width()));
    painter->restore();
}

void FileTableHeader::mousePressEvent(QMouseEvent* event)
{
    // A press on the pinned copy is kept from the base class, which would act on the section
    // hidden beneath it.
    m_pressedPinned = pinnedAt(event->position().toPoint().x()) >= 0;
    if (m_pressedPinned)
        return;
    // A press near a section's edge starts a resize.
    const int x = event->position().toPoint().x();
    // For a section from 100 to 199, a press at 197 counts as an edge because 201 lies outside it;
    // one at 150 does not. A press beyond the last section does not count.
    const int here = logicalIndexAt(x);
    m_userResizing = here >= 0 && (logicalIndexAt(x - 4) != here || logicalIndexAt(x + 4) != here);
    QHeaderView::mousePressEvent(event);
}

void FileTableHeader::mouseReleaseEvent(QMouseEvent* event)
{
    // The flag is cleared wherever the button comes up, but sorting needs the release to be on the
    // pinned section too. The base class saw no press, so it gets no release.
    if (std::exchange(m_pressedPinned, false)) {
        // As a click on the section itself: the same column turns its order, another starts ascending.
        const int section = pinnedAt(event->position().toPoint().x());
        if (section >= 0) {
            const bool turn = sortIndicatorSection() == section && sortIndicatorOrder() == Qt::AscendingOrder;
            // This emits sortIndicatorChanged, so listeners learn of it as they do of an ordinary
            // click.
            setSortIndicator(section, turn ? Qt::DescendingOrder : Qt::AscendingOrder);
        }
        return;
    }
    QHeaderView::mouseReleaseEvent(event);
    // Cleared after the base class has finished the drag, so a resize it emits on release still
    // counts as the user's.
    m_userResizing = false;
}

void FileTableHeader::contextMenuEvent(QContextMenuEvent* event)
{
    if (!columnMenu)
        return;
    // exec() blocks until the menu closes, so the menu can live on the stack and is filled anew
    // for the next opening.
    QMenu menu(this);
    columnMenu(menu);
    menu.exec(event->globalPos());
}

} // namespace quon
