#pragma once

#include <QString>
#include <QWidget>
#include <chrono>
#include <optional>

class QAudioOutput;
class QLabel;
class QMediaPlayer;
class QTimer;

namespace quon {

class CopyingPlayerView;
class MediaControls;

// Plays an audio or video file in the preview pane: the picture above its own
// control bar. Nothing plays until the user asks; another file or the view
// going away stops it. A file the player cannot open shows why in its place,
// and so does one it neither opens nor refuses within `loadLimit`. A video's
// picture and bar can go full screen and back, playing on; letting the player
// go brings them back first, so no window outlives the file.
class MediaPreview final : public QWidget {
    Q_OBJECT

public:
    // Local files load in well under a second; a backend still probing after
    // this is taken to be stuck on the file.
    static constexpr std::chrono::milliseconds loadLimit {5000};

    explicit MediaPreview(QWidget* parent = nullptr);
    ~MediaPreview() override;

    // Shows `path`; the same path again keeps the player where it is.
    void setPath(const QString& path);
    // Pauses while playing; otherwise plays, from the start after the end.
    void toggle();
    // Shows the picture and its bar in a full-screen window of their own, or
    // back in the pane; only a video goes full screen.
    void setFullScreen(bool fullScreen);
    bool isFullScreen() const;

    QMediaPlayer* player() const { return m_player; }
    CopyingPlayerView& view() const { return *m_view; }
    MediaControls& controls() const { return *m_controls; }
    // The picture and its bar: in the pane, or the full-screen window itself.
    QWidget& stage() const { return *m_stage; }
    // The failure shown in place of the player; empty while there is none.
    QString failure() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool playbackKey(const QKeyEvent& event);
    void release();
    void fail(const QString& detail);
    void seekBy(qint64 milliseconds);

    std::optional<QString> m_shownPath;
    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_audio = nullptr;
    QTimer* m_watchdog;
    QWidget* m_stage;
    CopyingPlayerView* m_view;
    MediaControls* m_controls;
    QLabel* m_failure;
};

} // namespace quon
