#pragma once

#include <QFontMetrics>
#include <QStringList>

namespace quon {

// Fits the parts of a one-line status bar into its width. Words stay whole: a
// part that has to give way is cut after a word and ends in "…", the least
// important part first, and is left out when not even two words of it fit.
namespace StatusLineFit {

// The texts to show for `parts`, given most important first (empty parts take
// no room), when they stand `spacing` apart within `width`.
QStringList fitted(const QStringList& parts, const QFontMetrics& metrics, int width, int spacing);

// `text` when it fits `width`, else its longest start of at least two whole words
// that fits with "…" after it, else nothing.
QString elidedAtWord(const QString& text, const QFontMetrics& metrics, int width);

} // namespace StatusLineFit

} // namespace quon
