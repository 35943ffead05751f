#pragma once

#include "support/ScreenshotFolder.h"

#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace quon::test {

inline QPalette darkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2d));
    palette.setColor(QPalette::WindowText, QColor(0xe8, 0xe8, 0xe8));
    palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x20));
    palette.setColor(QPalette::AlternateBase, QColor(0x26, 0x26, 0x28));
    palette.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xe8));
    palette.setColor(QPalette::PlaceholderText, QColor(0x9a, 0x9a, 0x9e));
    palette.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3c));
    palette.setColor(QPalette::ButtonText, QColor(0xe8, 0xe8, 0xe8));
    palette.setColor(QPalette::Highlight, QColor(0x2f, 0x6f, 0xd6));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Mid, QColor(0x48, 0x48, 0x4a));
    palette.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x1a));
    palette.setColor(QPalette::Light, QColor(0x50, 0x50, 0x52));
    palette.setColor(QPalette::ToolTipBase, QColor(0x3a, 0x3a, 0x3c));
    palette.setColor(QPalette::ToolTipText, QColor(0xe8, 0xe8, 0xe8));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x77, 0x77, 0x7a));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x77, 0x77, 0x7a));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x77, 0x77, 0x7a));
    return palette;
}

// Saves `widget` as drawn in a light and in a dark palette: <name>-light.png
// and <name>-dark.png. Returns whether both were written. Views apply model
// changes on the next turn of the event loop: that turn runs first, so the
// picture shows what a person would see.
inline bool saveScreenshots(QWidget* widget, const QString& name)
{
    QApplication::processEvents();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::processEvents(); // a new style lays the widgets out again
    widget->setPalette(QApplication::style()->standardPalette());
    const bool light = widget->grab().save(screenshotPath(name + u"-light"));
    widget->setPalette(darkPalette());
    const bool dark = widget->grab().save(screenshotPath(name + u"-dark"));
    widget->setPalette(QPalette());
    return light && dark;
}

} // namespace quon::test
