#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace quon {

// A YAML text with every flow collection nested deeper than `levels` left out,
// brackets and all; collections a cut leaves open at the end are closed. None when
// no collection lies that deep. The parser's tree of deep flow nesting costs hundreds
// of bytes per byte of text, and a tree shows only so many levels anyway. It reads
// only brackets, quotes, comments and block scalars; a bracket inside a plain scalar
// of a block is no level.
std::optional<QByteArray> yamlFlowWithin(QByteArrayView text, int levels);

} // namespace quon
