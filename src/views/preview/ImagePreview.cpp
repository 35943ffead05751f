#include "views/preview/ImagePreview.h"

#include "views/preview/ZoomableScrollView.h"
#include "widgets/PaneEnvironment.h"

#include <QMovie>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <cmath>

namespace quon {

namespace {

constexpr double unchanged = 0.0001;
// Pictures drawn smaller than this many pixels are scaled once, smoothly, and kept.
constexpr qint64 keptScaledPixels = 4096ll * 4096;

} // namespace

ImagePreview::ImagePreview(QWidget* parent)
    : QAbstractScrollArea(parent), m_loader(new ImageLoader(this)), m_zoom(new ZoomableScrollView(this))
{
    setFrameShape(NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents, false);
    m_zoom->setPansWithSpace(true);
    m_loader->onPicture = [this](const ImageLoader::Request& request, const ImageLoader::Picture& picture) {
        pictureArrived(request, picture);
    };
}

ImagePreview::~ImagePreview() = default;

void ImagePreview::setFields(const Fields& fields)
{
    m_zoom->onZoom = fields.onZoom;
    m_zoom->contextPath = fields.path;
    m_onMeasure = fields.onMeasure;
    m_zoomWanted = fields.zoom;
    const Shown wanted {fields.path, fields.rotation};
    if (m_shown != wanted) {
        m_shown = wanted;
        stopMovie();
        m_picture = {};
        m_kept.reset();
        m_scaled = {};
        m_pixels = {};
        m_measured.reset();
        m_capped = false;
        m_decoding = true;
        m_unread = true;
        if (isVisible())
            readShown();
        viewport()->update();
    }
    refit();
}

// A view not shown yet has no size of its own: it reads when shown, at the size it is laid out to.
void ImagePreview::readShown()
{
    m_unread = false;
    m_asked = box();
    m_loader->load({m_shown->path, m_shown->rotation, m_asked});
}

QSize ImagePreview::box() const
{
    return viewport()->size() * viewport()->devicePixelRatio();
}

double ImagePreview::fit() const
{
    if (m_pixels.isEmpty())
        return 1;
    const QSize area = viewport()->size();
    return std::min({double(area.width()) / m_pixels.width(), double(area.height()) / m_pixels.height(), 1.0});
}

void ImagePreview::pictureArrived(const ImageLoader::Request& request, const ImageLoader::Picture& picture)
{
    if (!m_shown || m_shown->path != request.path || m_shown->rotation != request.turns)
        return;
    // A sharper read that failed, or came no larger than the picture there is, as one
    // planned beside that picture can, leaves it; none sharper is asked for again.
    const bool noSharper = picture.image.isNull()
        || (picture.pixels == m_pixels && picture.image.width() <= m_picture.width()
            && picture.image.height() <= m_picture.height());
    if (noSharper && !m_picture.isNull() && !m_movie) {
        m_capped = true;
        return;
    }
    m_capped = picture.capped;
    const bool resized = m_pixels != picture.pixels;
    m_pixels = picture.pixels;
    m_picture = picture.image;
    m_kept = picture.kept;
    m_scaled = {};
    m_decoding = false;
    if (picture.animated)
        play(request.path);
    placeScrollBars();
    if (resized)
        magnify(m_zoomWanted.value_or(fit()), true);
    refit();
    readSharper();
    viewport()->update();
}

// A picture read scaled is read again, larger, once it is drawn larger than it was asked for.
void ImagePreview::readSharper()
{
    if (!m_shown || m_picture.isNull() || m_movie || m_capped || m_picture.size() == m_pixels)
        return;
    const QSize drawn = (target().size() * viewport()->devicePixelRatio()).toSize();
    if (drawn.width() <= m_asked.width() && drawn.height() <= m_asked.height())
        return;
    // Twice the drawn size, so the next few zoom steps need no read of their own.
    m_asked = drawn * 2;
    m_loader->load({m_shown->path, m_shown->rotation, m_asked});
}

// Several frames play at rotation 0 from the file itself.
void ImagePreview::play(const QString& path)
{
    stopMovie();
    m_movie = new QMovie(path, QByteArray(), this);
    m_movie->setCacheMode(QMovie::CacheNone);
    connect(m_movie, &QMovie::frameChanged, this, [this] {
        if (!m_movie)
            return;
        m_picture = m_movie->currentImage();
        m_scaled = {};
        viewport()->update();
    });
    m_movie->start();
}

void ImagePreview::stopMovie()
{
    if (m_movie)
        m_movie->deleteLater();
    m_movie = nullptr;
}

void ImagePreview::refit()
{
    report();
    magnify(m_zoomWanted.value_or(fit()), false);
}

// The new magnification keeps the picture's centre in the middle of the pane.
void ImagePreview::magnify(double magnification, bool recentre)
{
    magnification = std::clamp(magnification, minimumZoom, maximumZoom);
    if (!recentre && std::abs(magnification - m_magnification) <= unchanged)
        return;
    m_magnification = magnification;
    m_scaled = {};
    placeScrollBars();
    horizontalScrollBar()->setValue(horizontalScrollBar()->maximum() / 2);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum() / 2);
    readSharper();
    viewport()->update();
}

void ImagePreview::placeScrollBars()
{
    const QSizeF content = QSizeF(m_pixels) * m_magnification;
    const QSize area = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, int(std::ceil(content.width())) - area.width()));
    horizontalScrollBar()->setPageStep(area.width());
    verticalScrollBar()->setRange(0, std::max(0, int(std::ceil(content.height())) - area.height()));
    verticalScrollBar()->setPageStep(area.height());
}

// Sent on a later turn, never inside the update that caused it; not before a file is shown, nor while it decodes.
void ImagePreview::report()
{
    if (!m_shown || (m_decoding && m_pixels.isEmpty()))
        return;
    const ImageMeasure measure {m_pixels.isEmpty() ? QSizeF(0, 0) : QSizeF(m_pixels), fit()};
    if (m_measured == measure)
        return;
    m_measured = measure;
    // A file shown since, or a newer measure, makes this one stale.
    QTimer::singleShot(0, this, [this, measure] {
        if (m_onMeasure && m_measured == measure)
            m_onMeasure(measure);
    });
}

QRectF ImagePreview::target() const
{
    const QSizeF content = QSizeF(m_pixels) * m_magnification;
    const QSize area = viewport()->size();
    const double x = content.width() < area.width() ? (area.width() - content.width()) / 2
                                                    : -double(horizontalScrollBar()->value());
    const double y = content.height() < area.height() ? (area.height() - content.height()) / 2
                                                      : -double(verticalScrollBar()->value());
    return {QPointF(x, y), content};
}

const QImage& ImagePreview::drawn()
{
    const QSize size = (target().size() * viewport()->devicePixelRatio()).toSize();
    if (size.width() >= m_picture.width() || qint64(size.width()) * size.height() > keptScaledPixels || size.isEmpty())
        return m_picture;
    if (m_scaled.size() != size)
        m_scaled = m_picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return m_scaled;
}

void ImagePreview::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const std::optional<QColor> background = PaneEnvironment::paneBackground(this);
    painter.fillRect(viewport()->rect(), background.value_or(palette().color(QPalette::Window)));
    if (m_picture.isNull() || m_pixels.isEmpty())
        return;
    const QRectF whole = target();
    const QRectF visible = whole & QRectF(viewport()->rect());
    if (visible.isEmpty())
        return;
    const QImage& image = drawn();
    const double sx = image.width() / whole.width();
    const double sy = image.height() / whole.height();
    const QRectF source(
        (visible.x() - whole.x()) * sx, (visible.y() - whole.y()) * sy, visible.width() * sx, visible.height() * sy);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, sx > 1.0001);
    painter.drawImage(visible, image, source);
}

void ImagePreview::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    placeScrollBars();
    refit();
}

void ImagePreview::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    if (m_unread)
        readShown();
}

void ImagePreview::scrollContentsBy(int, int)
{
    viewport()->update();
}

// A pinch zooms at once and hands the result to the host when it ends.
bool ImagePreview::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::NativeGesture)
        return QAbstractScrollArea::viewportEvent(event);
    const auto& gesture = static_cast<const QNativeGestureEvent&>(*event);
    switch (gesture.gestureType()) {
    case Qt::ZoomNativeGesture:
        magnify(m_magnification * (1 + gesture.value()), false);
        break;
    case Qt::EndNativeGesture:
        if (m_zoom->onZoom)
            m_zoom->onZoom(PreviewZoom::set(m_magnification));
        break;
    default:
        break;
    }
    event->accept();
    return true;
}

} // namespace quon
