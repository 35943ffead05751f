/*
 * Composes a picture from the widgets themselves rather than from the screen, and writes it as PNG
 * files. shoot() raises the main window, gives it a moment, and passes what compose() returns to
 * write(), which saves the same image once per slot. Failures leave as DirectorFailure, so a
 * caller with something open must close it before passing them on.
 */
#include "views/director/DirectorPictures.h"

#include "views/director/DirectorConsole.h"
#include "views/director/DirectorStage.h"
#include "views/director/DirectorWaits.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace quon::DirectorPictures {

namespace {

bool drawnWith(const QWidget& window, const QWidget& target, PictureArea area)
{
    // The target is left out because compose() draws it first, under the others.
    if (&window == &target || !window.isVisible())
        return false;
    if (area == PictureArea::allWindows || window.windowType() == Qt::Popup
        || &window == QApplication::activeModalWidget())
        return true;
    const QWidget* parent = window.parentWidget();
    return parent && parent->window() == &target;
}

// Popups (menus) last: they stand above every window.
QList<QWidget*> windowsDrawnWith(const QWidget& target, PictureArea area)
{
    QList<QWidget*> windows;
    QList<QWidget*> popups;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (drawnWith(*window, target, area))
            (window->windowType() == Qt::Popup ? popups : windows).append(window);
    return windows + popups;
}

} // namespace

QImage compose(QWidget& target, PictureArea area)
{
    const QList<QWidget*> others = windowsDrawnWith(target, area);
    QRect frame = target.geometry();
    if (area == PictureArea::allWindows) {
        // The frame grows around the other windows, then is cut to the target's screen, so parts
        // on another screen are lost.
        for (const QWidget* window : others)
            frame |= window->geometry();
        if (const QScreen* screen = target.screen())
            frame &= screen->geometry();
    }
    const qreal ratio = target.devicePixelRatioF();
    // At ratio 2 a 1280 by 800 frame gives 2560 by 1600 pixels; with the ratio set, the painter
    // below still works in device-independent units.
    QImage picture((QSizeF(frame.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // Positions are taken relative to the frame: a window at (300, 200) in a frame from (100, 50)
    // lands at (200, 150).
    painter.drawPixmap(target.geometry().topLeft() - frame.topLeft(), target.grab());
    for (QWidget* window : others)
        painter.drawPixmap(window->geometry().topLeft() - frame.topLeft(), window->grab());
    return picture;
}

QCoro::Task<void> shoot(DirectorStage& stage, QStringList slotNames, PictureArea area, QWidget* window)
{
    DirectorWaits::bringToFront(stage.mainWindow());
    // The window may be destroyed during the pause; the guarded pointer is then null and the step
    // fails instead of drawing it.
    QPointer<QWidget> chosen(window);
    co_await DirectorWaits::pause(0.15);
    QWidget* target = window ? chosen.data() : stage.mainWindow();
    if (!target)
        throw DirectorFailure(window ? QStringLiteral("window not on screen") : QStringLiteral("no main window"));
    write(stage, compose(*target, area), slotNames);
}

void write(DirectorStage& stage, const QImage& picture, const QStringList& slotNames)
{
    const auto folder = stage.environment.outputFolder();
    if (!folder)
        return;
    for (const QString& slot : slotNames) {
        const QString path = stage.environment.picturePath(*folder, slot);
        if (!picture.save(path, "PNG"))
            throw DirectorFailure(QStringLiteral("can't write ") + path);
        stage.written.append(path);
        DirectorConsole::print(
            QStringLiteral("  wrote %1 (%2\u00d7%3)").arg(path).arg(picture.width()).arg(picture.height()));
    }
}

} // namespace quon::DirectorPictures
