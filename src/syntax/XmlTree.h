#pragma once

#include "syntax/DataNode.h"
#include "syntax/IsCancelled.h"

#include <QByteArray>
#include <optional>

namespace quon {

// An XML document as one element tree, built on an explicit stack so that the depth
// of the document costs no call frames. External entities are never fetched.
class XmlTree {
public:
    // The root element, none when the bytes hold no element. A syntax error ends the
    // reading; what was built until then stands.
    static std::optional<DataNode> parse(const QByteArray& content, const IsCancelled& isCancelled = {});
};

} // namespace quon
