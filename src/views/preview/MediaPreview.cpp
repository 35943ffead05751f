#include "views/preview/MediaPreview.h"

#include "core/base/FileName.h"
#include "core/base/UniqueFd.h"
#include "core/fs/FileStart.h"
#include "model/settings/PreviewChoice.h"
#include "views/preview/CopyingPlayerView.h"
#include "views/preview/MediaControls.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <fcntl.h>

namespace quon {

namespace {

constexpr qint64 seekStep = 5000;

// GStreamer plays every container we give the player, without a sound device
// too; Qt 6.4's FFmpeg backend stalls there. A user's own choice stands. The
// choice is made while the program starts, before any thread runs: setting a
// variable the environment lacks rewrites the array that another thread's getenv
// (GLib's, which takes no lock) may be reading.
[[maybe_unused]] const bool backendChosen = [] {
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    return true;
}();

// Only regular files whose start is not text reach the player: a FIFO would
// block its reader, and a playlist or stream description renamed to .mp4 would
// send it to the network. None when the file is not one of those.
UniqueFd openAdmissible(const QString& path)
{
    UniqueFd fd(::open(FileName::encode(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    const std::optional<QByteArray> start
        = fd.valid() ? readFileStart(fd.get(), PreviewChoice::sniffLength) : std::nullopt;
    if (!start || PreviewChoice::looksLikeText(*start))
        return {};
    return fd;
}

// The file checked above, open for as long as its player lives. The player is given
// the descriptor's name under /proc: its backend turns a path into UTF-8, which loses
// the bytes of a name that is not, and this way it plays the very file that was checked.
// The descriptor outlives the player, so the number never names another file meanwhile.
class HeldMedia final : public QObject {
public:
    HeldMedia(UniqueFd fd, QObject* player) : QObject(player), m_fd(std::move(fd)) { }
    QUrl url() const { return QUrl::fromLocalFile(QStringLiteral("/proc/self/fd/%1").arg(m_fd.get())); }

private:
    UniqueFd m_fd;
};

// The player has read far enough into the file to play it.
bool loaded(QMediaPlayer::MediaStatus status)
{
    return status != QMediaPlayer::NoMedia && status != QMediaPlayer::LoadingMedia
        && status != QMediaPlayer::InvalidMedia;
}

} // namespace

MediaPreview::MediaPreview(QWidget* parent)
    : QWidget(parent), m_watchdog(new QTimer(this)), m_stage(new QWidget), m_view(new CopyingPlayerView),
      m_controls(new MediaControls), m_failure(new QLabel(m_view))
{
    m_watchdog->setSingleShot(true);
    m_watchdog->setInterval(loadLimit);
    connect(m_watchdog, &QTimer::timeout, this, [this] { fail(QString()); });
    setFocusPolicy(Qt::StrongFocus);
    auto* place = new QVBoxLayout(this);
    place->setContentsMargins(0, 0, 0, 0);
    place->addWidget(m_stage);
    auto* column = new QVBoxLayout(m_stage);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_view, 1);
    column->addWidget(m_controls);
    m_stage->installEventFilter(this);
    auto* centred = new QVBoxLayout(m_view);
    centred->addWidget(m_failure, 0, Qt::AlignCenter);
    m_failure->setAlignment(Qt::AlignCenter);
    m_failure->setWordWrap(true);
    m_failure->hide();
    connect(m_view, &CopyingPlayerView::clicked, this, &MediaPreview::toggle);
    connect(m_controls, &MediaControls::toggleRequested, this, &MediaPreview::toggle);
    connect(m_controls, &MediaControls::fullScreenToggleRequested, this, [this] { setFullScreen(!isFullScreen()); });
}

MediaPreview::~MediaPreview()
{
    release();
}

void MediaPreview::setPath(const QString& path)
{
    m_view->setContextPath(path);
    if (m_shownPath == path)
        return;
    release();
    m_shownPath = path;
    UniqueFd file = openAdmissible(path);
    if (!file.valid()) {
        fail(QString());
        return;
    }
    m_player = new QMediaPlayer(this);
    const auto* held = new HeldMedia(std::move(file), m_player);
    m_audio = new QAudioOutput(m_player);
    m_player->setAudioOutput(m_audio);
    m_player->setVideoSink(m_view->newSink());
    connect(m_player, &QMediaPlayer::errorOccurred, this,
        [this](QMediaPlayer::Error, const QString& detail) { fail(detail); });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (loaded(status))
            m_watchdog->stop();
    });
    m_controls->setPlayer(m_player, m_audio);
    m_watchdog->start();
    m_player->setSource(held->url());
}

void MediaPreview::toggle()
{
    if (!m_player)
        return;
    if (m_player->playbackState() == QMediaPlayer::PlayingState) {
        m_player->pause();
        return;
    }
    if (m_player->mediaStatus() == QMediaPlayer::EndOfMedia
        || (m_player->duration() > 0 && m_player->position() >= m_player->duration()))
        m_player->setPosition(0);
    m_player->play();
}

void MediaPreview::setFullScreen(bool fullScreen)
{
    if (fullScreen == isFullScreen() || (fullScreen && !(m_player && m_player->hasVideo())))
        return;
    const bool hadKeyboard = m_stage->isActiveWindow();
    // As a window the stage still belongs to the preview, so it goes with it;
    // as a child again it is the layout's.
    m_stage->setWindowFlag(Qt::Window, fullScreen);
    m_view->setBackdrop(fullScreen ? std::optional<QColor>(Qt::black) : std::nullopt);
    m_controls->setFullScreen(fullScreen);
    if (fullScreen) {
        m_stage->setWindowTitle(QFileInfo(*m_shownPath).fileName());
        m_stage->showFullScreen();
        m_stage->activateWindow();
        m_stage->setFocus(); // the keyboard stays in the preview
        return;
    }
    m_stage->showNormal();
    if (hadKeyboard && isVisible()) {
        window()->activateWindow();
        setFocus();
    }
}

bool MediaPreview::isFullScreen() const
{
    return m_stage->isWindow();
}

QString MediaPreview::failure() const
{
    return m_failure->isHidden() ? QString() : m_failure->text();
}

// The player goes with the failure, so nothing it still sends can show.
void MediaPreview::fail(const QString& detail)
{
    release();
    //: Shown in the media preview in place of the player when the file cannot be played.
    QString text = tr("This file cannot be played.");
    if (!detail.isEmpty())
        text += u'\n' + detail;
    m_failure->setText(text);
    m_failure->show();
    m_view->showCard(false);
}

void MediaPreview::seekBy(qint64 milliseconds)
{
    if (m_player && m_player->isSeekable())
        m_player->setPosition(std::clamp<qint64>(m_player->position() + milliseconds, 0, m_player->duration()));
}

bool MediaPreview::playbackKey(const QKeyEvent& event)
{
    if (event.modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (event.key()) {
    case Qt::Key_Space:
        toggle();
        return true;
    case Qt::Key_Left:
        seekBy(-seekStep);
        return true;
    case Qt::Key_Right:
        seekBy(seekStep);
        return true;
    default:
        return false;
    }
}

void MediaPreview::keyPressEvent(QKeyEvent* event)
{
    if (!playbackKey(*event))
        QWidget::keyPressEvent(event);
}

// Full screen, the stage is a window of its own: its keys come here, Esc leaves,
// and closing it leaves full screen instead of losing the picture.
bool MediaPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_stage || !isFullScreen())
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() != Qt::Key_Escape || (key.modifiers() & ~Qt::KeypadModifier))
            return playbackKey(key);
        setFullScreen(false);
        return true;
    }
    if (event->type() == QEvent::Close) {
        event->ignore();
        setFullScreen(false);
        return true;
    }
    return false;
}

// Playback stops when the view goes: another kind of file, or the pane closes.
void MediaPreview::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (event->spontaneous()) // a minimised window keeps playing
        return;
    release();
    m_shownPath.reset();
}

void MediaPreview::release()
{
    setFullScreen(false);
    m_watchdog->stop();
    m_controls->setPlayer(nullptr, nullptr);
    m_failure->hide();
    m_view->clear();
    m_view->showCard(true);
    if (!m_player)
        return;
    m_player->disconnect(this);
    m_player->stop();
    m_player->setVideoSink(nullptr);
    m_player->deleteLater();
    m_player = nullptr;
    m_audio = nullptr;
}

} // namespace quon
