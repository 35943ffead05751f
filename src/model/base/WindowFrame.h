#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <optional>

namespace quon {

// A window's frame as the defaults keep it, and whether it may be placed at all.
class WindowFrame {
public:
    WindowFrame() = delete;

    // The rectangle text "{{x, y}, {w, h}}" and back.
    static QString rectText(const QRectF& rect);
    static std::optional<QRectF> rectFromText(const QString& text);
    // The available areas of the screens, and of the primary one.
    static QList<QRectF> availableScreens();
    static std::optional<QRectF> primaryScreen();
    // Whether the window system honours a program's window positions (X11 does, Wayland does not).
    static bool placesWindows();
};

} // namespace quon
