/*
 * Turns requests into pictures on a thread pool thread and passes the answers back through a
 * future watcher. load starts a decode at once when none runs; otherwise it stores the request in
 * m_queued and cancels the current future. answered compares m_running with m_wanted before
 * calling onPicture, so a stale result goes no further. decode is static and touches no members,
 * which lets it run off the object's thread.
 */
#include "app/preview/ImageLoader.h"

#include "app/preview/ImageDecoder.h"

#include <QImageReader>
#include <QPromise>
#include <QtConcurrent>

namespace quon {

namespace {

// A scaled read pays only when the picture is well over the box.
bool muchLarger(QSize size, QSize box)
{
    // One side over twice the box is enough: for an 800 by 600 box, 1600 by 1200 fails and 1601 by
    // 1200 passes.
    return box.isValid() && !box.isEmpty() && (size.width() > 2 * box.width() || size.height() > 2 * box.height());
}

} // namespace

ImageLoader::ImageLoader(QObject* parent) : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcher<Picture>::resultReadyAt, this, &ImageLoader::answered);
    connect(&m_watcher, &QFutureWatcher<Picture>::finished, this, &ImageLoader::finished);
}

void ImageLoader::load(const Request& request)
{
    if (m_wanted == request)
        return;
    m_wanted = request;
    if (!m_running) {
        start(request);
        return;
    }
    // Going from A to B and back to A queues A again, because its running decode was already
    // cancelled.
    m_queued = request;
    m_watcher.cancel(); // the running decode skips its whole read
}

void ImageLoader::start(const Request& request)
{
    m_running = request;
    m_queued.reset();
    m_watcher.setFuture(QtConcurrent::run([request](QPromise<Picture>& promise) {
        decode(request, [&promise](const Picture& picture) {
            promise.addResult(picture);
            return !promise.isCanceled();
        });
    }));
}

void ImageLoader::answered(int index)
{
    const Picture picture = m_watcher.resultAt(index);
    if (m_running == m_wanted && onPicture)
        onPicture(*m_running, picture);
}

void ImageLoader::finished()
{
    m_running.reset();
    if (m_queued)
        start(*m_queued);
}

void ImageLoader::decode(const Request& request, const std::function<bool(const Picture&)>& report)
{
    QImageReader reader(request.path);
    reader.setAutoTransform(true);
    const QSize size = ImageDecoder::orientedSize(reader);
    if (!size.isValid()) {
        // An empty picture has last set by default, so an unreadable file still gets a final
        // answer.
        report({});
        return;
    }
    const bool odd = request.turns % 2 != 0;
    const QSize pixels = odd ? size.transposed() : size;
    // Only an unturned file is left to the view to play; with a turn, an animation is decoded as a
    // still picture.
    if (request.turns % 4 == 0 && reader.supportsAnimation() && reader.imageCount() > 1
        && ImageDecoder::fitsBudget(size)) {
        report({{}, pixels, true, true});
        return;
    }
    const bool whole = ImageDecoder::fitsBudget(size);
    if (!whole || (ImageDecoder::readsScaled(reader) && muchLarger(pixels, request.box))) {
        // The box is in turned coordinates but the read is not: one quarter turn in an 800 by 600
        // view reads for 600 by 800.
        const QSize box = odd ? request.box.transposed() : request.box;
        const QImage scaled = ImageDecoder::turned(ImageDecoder::read(request.path, box), request.turns);
        if (!whole) {
            report({scaled, scaled.isNull() ? QSize() : pixels, false, true});
            return;
        }
        // A failed scaled read is not reported here; the whole read below still gives the final
        // answer.
        if (!scaled.isNull() && !report({scaled, pixels, false, false}))
            return;
    }
    const QImage image = ImageDecoder::turned(ImageDecoder::read(request.path), request.turns);
    report({image, image.isNull() ? QSize() : pixels, false, true});
}

} // namespace quon
