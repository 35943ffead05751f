#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace quon {

// One node of a data tree: an object member, an array element, an XML element,
// attribute or text. Producers keep the nesting below a few hundred levels, since
// copying, comparing and destroying a node recurse once per level.
struct DataNode {
    enum class Kind { object, array, string, number, boolean, null, alias, element, attribute, text };

    std::optional<QString> key;
    std::optional<QString> value;
    Kind kind = Kind::string;
    QList<DataNode> children;

    bool isContainer() const { return kind == Kind::object || kind == Kind::array || kind == Kind::element; }

    bool operator==(const DataNode&) const = default;
};

} // namespace quon
