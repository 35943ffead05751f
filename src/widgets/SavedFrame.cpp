/*
 * Stores a window's geometry as text and gives it back. An event filter starts a timer on moves
 * and resizes of the visible window and saves at once when it hides, while restore() has
 * FramePlacement fit the stored frame to the screens. The object is a child of the window and is
 * deleted with it.
 */
#include "widgets/SavedFrame.h"

#include "model/base/WindowFrame.h"
#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"
#include "model/settingswindow/FramePlacement.h"

#include <QEvent>
#include <QWidget>

namespace quon {

namespace {

// Window drags report every step; one write when they settle.
constexpr int frameSaveDelayMs = 250;

} // namespace

SavedFrame::SavedFrame(QWidget& window, QString key, bool keepsPosition)
    : QObject(&window), m_window(window), m_key(std::move(key)), m_keepsPosition(keepsPosition)
{
    m_saveSoon.setSingleShot(true);
    m_saveSoon.setInterval(frameSaveDelayMs);
    connect(&m_saveSoon, &QTimer::timeout, this, &SavedFrame::save);
    window.installEventFilter(this);
}

void SavedFrame::restore(const QSize& first)
{
    const std::optional<QString> text = AppSettings::shared().defaults().text(m_key);
    const std::optional<QRectF> stored = text ? WindowFrame::rectFromText(*text) : std::nullopt;
    const QRectF frame = FramePlacement::restored(stored, first.expandedTo(m_window.minimumSize()), m_keepsPosition,
        WindowFrame::availableScreens(), WindowFrame::primaryScreen());
    // Takes the smallest whole rectangle that contains the frame, so fractions do not cut it.
    const QRect whole = frame.toAlignedRect();
    if (WindowFrame::placesWindows())
        m_window.setGeometry(whole);
    else
        m_window.resize(whole.size());
}

void SavedFrame::save()
{
    // A hide can come while the timer runs; stopping it prevents a second save.
    m_saveSoon.stop();
    const QString text = WindowFrame::rectText(QRectF(m_window.geometry()));
    UserDefaults& defaults = AppSettings::shared().defaults();
    // A window moved and put back causes no write.
    if (defaults.text(m_key) != text)
        defaults.set(m_key, text);
}

bool SavedFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window) {
        const QEvent::Type type = event->type();
        // Changes made before the window shows, such as a restore, are not saved. Each further
        // event starts the 250 ms anew.
        if ((type == QEvent::Move || type == QEvent::Resize) && m_window.isVisible())
            m_saveSoon.start();
        else if (type == QEvent::Hide)
            save();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quon
