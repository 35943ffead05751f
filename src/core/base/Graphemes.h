#pragma once

#include <QString>
#include <QStringList>

namespace quon::Graphemes {

// The user-perceived characters (grapheme clusters) of a text, in order.
QStringList split(const QString& text);

} // namespace quon::Graphemes
