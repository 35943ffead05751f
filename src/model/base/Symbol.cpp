/*
 * Turns a symbol and a colour into pixels, either painted straight into a box or packed as an
 * icon. Both public functions go through one cached step, which on a miss looks up the symbol's
 * SVG resource, renders it and recolours it. The cache is a function-level static shared by both,
 * so a size painted once is ready for an icon too, and the other way round. Sizes inside are
 * physical pixels; only the painting function knows the device's pixel ratio and converts to it.
 */
#include "model/base/Symbol.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <cmath>

namespace quon::Symbols {

namespace {

// The switch has no default label, so a compiler with switch warnings on can point out a symbol
// added to the enum without a path here.
QString resource(Symbol symbol)
{
    switch (symbol) {
    case Symbol::folder:
        return QStringLiteral(":/icons/symbol-folder.svg");
    case Symbol::database:
        return QStringLiteral(":/icons/symbol-database.svg");
    case Symbol::terminal:
        return QStringLiteral(":/icons/symbol-terminal.svg");
    case Symbol::plus:
        return QStringLiteral(":/icons/symbol-plus.svg");
    case Symbol::chevronDown:
        return QStringLiteral(":/icons/symbol-chevron-down.svg");
    case Symbol::chevronUp:
        return QStringLiteral(":/icons/symbol-chevron-up.svg");
    case Symbol::chevronsRight:
        return QStringLiteral(":/icons/symbol-chevrons-right.svg");
    case Symbol::xmark:
        return QStringLiteral(":/icons/symbol-xmark.svg");
    case Symbol::lock:
        return QStringLiteral(":/icons/symbol-lock.svg");
    case Symbol::lockOpen:
        return QStringLiteral(":/icons/symbol-lock-open.svg");
    case Symbol::sun:
        return QStringLiteral(":/icons/symbol-sun.svg");
    case Symbol::moon:
        return QStringLiteral(":/icons/symbol-moon.svg");
    case Symbol::magnifyingglass:
        return QStringLiteral(":/icons/symbol-magnifyingglass.svg");
    case Symbol::branch:
        return QStringLiteral(":/icons/symbol-branch.svg");
    case Symbol::checkmark:
        return QStringLiteral(":/icons/symbol-checkmark.svg");
    case Symbol::textSmaller:
        return QStringLiteral(":/icons/symbol-text-smaller.svg");
    case Symbol::textLarger:
        return QStringLiteral(":/icons/symbol-text-larger.svg");
    case Symbol::arrowCounterclockwise:
        return QStringLiteral(":/icons/symbol-arrow-counterclockwise.svg");
    case Symbol::zoomOut:
        return QStringLiteral(":/icons/symbol-zoom-out.svg");
    case Symbol::zoomIn:
        return QStringLiteral(":/icons/symbol-zoom-in.svg");
    case Symbol::zoomFit:
        return QStringLiteral(":/icons/symbol-zoom-fit.svg");
    case Symbol::listNumber:
        return QStringLiteral(":/icons/symbol-list-number.svg");
    case Symbol::wrap:
        return QStringLiteral(":/icons/symbol-wrap.svg");
    case Symbol::listIndent:
        return QStringLiteral(":/icons/symbol-list-indent.svg");
    case Symbol::globe:
        return QStringLiteral(":/icons/symbol-globe.svg");
    case Symbol::rotateLeft:
        return QStringLiteral(":/icons/symbol-rotate-left.svg");
    case Symbol::rotateRight:
        return QStringLiteral(":/icons/symbol-rotate-right.svg");
    case Symbol::infoCircle:
        return QStringLiteral(":/icons/symbol-info-circle.svg");
    case Symbol::page:
        return QStringLiteral(":/icons/symbol-page.svg");
    case Symbol::pageWidth:
        return QStringLiteral(":/icons/symbol-page-width.svg");
    case Symbol::pencil:
        return QStringLiteral(":/icons/symbol-pencil.svg");
    case Symbol::save:
        return QStringLiteral(":/icons/symbol-save.svg");
    case Symbol::warningTriangle:
        return QStringLiteral(":/icons/symbol-warning-triangle.svg");
    case Symbol::collapse:
        return QStringLiteral(":/icons/symbol-collapse.svg");
    case Symbol::expand:
        return QStringLiteral(":/icons/symbol-expand.svg");
    case Symbol::otherPanel:
        return QStringLiteral(":/icons/symbol-other-panel.svg");
    case Symbol::play:
        return QStringLiteral(":/icons/symbol-play.svg");
    case Symbol::pause:
        return QStringLiteral(":/icons/symbol-pause.svg");
    case Symbol::arrowsOutward:
        return QStringLiteral(":/icons/symbol-arrows-outward.svg");
    case Symbol::arrowsInward:
        return QStringLiteral(":/icons/symbol-arrows-inward.svg");
    case Symbol::heart:
        return QStringLiteral(":/icons/symbol-heart.svg");
    case Symbol::chevronLeft:
        return QStringLiteral(":/icons/symbol-chevron-left.svg");
    case Symbol::chevronRight:
        return QStringLiteral(":/icons/symbol-chevron-right.svg");
    case Symbol::backwardEnd:
        return QStringLiteral(":/icons/symbol-backward-end.svg");
    case Symbol::forwardEnd:
        return QStringLiteral(":/icons/symbol-forward-end.svg");
    case Symbol::arrowClockwise:
        return QStringLiteral(":/icons/symbol-arrow-clockwise.svg");
    case Symbol::tableCells:
        return QStringLiteral(":/icons/symbol-table-cells.svg");
    case Symbol::tray:
        return QStringLiteral(":/icons/symbol-tray.svg");
    case Symbol::filterCircle:
        return QStringLiteral(":/icons/symbol-filter-circle.svg");
    case Symbol::clockArrow:
        return QStringLiteral(":/icons/symbol-clock-arrow.svg");
    case Symbol::docOnDoc:
        return QStringLiteral(":/icons/symbol-doc-on-doc.svg");
    }
    return {};
}

// The drawing at `pixels` square, in `colour`: drawn in black, then tinted.
QImage draw(Symbol symbol, int pixels, const QColor& colour)
{
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels. The tint below keeps whatever alpha it finds, so
    // leftovers would show up as coloured specks.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The drawing is stretched to fill the whole square; one whose own proportions are not square
    // would come out distorted.
    QSvgRenderer(resource(symbol)).render(&painter, QRectF(0, 0, pixels, pixels));
    // SourceIn replaces the colour of what is already drawn and multiplies the alphas, so only the
    // drawing's coverage counts. An edge pixel at 50% under an opaque colour stays at 50%; under a
    // half-transparent colour it drops to 25%. This has to follow the rendering, since on an empty
    // image it would leave nothing.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), colour);
    return image;
}

// Drawn once per symbol, size and colour: a tool bar paints the same few many times a second.
// Painting happens on the main thread only.
QImage tinted(Symbol symbol, int pixels, const QColor& colour)
{
    // Entries are never removed, so the table grows with each new combination of symbol, size and
    // colour. It has no lock of its own.
    static QHash<quint64, QImage> drawn;
    // Symbol from bit 48 up, size in bits 32 to 47, colour in the low 32. Symbol value 1 at 32
    // pixels in opaque red gives 0x00010020FFFF0000. Sizes are told apart only below 65536: 65552
    // would share its key with 16.
    const quint64 key = quint64(symbol) << 48 | quint64(pixels & 0xFFFF) << 32 | colour.rgba();
    if (const auto found = drawn.constFind(key); found != drawn.constEnd())
        return *found;
    const QImage image = draw(symbol, pixels, colour);
    drawn.insert(key, image);
    return image;
}

} // namespace

// Centres the symbol in the box as the largest square that fits. A 40 by 16 box at the origin
// gives side 16 and a square starting at (12, 0).
void paint(QPainter& painter, const QRectF& box, Symbol symbol, const QColor& colour)
{
    const qreal side = std::min(box.width(), box.height());
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // Rounded up so that a fractional scale does not lose detail: side 15 at ratio 1.25 needs
    // 18.75 pixels and gets 19.
    QImage image = tinted(symbol, int(std::ceil(side * ratio)), colour);
    // QImage shares its pixels until written to, so this detaches the local copy and the cached
    // image keeps ratio 1, as the icons expect.
    image.setDevicePixelRatio(ratio);
    const QRectF square(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    painter.drawImage(square, image);
}

// The colour is baked into the pixmaps, so a change of colour needs a new icon.
QIcon icon(Symbol symbol, const QColor& colour)
{
    QIcon icon;
    // QIcon scales a pixmap down for sizes in between but does not enlarge one, so 48 is the
    // largest it will show.
    for (int pixels : {16, 24, 32, 48})
        icon.addPixmap(QPixmap::fromImage(tinted(symbol, pixels, colour)));
    return icon;
}

} // namespace quon::Symbols
