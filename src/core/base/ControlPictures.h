#pragma once

#include <QString>

namespace quon {

// File names may hold newlines, tabs and other control characters. Drawn as
// they are, they break a name into clipped lines or vanish; every place that
// shows a name to the user shows it through this function instead. The name
// itself is never changed.
namespace ControlPictures {

// `text` with each control character replaced by its visible stand-in: U+2424
// for a line break (also U+0085, U+2028 and U+2029), U+2409 for a tab, the
// control pictures U+2400 to U+241F for the other C0 characters and U+2421 for
// DEL. Text without control characters comes back as it is, unallocated.
QString shown(const QString& text);

} // namespace ControlPictures

} // namespace quon
