/*
 * Builds icons by looking a name up in the desktop's theme, with a built-in SVG as fallback, and
 * wraps the result in an icon engine that makes its own disabled look. The engine passes drawing
 * and size requests on to the wrapped icon, with Normal in place of Disabled, and then does the
 * fading itself. Two icons skip both the theme and the engine and load their SVG directly.
 */
#include "widgets/Icons.h"

#include <QIconEngine>
#include <QPainter>

namespace quon::Icons {

namespace {

constexpr qreal disabledOpacity = 0.35;

// A disabled icon is the enabled drawing, fainter. The style's own disabled look
// lightens the drawing towards the palette, which in a dark palette leaves a grey
// drawing brighter than the enabled one.
class FaintWhenDisabled final : public QIconEngine {
public:
    explicit FaintWhenDisabled(QIcon icon) : m_icon(std::move(icon)) { }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->save();
        // Multiplied rather than set, so a painter already at 0.5 draws at 0.175 and keeps its own
        // fading.
        if (mode == QIcon::Disabled)
            painter->setOpacity(painter->opacity() * disabledOpacity);
        m_icon.paint(painter, rect, Qt::AlignCenter, drawn(mode), state);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // A ratio of 1.0 keeps `size` from being scaled, so the copy below is one to one.
        const QPixmap drawing = m_icon.pixmap(size, 1.0, drawn(mode), state);
        // A null pixmap is returned as it is, since a painter cannot begin on one.
        if (mode != QIcon::Disabled || drawing.isNull())
            return drawing;
        QPixmap faint(drawing.size());
        // A new pixmap has undefined contents, which would show through the translucent drawing.
        faint.fill(Qt::transparent);
        QPainter painter(&faint);
        painter.setOpacity(disabledOpacity);
        painter.drawPixmap(0, 0, drawing);
        return faint;
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_icon.actualSize(size, drawn(mode), state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return m_icon.availableSizes(drawn(mode), state);
    }

    bool isNull() override { return m_icon.isNull(); }
    QIconEngine* clone() const override { return new FaintWhenDisabled(m_icon); }

private:
    // Were Disabled passed on, the wrapped icon would apply the style's look and the result would
    // be faded on top of that.
    static QIcon::Mode drawn(QIcon::Mode mode) { return mode == QIcon::Disabled ? QIcon::Normal : mode; }

    QIcon m_icon;
};

QIcon themed(const QString& themeName, const QString& ownName)
{
    // The QIcon takes ownership of the engine. For "pause.svg" the fallback is
    // ":/icons/pause.svg".
    return QIcon(new FaintWhenDisabled(QIcon::fromTheme(themeName, QIcon(u":/icons/" + ownName))));
}

} // namespace

QIcon pause()
{
    return themed(QStringLiteral("media-playback-pause"), QStringLiteral("pause.svg"));
}

QIcon play()
{
    return themed(QStringLiteral("media-playback-start"), QStringLiteral("play.svg"));
}

QIcon stop()
{
    return themed(QStringLiteral("process-stop"), QStringLiteral("stop.svg"));
}

QIcon audio()
{
    return themed(QStringLiteral("audio-x-generic"), QStringLiteral("music.svg"));
}

QIcon moveUp()
{
    return themed(QStringLiteral("go-up"), QStringLiteral("arrow-up.svg"));
}

QIcon moveDown()
{
    return themed(QStringLiteral("go-down"), QStringLiteral("arrow-down.svg"));
}

QIcon remove()
{
    return themed(QStringLiteral("list-remove"), QStringLiteral("minus.svg"));
}

QIcon add()
{
    return themed(QStringLiteral("list-add"), QStringLiteral("plus.svg"));
}

QIcon trashSlash()
{
    return QIcon(QStringLiteral(":/icons/trash-slash.svg"));
}

QIcon warning()
{
    return QIcon(QStringLiteral(":/icons/warning.svg"));
}

} // namespace quon::Icons
