#pragma once

#include <QColor>
#include <QIcon>
#include <QRectF>

class QPainter;

namespace quon {

// The small line drawings of the tool bars and the tab strip, drawn in
// whatever colour the control is in, so one drawing serves light and dark.
enum class Symbol {
    folder,
    database,
    terminal,
    plus,
    chevronDown,
    chevronUp,
    chevronsRight,
    xmark,
    lock,
    lockOpen,
    sun,
    moon,
    magnifyingglass,
    branch,
    checkmark,
    textSmaller,
    textLarger,
    arrowCounterclockwise,
    zoomOut,
    zoomIn,
    zoomFit,
    listNumber,
    wrap,
    listIndent,
    globe,
    rotateLeft,
    rotateRight,
    infoCircle,
    page,
    pageWidth,
    pencil,
    save,
    warningTriangle,
    collapse,
    expand,
    otherPanel,
    play,
    pause,
    arrowsOutward,
    arrowsInward,
    heart,
    chevronLeft,
    chevronRight,
    backwardEnd,
    forwardEnd,
    arrowClockwise,
    tableCells,
    tray,
    filterCircle,
    clockArrow, // a clock with a turning arrow: what was done before
    docOnDoc, // two sheets: copy
};

namespace Symbols {

// Draws the symbol filling `box` (square drawings keep their shape, centred).
void paint(QPainter& painter, const QRectF& box, Symbol symbol, const QColor& colour);
// The symbol as an icon in one colour, for menus.
QIcon icon(Symbol symbol, const QColor& colour);

} // namespace Symbols

} // namespace quon
