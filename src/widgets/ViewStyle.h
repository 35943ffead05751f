#pragma once

#include <QColor>
#include <QFont>

class QFrame;
class QLabel;
class QPalette;
class QWidget;

// Fonts and colours the views share. Sizes are in logical pixels, so a layout
// measured for a 560-pixel window holds whatever the screen's resolution.
namespace quon::ViewStyle {

QFont font(int pixels, QFont::Weight weight = QFont::Normal);
QFont monospace(int pixels);
// Drawn in the palette's dimmer text colour, which follows light and dark.
void makeSecondary(QWidget* widget);
// Draws the label's text in `colour`, whatever the palette in force.
void setTextColour(QWidget* label, const QColor& colour);
// The warning red, readable on the palette's window colour.
QColor red(const QPalette& palette);
// The fill of a button that destroys, in both appearances; white text reads on it.
QColor destructiveFill();
// Makes `button` white on the destructive red, whatever the style would blend in.
void makeDestructive(QWidget* button);
// A label in `font`, optionally dimmed, optionally wrapping.
QLabel* label(const QString& text, const QFont& font, bool secondary = false, bool wrapping = false);
// A thin line across a window between its parts, in the palette's mid colour.
QFrame* divider();

} // namespace quon::ViewStyle
