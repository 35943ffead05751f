/*
 * Paints a player's video from an image of its latest valid frame, and turns mouse input into a
 * click signal or a context menu. Frames come through the sink to take(), which stores the picture
 * and asks for a repaint. paintEvent() draws that picture or, while there is none, an icon card
 * with the file's name. The context path feeds both the card and the menu's copy action.
 */
#include "app/preview/CopyingPlayerView.h"

#include "app/filelist/PaneColourMenu.h"
#include "app/preview/PreviewCopy.h"
#include "app/settings/PaneEnvironment.h"
#include "app/widgets/Icons.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QVideoFrame>
#include <QVideoSink>

namespace quon {

namespace {

constexpr int cardIconSize = 96;

} // namespace

CopyingPlayerView::CopyingPlayerView(QWidget* parent) : QWidget(parent), m_sink(new QVideoSink(this))
{
    connect(m_sink, &QVideoSink::videoFrameChanged, this, &CopyingPlayerView::take);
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

// The only way back to the card once a picture is held, since take() ignores invalid frames.
void CopyingPlayerView::clear()
{
    m_frame = QImage();
    update();
}

void CopyingPlayerView::take(const QVideoFrame& frame)
{
    // The player's last frame stays as a still picture; an empty frame ends nothing.
    if (!frame.isValid())
        return;
    m_frame = frame.toImage();
    update();
}

void CopyingPlayerView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (const std::optional<QColor> background = PaneEnvironment::paneBackground(this))
        painter.fillRect(rect(), *background);
    if (!m_frame.isNull()) {
        // The whole picture, letter-boxed.
        const QSize size = m_frame.size().scaled(this->size(), Qt::KeepAspectRatio);
        // A 1920x1080 frame in an 800x600 view is drawn at 800x450, 75 pixels down.
        const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, m_frame);
        return;
    }
    if (!m_contextPath || !m_card)
        return;
    const QFontMetrics metrics(font());
    // Centres the icon, a gap of one text line and the name as one block: at height 300 with
    // 16-pixel lines, the icon starts at 86 and the name at 198.
    const int top = (height() - cardIconSize - metrics.height() * 2) / 2;
    Icons::audio().paint(&painter, QRect((width() - cardIconSize) / 2, top, cardIconSize, cardIconSize));
    const QString name = metrics.elidedText(QFileInfo(*m_contextPath).fileName(), Qt::ElideMiddle, width() - 24);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(0, top + cardIconSize + metrics.height(), width(), metrics.height()), Qt::AlignCenter, name);
}

void CopyingPlayerView::mousePressEvent(QMouseEvent* event)
{
    // Pressing another button while the left one is held cancels the click.
    m_pressed = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void CopyingPlayerView::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Reset before the signal goes out, so a release without a new press cannot click again.
    m_pressed = false;
    if (click)
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

QMenu* CopyingPlayerView::menu()
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (m_contextPath) {
        // The action holds its own copy of the path: a later setContextPath() does not change what
        // an open menu copies.
        const QString path = *m_contextPath;
        menu->addAction(PreviewCopy::title(path), menu, [path] {
            if (!PreviewCopy::copy(path, *QApplication::clipboard()))
                QApplication::beep();
        });
    }
    if (const std::optional<AppSettings::PaneKind> kind = PaneEnvironment::paneKind(this))
        PaneColourMenu::append(PaneColourMenu::item(AppSettings::shared(), *kind, menu), menu);
    return menu;
}

void CopyingPlayerView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* shown = menu();
    // A menu that is never shown never closes, so its delete-on-close would not run. popup()
    // returns at once, so a shown menu has to outlive this call and delete itself.
    if (shown->isEmpty())
        delete shown;
    else
        shown->popup(event->globalPos());
}

} // namespace quon
