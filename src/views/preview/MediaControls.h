#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

class QAudioOutput;
class QLabel;
class QMediaPlayer;
class QSlider;

namespace quon {

class SymbolButton;

// The media preview's own control bar along the bottom edge: play and pause,
// the position with its time, the volume, and full screen for a video. Clicks
// here never reach the picture above it, so they do not toggle playback twice.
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
    // Whether the picture is full screen, which the full-screen button shows.
    void setFullScreen(bool fullScreen);
    SymbolButton& fullScreenButton() const { return *m_fullScreen; }

signals:
    void toggleRequested();
    void fullScreenToggleRequested();

private:
    void showState();
    void showPosition();

    QPointer<QMediaPlayer> m_player;
    QPointer<QAudioOutput> m_audio;
    QList<QMetaObject::Connection> m_links;
    SymbolButton* m_play;
    QSlider* m_position;
    QLabel* m_time;
    QLabel* m_volumeIcon;
    QSlider* m_volume;
    SymbolButton* m_fullScreen;
};

} // namespace quon
