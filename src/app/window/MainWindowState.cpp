/*
 * Keeps the main window's frame and its maximised and full-screen flags in the settings.
 * Construction reads the stored state, places and shows the window, and only then starts to watch
 * its events. Moves and resizes restart a short timer, while state changes and the program's end
 * save at once. A save compares the window with what is stored and writes only a difference.
 */
#include "app/window/MainWindowState.h"

#include "app/settings/UserDefaults.h"
#include "app/settingsmodel/FramePlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace quon {

namespace {

const QString key = QStringLiteral("mainWindow");
// Empties itself when the window is destroyed, so window() then gives null and no dangling
// pointer.
QPointer<QWidget> mainWindow;

// Window drags report every step; one write when they settle.
constexpr int saveDelayMs = 250;

// Whole pixels come out without a decimal part, 1440 as "1440", and read back equal, which the
// comparison in save() relies on.
QString numberText(double value)
{
    return QString::number(value, 'g', 15);
}

} // namespace

std::optional<MainWindowState::Saved> MainWindowState::Saved::read(const QVariant& stored)
{
    if (stored.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap map = stored.toMap();
    const QVariant frameText = map.value(QStringLiteral("frame"));
    if (frameText.typeId() != QMetaType::QString)
        return std::nullopt;
    const auto frame = rectFromText(frameText.toString());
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
    return {{QStringLiteral("frame"), rectText(frame)}, {QStringLiteral("zoomed"), zoomed},
        {QStringLiteral("fullScreen"), fullScreen}};
}

MainWindowState::MainWindowState(QWidget* window, UserDefaults& defaults)
    : QObject(window), m_window(window), m_defaults(defaults)
{
    mainWindow = window;
    m_saveSoon.setSingleShot(true);
    m_saveSoon.setInterval(saveDelayMs);
    connect(&m_saveSoon, &QTimer::timeout, this, &MainWindowState::save);
    // Runs before the filter is installed, so events sent while the window is being placed start
    // no save; the save() below then records the result.
    restore();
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
    // A 1920 by 1080 screen at the origin gives 1632 by 918, cut to 1440 by 900, at x = 960 - 720
    // = 240 and y = 540 - 450 = 90.
    const double width = std::min(std::round(screen.width() * 0.85), 1440.0);
    const double height = std::min(std::round(screen.height() * 0.85), 900.0);
    const QPointF centre = screen.center();
    return {std::round(centre.x() - width / 2), std::round(centre.y() - height / 2), width, height};
}

QString MainWindowState::rectText(const QRectF& rect)
{
    return QStringLiteral("{{%1, %2}, {%3, %4}}")
        .arg(numberText(rect.x()), numberText(rect.y()), numberText(rect.width()), numberText(rect.height()));
}

std::optional<QRectF> MainWindowState::rectFromText(const QString& text)
{
    static const QRegularExpression form(QStringLiteral(
        R"(^\s*\{\s*\{\s*([-+0-9.eE]+)\s*,\s*([-+0-9.eE]+)\s*\}\s*,\s*\{\s*([-+0-9.eE]+)\s*,\s*([-+0-9.eE]+)\s*\}\s*\}\s*$)"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    double values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        // The pattern lets through runs such as "1-2", so the conversion decides whether the text
        // is a number.
        values[i] = match.captured(i + 1).toDouble(&ok);
        if (!ok || !std::isfinite(values[i]))
            return std::nullopt;
    }
    return QRectF(values[0], values[1], values[2], values[3]);
}

QList<QRectF> MainWindowState::availableScreens()
{
    QList<QRectF> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    return screens;
}

std::optional<QRectF> MainWindowState::primaryScreen()
{
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        return primary->availableGeometry();
    return std::nullopt;
}

bool MainWindowState::placesWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void MainWindowState::restore()
{
    const auto saved = Saved::read(m_defaults.object(key));
    const QList<QRectF> screens = availableScreens();
    const std::optional<QRectF> main = primaryScreen();
    // The stored frame goes through visible() because the screens may have changed since. With
    // neither a stored frame nor a primary screen, no frame is set here.
    if (saved)
        setFrame(visible(saved->frame, screens, main));
    else if (main)
        setFrame(defaultFrame(*main));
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
    if (placesWindows())
        m_window->setGeometry(whole);
    else
        m_window->resize(whole.size());
}

void MainWindowState::save()
{
    m_saveSoon.stop();
    if (!m_window || m_window->isMinimized())
        return;
    const auto prior = Saved::read(m_defaults.object(key));
    const bool zoomed = m_window->isMaximized();
    const bool fullScreen = m_window->isFullScreen();
    Saved now;
    // A maximised or full-screen window reports its enlarged geometry, so the earlier frame is
    // kept for the return to normal. A stored 1200 by 800 stays as it is while zoomed turns true.
    // Without an earlier record the current geometry has to do.
    now.frame = prior && (zoomed || fullScreen) ? prior->frame : QRectF(m_window->geometry());
    // In full screen the flag is carried over from the last record instead of being read from the
    // window.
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
            // Starting again resets the countdown: steps 50 ms apart lead to one save, 250 ms
            // after the last.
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
