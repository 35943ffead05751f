/*
 * Converts window rectangles to braced text and back, and asks QGuiApplication for the usable
 * screen areas and whether the platform lets a program position its windows.
 */
#include "model/base/WindowFrame.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <cmath>

namespace quon {

namespace {

QString numberText(double value)
{
    // Limiting the text to 15 significant digits drops binary rounding noise: 0.1 + 0.2 is written
    // as 0.3, and 1440.0 as 1440.
    return QString::number(value, 'g', 15);
}

} // namespace

QString WindowFrame::rectText(const QRectF& rect)
{
    return QStringLiteral("{{%1, %2}, {%3, %4}}")
        .arg(numberText(rect.x()), numberText(rect.y()), numberText(rect.width()), numberText(rect.height()));
}

std::optional<QRectF> WindowFrame::rectFromText(const QString& text)
{
    // Built once, on first use; the anchors refuse trailing characters, while spaces between the
    // parts are allowed.
    static const QRegularExpression form(QStringLiteral(
        R"(^\s*\{\s*\{\s*([-+0-9.eE]+)\s*,\s*([-+0-9.eE]+)\s*\}\s*,\s*\{\s*([-+0-9.eE]+)\s*,\s*([-+0-9.eE]+)\s*\}\s*\}\s*$)"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    double values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = match.captured(i + 1).toDouble(&ok);
        // The pattern only limits the characters, so 1-2 or 1e999 passes it and is refused here.
        if (!ok || !std::isfinite(values[i]))
            return std::nullopt;
    }
    return QRectF(values[0], values[1], values[2], values[3]);
}

bool WindowFrame::placesWindows()
{
    // A prefix test also covers names such as wayland-egl.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QList<QRectF> WindowFrame::availableScreens()
{
    QList<QRectF> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    return screens;
}

std::optional<QRectF> WindowFrame::primaryScreen()
{
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        return primary->availableGeometry();
    return std::nullopt;
}

} // namespace quon
