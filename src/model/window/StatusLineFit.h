#pragma once

#include <QFontMetrics>
#include <QStringList>

namespace quon {

// Fits the parts of a one-line status bar into its width. A part that has to
// give way, the least important first, takes its shorter forms in turn; past
// the shortest it is cut after a word and ends in "…", and is left out when not
// even two words of it fit. Words are never cut.
namespace StatusLineFit {

// The texts to show for `parts`, given most important first, each as its forms
// from the longest (a part without forms, or an empty one, takes no room), when
// they stand `spacing` apart within `width`.
QStringList fitted(const QList<QStringList>& parts, const QFontMetrics& metrics, int width, int spacing);

// `text` when it fits `width`, else its longest start of at least two whole words
// that fits with "…" after it, else nothing.
QString elidedAtWord(const QString& text, const QFontMetrics& metrics, int width);

} // namespace StatusLineFit

} // namespace quon
