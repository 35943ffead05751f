#pragma once

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QWidget>

namespace quon::test {

// Writes a document of `pages` A5 pages, each framed and with its number written
// large; returns `path`, or an empty string when it cannot be written. Header-only,
// so test areas without a GUI link nothing of it.
inline QString writePdf(const QString& path, int pages)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A5));
    writer.setResolution(72);
    QPainter painter(&writer);
    QFont font = painter.font();
    font.setPointSize(48);
    painter.setFont(font);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            writer.newPage();
        painter.drawRect(QRect(10, 10, 300, 450));
        painter.drawText(QRect(10, 10, 300, 450), Qt::AlignCenter, QStringLiteral("Page %1").arg(page));
    }
    return painter.end() ? path : QString();
}

// Whether `view` shows dark ink beside its own dark background colour: a page's
// text, once the page renderer has drawn it.
inline bool showsInk(QWidget& view)
{
    const QImage shot = view.grab().toImage();
    const QRgb background = view.palette().color(QPalette::Dark).rgb();
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2)
            if (shot.pixel(x, y) != background && qGray(shot.pixel(x, y)) < 60)
                return true;
    return false;
}

} // namespace quon::test
