#include "model/preview/ImageLoader.h"

#include "model/preview/ImageDecoder.h"

#include <QImageReader>
#include <QtConcurrent>

namespace quon {

namespace {

// A scaled read pays only when the picture is well over the box.
bool muchLarger(QSize size, QSize box)
{
    return box.isValid() && !box.isEmpty() && (size.width() > 2 * box.width() || size.height() > 2 * box.height());
}

// The picture in a format the painter draws and scales without converting it, which
// for a large picture with alpha would cost the main thread more than the drawing.
QImage paintable(QImage image)
{
    const QImage::Format format = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (!image.isNull() && image.format() != format)
        image.convertTo(format);
    return image;
}

} // namespace

ImageLoader::ImageLoader(QObject* parent) : QObject(parent), m_budget(&ImageDecoder::sharedBudget())
{
    connect(&m_watcher, &QFutureWatcher<Picture>::finished, this, &ImageLoader::finished);
}

void ImageLoader::load(const Request& request)
{
    if (m_wanted == request)
        return;
    m_wanted = request;
    if (m_running)
        m_queued = request;
    else
        start(request);
}

void ImageLoader::start(const Request& request)
{
    m_running = request;
    m_queued.reset();
    m_watcher.setFuture(QtConcurrent::run([request, memory = m_budget] { return decode(request, *memory); }));
}

void ImageLoader::finished()
{
    const Request done = *std::exchange(m_running, std::nullopt);
    // Taken out of the future, so that a picture no one keeps gives its memory back at once.
    const Picture picture = m_watcher.future().takeResult();
    if (m_queued) {
        start(*m_queued);
        return;
    }
    if (done == m_wanted && onPicture)
        onPicture(done, picture); // may ask for the next picture
}

ImageLoader::Picture ImageLoader::decode(const Request& request, MemoryBudget& memory)
{
    QImageReader reader(request.path);
    reader.setAutoTransform(true);
    const QSize size = ImageDecoder::orientedSize(reader);
    if (!size.isValid())
        return {};
    const bool odd = request.turns % 2 != 0;
    const QSize pixels = odd ? size.transposed() : size;
    const qint64 room = memory.left();
    const std::optional<ImageDecoder::Plan> plan = ImageDecoder::plan(reader, std::nullopt, request.turns, room);
    const bool whole = plan && !plan->capped;
    // A movie decodes each frame whole, beside the one shown.
    if (request.turns % 4 == 0 && whole && 2 * plan->cost <= room && reader.supportsAnimation()
        && reader.imageCount() > 1)
        return {{}, pixels, true};
    const QSize asked = odd ? request.box.transposed() : request.box;
    // The sharpest read the budget allows is made at once where it fills the box and a
    // read for the box would take as long: the view then needs no second one.
    const bool sharpestAsQuick = plan && plan->capped && plan->smallerTakesAsLong()
        && (plan->output.width() >= asked.width() || plan->output.height() >= asked.height());
    std::optional<QSize> box;
    if (!sharpestAsQuick && (!whole || (plan->readsScaled && muchLarger(pixels, request.box))))
        box = asked;
    std::optional<ImageDecoder::Reserved> reserved = ImageDecoder::reserve(reader, box, request.turns, memory);
    if (!reserved)
        return {};
    const QImage image = paintable(ImageDecoder::read(reader, reserved->plan));
    if (image.isNull())
        return {};
    reserved->share.keep(image.sizeInBytes());
    return {image, pixels, false, reserved->plan.capped,
        std::make_shared<const MemoryBudget::Share>(std::move(reserved->share))};
}

} // namespace quon
