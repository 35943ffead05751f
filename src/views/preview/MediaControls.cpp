/*
 * Lays out a media control bar and keeps it in step with whichever player setPlayer attaches.
 * Player signals lead to showState and showPosition, which read the current values from the player
 * again, so the order in which signals arrive does not matter. In the other direction, the sliders
 * act on the player and its audio output directly, while the play and full-screen buttons just
 * emit requests for the owner to carry out. Without a player the bar shows a disabled, zeroed
 * state.
 */
#include "views/preview/MediaControls.h"

#include "widgets/SymbolButton.h"

#include <QAudioOutput>
#include <QHBoxLayout>
#include <QLabel>
#include <QMediaPlayer>
#include <QSlider>
#include <QStyle>

namespace quon {

namespace {

// The slider counts in whole numbers and the audio output from 0 to 1, so one step is a volume
// change of 0.01.
constexpr int volumeSteps = 100;
constexpr QSize buttonFrame(24, 24);
constexpr int symbolPixels = 16;

} // namespace

MediaControls::MediaControls(QWidget* parent)
    : QWidget(parent), m_play(new SymbolButton(Symbol::play, buttonFrame, symbolPixels)),
      m_position(new QSlider(Qt::Horizontal)), m_time(new QLabel), m_volumeIcon(new QLabel),
      m_volume(new QSlider(Qt::Horizontal)),
      m_fullScreen(new SymbolButton(Symbol::arrowsOutward, buttonFrame, symbolPixels))
{
    setFixedHeight(barHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 0, 6, 0);
    m_volumeIcon->setPixmap(style()->standardIcon(QStyle::SP_MediaVolume).pixmap(16, 16));
    m_volume->setRange(0, volumeSteps);
    m_volume->setFixedWidth(80);
    //: Tooltip of the volume slider in the media preview's control bar.
    m_volume->setToolTip(tr("Volume"));
    m_time->setForegroundRole(QPalette::PlaceholderText);
    // Keeps clicks on the sliders from taking the keyboard focus, and with it the keys a focused
    // slider would consume.
    for (QSlider* slider : {m_position, m_volume})
        slider->setFocusPolicy(Qt::NoFocus);
    row->addWidget(m_play);
    row->addWidget(m_position, 1);
    row->addWidget(m_time);
    row->addSpacing(8);
    row->addWidget(m_volumeIcon);
    row->addWidget(m_volume);
    row->addWidget(m_fullScreen);
    connect(m_play, &SymbolButton::clicked, this, &MediaControls::toggleRequested);
    connect(m_fullScreen, &SymbolButton::clicked, this, &MediaControls::fullScreenToggleRequested);
    // sliderMoved comes from the user's dragging, not from setValue. With valueChanged, each
    // position shown during playback would be sent back to the player as a seek.
    connect(m_position, &QSlider::sliderMoved, this, [this](int position) {
        if (m_player)
            m_player->setPosition(position);
    });
    connect(m_volume, &QSlider::valueChanged, this, [this](int value) {
        if (m_audio)
            m_audio->setVolume(float(value) / volumeSteps);
    });
    // Needs the widgets and connections above; it puts the bar into its state without a player.
    setPlayer(nullptr, nullptr);
    setFullScreen(false);
}

// Attaches a player and its audio output in place of the former ones; null for both detaches the
// bar.
void MediaControls::setPlayer(QMediaPlayer* player, QAudioOutput* audio)
{
    // Links to the former player are cut first, or its signals would go on refreshing the bar and
    // would be doubled if the same player were set again.
    for (const QMetaObject::Connection& link : std::as_const(m_links))
        disconnect(link);
    m_links.clear();
    m_player = player;
    m_audio = audio;
    if (player) {
        m_links = {connect(player, &QMediaPlayer::playbackStateChanged, this, &MediaControls::showState),
            connect(player, &QMediaPlayer::mediaStatusChanged, this, &MediaControls::showState),
            connect(player, &QMediaPlayer::hasVideoChanged, this, &MediaControls::showState),
            connect(player, &QMediaPlayer::positionChanged, this, &MediaControls::showPosition),
            connect(player, &QMediaPlayer::durationChanged, this, &MediaControls::showPosition)};
    }
    // m_audio is already the new output here, so the valueChanged this may cause writes to it and
    // not to the former one. The value is rounded to a step: a volume of 0.256 becomes 26 and is
    // written back as 0.26.
    if (audio)
        m_volume->setValue(qRound(audio->volume() * volumeSteps));
    showState();
    showPosition();
}

// Part seconds are dropped and negative times count as zero. 65000 ms gives "1:05". 3725000 ms is
// 3725 seconds: the minutes are 62 % 60 = 2, so "2:05" is padded to "02:05" and the result is
// "1:02:05".
QString MediaControls::clock(qint64 milliseconds)
{
    const qint64 seconds = std::max<qint64>(milliseconds, 0) / 1000;
    const QString minutesAndSeconds
        = QStringLiteral("%1:%2").arg(seconds / 60 % 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    if (seconds < 3600)
        return minutesAndSeconds;
    return QStringLiteral("%1:%2").arg(seconds / 3600).arg(minutesAndSeconds.rightJustified(5, u'0'));
}

// Changes just the button's symbol and tooltip; the owner switches the window and then calls this
// to match.
void MediaControls::setFullScreen(bool fullScreen)
{
    m_fullScreen->setSymbol(fullScreen ? Symbol::arrowsInward : Symbol::arrowsOutward);
    m_fullScreen->setToolTip(fullScreen
            ?
            //: Tooltip of the media preview's full-screen button while the video is full screen.
            tr("Exit Full Screen (Esc)")
            :
            //: Tooltip of the media preview's full-screen button.
            tr("Full Screen"));
}

QString MediaControls::timeText() const
{
    return m_time->text();
}

void MediaControls::showState()
{
    // While this is false, whether for no player, no media or invalid media, the controls are
    // disabled and the full-screen button is hidden.
    const bool playable = m_player && m_player->mediaStatus() != QMediaPlayer::InvalidMedia
        && m_player->mediaStatus() != QMediaPlayer::NoMedia;
    const bool playing = m_player && m_player->playbackState() == QMediaPlayer::PlayingState;
    m_play->setSymbol(playing ? Symbol::pause : Symbol::play);
    m_play->setToolTip(playing ?
                               //: Tooltip of the media preview's play button while it plays.
            tr("Pause (Space)")
                               :
                               //: Tooltip of the media preview's play button while it is paused.
            tr("Play (Space)"));
    // The element type is spelled out because the controls are pointers to different classes, from
    // which no common type would be deduced.
    for (QWidget* control : std::initializer_list<QWidget*> {m_play, m_position, m_volumeIcon, m_volume})
        control->setEnabled(playable);
    // Sound has no picture to show full screen.
    m_fullScreen->setVisible(playable && m_player->hasVideo());
}

void MediaControls::showPosition()
{
    const qint64 duration = m_player ? m_player->duration() : 0;
    const qint64 position = m_player ? m_player->position() : 0;
    // The slider holds milliseconds in an int, so times beyond about 24.8 days are capped. The
    // range is set before the value, since the slider would clamp a new position to the old range.
    m_position->setRange(0, int(std::min<qint64>(duration, std::numeric_limits<int>::max())));
    // During a drag the handle stays under the pointer instead of jumping to the playing position;
    // the time text still updates.
    if (!m_position->isSliderDown())
        m_position->setValue(int(std::min<qint64>(position, std::numeric_limits<int>::max())));
    m_time->setText(clock(position) + u" / " + clock(duration));
}

} // namespace quon
