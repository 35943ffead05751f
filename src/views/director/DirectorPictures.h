#pragma once

#include <QImage>
#include <QStringList>
#include <qcoro/qcorotask.h>

class QWidget;

namespace quon {

struct DirectorStage;

// The part of the screen a picture takes.
enum class PictureArea {
    mainWindow, // the main window, with its sheets, dialogs and menus cut at its edges
    allWindows, // grows to hold every visible window of the program, menus reaching out included
};

namespace DirectorPictures {

// `target` as drawn, with each visible top-level widget the area takes drawn
// over it at its place on the screen: sheets, dialogs and child windows of
// `target`, the modal dialog, popups and menus; for allWindows every window.
// Pixel size is the area's size times the device pixel ratio.
QImage compose(QWidget& target, PictureArea area);

// Brings the program to the front, then pictures `area` of the main window
// (`window` instead when given) once and writes it for each slot.
QCoro::Task<void> shoot(DirectorStage& stage, QStringList slotNames, PictureArea area, QWidget* window = nullptr);
// One slot. Not a coroutine itself: GCC 12 cannot keep a braced list's array
// across a suspension ("array used as initializer"), so callers inside
// coroutines pass a name here, or a list built in a statement of its own.
inline QCoro::Task<void> shoot(
    DirectorStage& stage, const QString& slotName, PictureArea area, QWidget* window = nullptr)
{
    return shoot(stage, QStringList(slotName), area, window);
}

// Writes `picture` as slot.language.png into the output folder, once per slot,
// each file's path going to the stage's written list; the first that cannot be
// written ends it with "can't write <path>". Nothing without an output folder.
void write(DirectorStage& stage, const QImage& picture, const QStringList& slotNames);

} // namespace DirectorPictures

} // namespace quon
