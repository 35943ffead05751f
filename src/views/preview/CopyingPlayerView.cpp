#include "views/preview/CopyingPlayerView.h"

#include "views/preview/PreviewCopyMenu.h"
#include "widgets/Icons.h"
#include "widgets/PaneColourMenu.h"
#include "widgets/PaneEnvironment.h"

#include <QContextMenuEvent>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QVideoFrame>
#include <QVideoSink>

namespace quon {

namespace {

constexpr int cardIconSize = 96;

} // namespace

CopyingPlayerView::CopyingPlayerView(QWidget* parent)
    : QWidget(parent), m_convert([](const QVideoFrame& frame) { return frame.toImage(); })
{
}

QVideoSink* CopyingPlayerView::newSink()
{
    clear();
    m_sink = new QVideoSink(this);
    // Frames may be queued on their way here; those of a retired sink no longer count.
    connect(m_sink, &QVideoSink::videoFrameChanged, this,
        [this, sink = QPointer<QVideoSink>(m_sink)](const QVideoFrame& frame) {
            if (sink && sink == m_sink)
                hold(frame);
        });
    return m_sink;
}

void CopyingPlayerView::setContextPath(const std::optional<QString>& path)
{
    if (m_contextPath == path)
        return;
    m_contextPath = path;
    update();
}

void CopyingPlayerView::showCard(bool shown)
{
    m_card = shown;
    update();
}

void CopyingPlayerView::setBackdrop(const std::optional<QColor>& colour)
{
    m_backdrop = colour;
    update();
}

void CopyingPlayerView::clear()
{
    if (m_sink) {
        m_sink->deleteLater();
        m_sink = nullptr;
    }
    m_held = QVideoFrame();
    m_frame = QImage();
    update();
}

// The player's streaming thread waits for the frame's handover for a fraction of
// a second and fails the stream when that runs out, so the handover only keeps
// the frame: converting it there (the first conversion sets up the graphics)
// failed a video's first play. Frames arriving faster than they convert replace
// the one waiting.
void CopyingPlayerView::hold(const QVideoFrame& frame)
{
    // The player's last frame stays as a still picture; an empty frame ends nothing.
    if (!frame.isValid())
        return;
    const bool waiting = m_held.isValid();
    m_held = frame;
    if (!waiting)
        QMetaObject::invokeMethod(this, &CopyingPlayerView::takeHeld, Qt::QueuedConnection);
}

void CopyingPlayerView::takeHeld()
{
    if (!m_held.isValid()) // cleared meanwhile
        return;
    m_frame = m_convert(std::exchange(m_held, QVideoFrame()));
    update();
}

void CopyingPlayerView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (const std::optional<QColor> background = m_backdrop ? m_backdrop : PaneEnvironment::paneBackground(this))
        painter.fillRect(rect(), *background);
    if (!m_frame.isNull()) {
        // The whole picture, letter-boxed.
        const QSize size = m_frame.size().scaled(this->size(), Qt::KeepAspectRatio);
        const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, m_frame);
        return;
    }
    if (!m_contextPath || !m_card)
        return;
    const QFontMetrics metrics(font());
    const int top = (height() - cardIconSize - metrics.height() * 2) / 2;
    Icons::audio().paint(&painter, QRect((width() - cardIconSize) / 2, top, cardIconSize, cardIconSize));
    const QString name = metrics.elidedText(QFileInfo(*m_contextPath).fileName(), Qt::ElideMiddle, width() - 24);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(0, top + cardIconSize + metrics.height(), width(), metrics.height()), Qt::AlignCenter, name);
}

void CopyingPlayerView::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void CopyingPlayerView::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

QMenu* CopyingPlayerView::menu()
{
    return PaneColourMenu::forPane(previewCopyMenu(nullptr, m_contextPath, this), this);
}

void CopyingPlayerView::contextMenuEvent(QContextMenuEvent* event)
{
    if (QMenu* shown = menu()) {
        shown->setAttribute(Qt::WA_DeleteOnClose);
        shown->popup(event->globalPos());
    }
}

} // namespace quon
