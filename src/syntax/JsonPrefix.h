#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace quon {

// The start of a JSON text that holds its first `values` values and no more, closed
// where it was cut: each member of an object counts once, with its value, as the
// data tree counts them. None when the text holds no more than that. It reads
// tokens only, so that a large text costs one quick pass before the grammar's
// parse; broken text is cut at a token too.
std::optional<QByteArray> jsonPrefix(QByteArrayView text, qsizetype values);

} // namespace quon
