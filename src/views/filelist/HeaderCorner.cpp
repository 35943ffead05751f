/*
 * Paints an empty strip, as high as the file table's header, in the header's background colour
 * with a one-pixel border line along the bottom.
 */
#include "views/filelist/HeaderCorner.h"

#include "model/settings/Theme.h"
#include "views/filelist/FileTableHeader.h"

#include <QPainter>

namespace quon {

HeaderCorner::HeaderCorner(QWidget* parent) : QWidget(parent)
{
    setFixedHeight(FileTableHeader::fixedHeight);
}

void HeaderCorner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::headerBackground().resolve(palette()));
    painter.fillRect(0, height() - 1, width(), 1, Theme::headerBorder().resolve(palette()));
}

} // namespace quon
