#pragma once

#include "model/settings/Appearance.h"
#include "support/ScreenshotFolder.h"
#include "widgets/AppStyle.h"

#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QWidget>

namespace quon::test {

// Saves `widget` as drawn in the application's light and dark palettes:
// <name>-light.png and <name>-dark.png. Returns whether both were written. Views apply model
// changes on the next turn of the event loop: that turn runs first, so the
// picture shows what a person would see.
inline bool saveScreenshots(QWidget* widget, const QString& name)
{
    QApplication::processEvents();
    QApplication::setStyle(new AppStyle);
    QApplication::processEvents(); // a new style lays the widgets out again
    widget->setPalette(Appearance::lightPalette());
    const bool light = widget->grab().save(screenshotPath(name + u"-light"));
    widget->setPalette(Appearance::darkPalette());
    const bool dark = widget->grab().save(screenshotPath(name + u"-dark"));
    widget->setPalette(QPalette());
    return light && dark;
}

} // namespace quon::test
