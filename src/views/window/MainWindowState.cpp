/*
 * Carries the window's frame, zoomed flag and full-screen flag from one run to the next through
 * the user defaults. The constructor restores and shows the window, then starts watching its
 * events and writes the state once. After that, moves and resizes restart a short timer, while a
 * change of window state or the end of the program saves at once. Each save compares with the
 * stored entry, which also supplies the frame while the window is zoomed or full screen.
 */
#include "views/window/MainWindowState.h"

#include "model/base/WindowFrame.h"
#include "model/settings/UserDefaults.h"
#include "model/settingswindow/FramePlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace quon {

namespace {

const QString key = QStringLiteral("mainWindow");
// Guarded, so window() gives null after the window is destroyed.
QPointer<QWidget> mainWindow;

// Window drags report every step; one write when they settle.
constexpr int saveDelayMs = 250;

} // namespace

// A frame that is missing, unreadable or under 100 in either direction rejects the whole entry,
// while a missing or mistyped flag just counts as false.
std::optional<MainWindowState::Saved> MainWindowState::Saved::read(const QVariant& stored)
{
    if (stored.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap map = stored.toMap();
    const QVariant frameText = map.value(QStringLiteral("frame"));
    if (frameText.typeId() != QMetaType::QString)
        return std::nullopt;
    const auto frame = WindowFrame::rectFromText(frameText.toString());
    if (!frame || frame->width() < 100 || frame->height() < 100)
        return std::nullopt;
    const auto flag = [&map](const QString& name) {
        const QVariant value = map.value(name);
        return value.typeId() == QMetaType::Bool && value.toBool();
    };
    return Saved {*frame, flag(QStringLiteral("zoomed")), flag(QStringLiteral("fullScreen"))};
}

QVariantMap MainWindowState::Saved::plist() const
{
    return {{QStringLiteral("frame"), WindowFrame::rectText(frame)}, {QStringLiteral("zoomed"), zoomed},
        {QStringLiteral("fullScreen"), fullScreen}};
}

MainWindowState::MainWindowState(QWidget* window, UserDefaults& defaults)
    : QObject(window), m_window(window), m_defaults(defaults)
{
    mainWindow = window;
    m_saveSoon.setSingleShot(true);
    m_saveSoon.setInterval(saveDelayMs);
    connect(&m_saveSoon, &QTimer::timeout, this, &MainWindowState::save);
    restore();
    // Installed after restore(), so that events sent during restoring don't save a half-restored
    // state over the stored one.
    window->installEventFilter(this);
    // A move that has not settled yet is still written when the program ends.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &MainWindowState::save);
    save();
}

QWidget* MainWindowState::window()
{
    return mainWindow;
}

QRectF MainWindowState::visible(QRectF frame, const QList<QRectF>& screens, const std::optional<QRectF>& main)
{
    return FramePlacement::visible(frame, screens, main);
}

QRectF MainWindowState::defaultFrame(const QRectF& screen)
{
    // On a 1600 by 1000 screen at the origin this gives 1360 by 850 at (120, 75); on 2560 by 1440
    // both limits apply, giving 1440 by 900.
    const double width = std::min(std::round(screen.width() * 0.85), 1440.0);
    const double height = std::min(std::round(screen.height() * 0.85), 900.0);
    const QPointF centre = screen.center();
    return {std::round(centre.x() - width / 2), std::round(centre.y() - height / 2), width, height};
}

void MainWindowState::restore()
{
    const auto saved = Saved::read(m_defaults.object(key));
    const QList<QRectF> screens = WindowFrame::availableScreens();
    const std::optional<QRectF> main = WindowFrame::primaryScreen();
    if (saved)
        setFrame(visible(saved->frame, screens, main));
    else if (main)
        setFrame(defaultFrame(*main));
    // Full screen wins when both flags are stored. The frame is set before either state, as the
    // one to go back to.
    if (saved && saved->fullScreen)
        m_window->showFullScreen();
    else if (saved && saved->zoomed)
        m_window->showMaximized();
    else
        m_window->show();
}

void MainWindowState::setFrame(const QRectF& frame)
{
    const QRect whole = frame.toAlignedRect();
    if (WindowFrame::placesWindows())
        m_window->setGeometry(whole);
    else
        m_window->resize(whole.size());
}

void MainWindowState::save()
{
    // A direct call makes a pending timed save needless.
    m_saveSoon.stop();
    if (!m_window || m_window->isMinimized())
        return;
    const auto prior = Saved::read(m_defaults.object(key));
    const bool zoomed = m_window->isMaximized();
    const bool fullScreen = m_window->isFullScreen();
    Saved now;
    // The geometry of a zoomed or full-screen window would overwrite the frame to return to, so
    // the stored one is kept if there is one.
    now.frame = prior && (zoomed || fullScreen) ? prior->frame : QRectF(m_window->geometry());
    // A zoomed window that goes full screen stays recorded as zoomed.
    now.zoomed = fullScreen ? (prior && prior->zoomed) : zoomed;
    now.fullScreen = fullScreen;
    if (prior == now)
        return;
    m_defaults.set(key, now.plist());
}

bool MainWindowState::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            // Starting a running timer begins its wait anew, so a drag is written once it pauses
            // for 250 ms.
            m_saveSoon.start();
            break;
        case QEvent::WindowStateChange:
            save();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quon
