#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

class QAudioOutput;
class QLabel;
class QMediaPlayer;
class QSlider;
class QToolButton;

namespace quon {

// The media preview's own control bar along the bottom edge: play and pause,
// the position with its time, and the volume. Clicks here never reach the
// picture above it, so they do not toggle playback twice.
class MediaControls final : public QWidget {
    Q_OBJECT

public:
    static constexpr int barHeight = 56;

    explicit MediaControls(QWidget* parent = nullptr);

    // Follows `player`; none disables the bar.
    void setPlayer(QMediaPlayer* player, QAudioOutput* audio);
    // "0:07 / 2:31" as the bar shows it.
    QString timeText() const;
    static QString clock(qint64 milliseconds);

signals:
    void toggleRequested();

private:
    void showState();
    void showPosition();

    QPointer<QMediaPlayer> m_player;
    QPointer<QAudioOutput> m_audio;
    QList<QMetaObject::Connection> m_links;
    QToolButton* m_play;
    QSlider* m_position;
    QLabel* m_time;
    QSlider* m_volume;
};

} // namespace quon
