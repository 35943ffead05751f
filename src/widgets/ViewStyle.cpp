/*
 * Makes the fonts, colours and small widgets that views are built from. The functions keep no
 * state. label() and divider() return new widgets without a parent, which the caller owns until a
 * layout or parent takes them.
 */
#include "widgets/ViewStyle.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace quon::ViewStyle {

QFont font(int pixels, QFont::Weight weight)
{
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    // The family and the other attributes stay those of the application font.
    font.setWeight(weight);
    return font;
}

QFont monospace(int pixels)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(pixels);
    return font;
}

void makeSecondary(QWidget* widget)
{
    // Setting a role and not a colour lets the text follow later palette changes.
    widget->setForegroundRole(QPalette::PlaceholderText);
}

void setTextColour(QWidget* label, const QColor& colour)
{
    QPalette palette = label->palette();
    // Without a colour group this sets the colour for active, inactive and disabled alike.
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QColor red(const QPalette& palette)
{
    // Lightness runs from 0 to 255: a window at 30 counts as dark and gets the brighter red, one
    // at 240 the deeper red.
    const bool dark = palette.color(QPalette::Window).lightness() < 128;
    return dark ? QColor(0xFF, 0x45, 0x3A) : QColor(0xD7, 0x00, 0x15);
}

QColor destructiveFill()
{
    return QColor(0xD7, 0x00, 0x15);
}

void makeDestructive(QWidget* button)
{
    // The selector matches push buttons only. The pressed fill is the red at 1 / 1.2 of its
    // brightness, which takes the red channel from 215 to about 179.
    button->setStyleSheet(QStringLiteral("QPushButton { color: white; background: %1; border: none; border-radius: 5px;"
                                         " padding: 5px 14px; font-weight: 600; }"
                                         " QPushButton:pressed { background: %2; }")
                              .arg(destructiveFill().name(), destructiveFill().darker(120).name()));
}

QLabel* label(const QString& text, const QFont& font, bool secondary, bool wrapping)
{
    auto* label = new QLabel(text);
    label->setFont(font);
    label->setWordWrap(wrapping);
    // Otherwise QLabel guesses the format, and a text that contains tags would be shown as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    if (secondary)
        makeSecondary(label);
    return label;
}

QFrame* divider()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    return line;
}

} // namespace quon::ViewStyle
