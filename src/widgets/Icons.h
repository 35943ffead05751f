#pragma once

#include <QIcon>

// Icons of the desktop's freedesktop theme where it has them, with small
// drawings of our own in their place.
namespace quon::Icons {

QIcon pause();
QIcon play();
QIcon stop();
// Stands for a song that has no picture.
QIcon audio();
// White drawings for red badges; a theme's icon would not be white.
// The buttons that order, remove and add rows of a list.
QIcon moveUp();
QIcon moveDown();
QIcon remove();
QIcon add();
QIcon trashSlash();
QIcon warning();

} // namespace quon::Icons
