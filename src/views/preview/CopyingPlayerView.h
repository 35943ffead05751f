#pragma once

#include <QImage>
#include <QVideoFrame>
#include <QWidget>
#include <functional>
#include <optional>

class QMenu;
class QVideoSink;

namespace quon {

// The media preview's picture: the video's frames letter-boxed over the pane
// colour, or the file's type icon and name for audio. A click toggles playback;
// its menu copies the shown file and offers the pane colour.
class CopyingPlayerView final : public QWidget {
    Q_OBJECT

public:
    // Turns a frame into the picture shown; the first call may set up graphics.
    using FrameConverter = std::function<QImage(const QVideoFrame&)>;

    explicit CopyingPlayerView(QWidget* parent = nullptr);

    // A sink for a new player. Frames still on their way from an earlier one
    // are dropped, so a new file shows nothing of the old one.
    QVideoSink* newSink();
    // The file the copy entry copies and the audio card names.
    void setContextPath(const std::optional<QString>& path);
    // Drops the last frame and the sink; nothing shows until the next sink's frames.
    void clear();
    // Whether a song's icon and name show while there is no frame.
    void showCard(bool shown);
    // The colour behind the picture in place of the pane's; none gives the pane's.
    void setBackdrop(const std::optional<QColor>& colour);
    bool showsFrame() const { return !m_frame.isNull(); }
    void setFrameConverter(FrameConverter converter) { m_convert = std::move(converter); }
    // The menu a right-click shows, built anew each time; none when it would be empty.
    QMenu* menu();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void hold(const QVideoFrame& frame);
    void takeHeld();

    QVideoSink* m_sink = nullptr;
    FrameConverter m_convert;
    // The newest frame not yet converted; invalid while none waits.
    QVideoFrame m_held;
    QImage m_frame;
    std::optional<QString> m_contextPath;
    std::optional<QColor> m_backdrop;
    bool m_card = true;
    bool m_pressed = false;
};

} // namespace quon
