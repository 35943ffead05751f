/*
 * Makes small pictures of files on worker threads and keeps them by name for one grid. A load
 * marks the name as pending and starts render; the answer comes back through the event loop to
 * answered, which stores it if it still fits and announces its row. The pending set keeps a name
 * from being rendered twice at once and survives changes of size and names.
 */
#include "model/filelist/ThumbnailCache.h"

#include "core/base/Deliver.h"
#include "model/preview/ImageDecoder.h"

#include <QMimeDatabase>
#include <QPainter>
#include <QPdfDocument>
#include <QtConcurrent>

namespace quon {

namespace {

QImage firstPdfPage(const QString& path, QSize box)
{
    QPdfDocument document;
    if (document.load(path) != QPdfDocument::Error::None || document.pageCount() < 1)
        return {};
    QSizeF page = document.pagePointSize(0);
    if (page.isEmpty())
        return {};
    page.scale(box, Qt::KeepAspectRatio);
    // Rounding can take a side to zero: a page of 10 by 5000 points in a box of 128 becomes 0.256
    // by 128, and is drawn one pixel wide.
    const QImage drawn = document.render(0, page.toSize().expandedTo(QSize(1, 1)));
    if (drawn.isNull())
        return {};
    // The renderer leaves unprinted paper see-through; a page is white.
    QImage paper(drawn.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter(&paper).drawImage(0, 0, drawn);
    return paper;
}

} // namespace

ThumbnailCache::ThumbnailCache(QObject* parent) : QObject(parent) { }

void ThumbnailCache::setSize(int size)
{
    if (size == m_size)
        return;
    m_size = size;
    m_thumbnails.clear();
}

void ThumbnailCache::setShown(const QStringList& names)
{
    if (names == m_shown)
        return;
    m_shown = names;
    m_thumbnails.clear();
}

std::optional<QImage> ThumbnailCache::thumbnail(const QString& name) const
{
    const auto it = m_thumbnails.find(name);
    if (it == m_thumbnails.end())
        return std::nullopt;
    return *it;
}

void ThumbnailCache::load(const QString& path, const QString& name, qreal scale)
{
    if (m_loading.contains(name))
        return;
    m_loading.insert(name);
    const int size = m_size;
    // At scale 1.5 a size of 128 makes 192 pixels; the unscaled size goes along for the check in
    // answered.
    const int pixels = qRound(size * scale);
    // A cache that has gone drops its late answers. A quick answer may be ready
    // before it is handed over; it still arrives on a later turn, never inside this call.
    deliver(QtConcurrent::run([path, pixels] { return render(path, QSize(pixels, pixels)); }), this,
        [this, name, size](QFuture<QImage> done) {
            QMetaObject::invokeMethod(
                this, [this, name, size, image = done.result()] { answered(name, size, image); }, Qt::QueuedConnection);
        });
}

void ThumbnailCache::answered(const QString& name, int size, const QImage& image)
{
    if (image.isNull())
        return; // stays pending: not asked for again
    // Freed before the size check: an answer for 128 that arrives after a change to 160 is
    // dropped, yet the name can be asked for again.
    m_loading.remove(name);
    if (size != m_size || m_shown.isEmpty())
        return;
    // Looked up only now, because insertShown may have moved the name: from row 4 to row 6 after
    // two rows above it.
    const int row = int(m_shown.indexOf(name));
    if (row < 0)
        return;
    m_thumbnails.insert(name, image);
    emit thumbnailReady(row);
}

QImage ThumbnailCache::render(const QString& path, QSize box)
{
    const QMimeDatabase types;
    if (types.mimeTypeForFile(path).inherits(QStringLiteral("application/pdf")))
        return firstPdfPage(path, box);
    return ImageDecoder::read(path, box, ImageDecoder::sharedBudget(), readLimit);
}

} // namespace quon
