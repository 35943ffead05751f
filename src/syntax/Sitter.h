#pragma once

#include "syntax/DataNode.h"
#include "syntax/IsCancelled.h"

#include <QByteArray>
#include <QByteArrayView>
#include <memory>
#include <optional>
#include <tree_sitter/api.h>
#include <vector>

namespace quon {

// Walks the tree-sitter tree of a JSON or YAML text into data nodes, at most
// `DataTree::nodeLimit` of them. Made for one walk: `json()` or `yaml()` is called once.
class Sitter {
public:
    // What parsing gave: a walker; none when the grammar is missing, refused, or gives
    // no tree (also when `isCancelled` stopped the parse, or the parser's tree grew
    // past `memoryLimit` bytes, and then `outgrewAt` says how far into the text it got).
    struct Made;
    static Made make(QByteArray utf8, const char* grammar, const IsCancelled& isCancelled, qint64 memoryLimit);
    Sitter(Sitter&&) noexcept = default;
    ~Sitter();

    std::optional<QList<DataNode>> json();
    std::optional<QList<DataNode>> yaml();
    // Whether the walk ended a list cut short at the node limit.
    bool reachedLimit() const { return m_reachedLimit; }

    // A JSON string literal's text: unescaped when it reads as one, else without its
    // quotes, else as it is.
    static QString jsonString(const QString& text);
    // A YAML block scalar's text ("|" or ">" header first) without its indentation.
    static QString blockScalar(const QString& text);

private:
    struct TreeDeleter {
        void operator()(TSTree* tree) const { ts_tree_delete(tree); }
    };

    Sitter(QByteArray utf8, TSTree* tree, const IsCancelled& isCancelled);

    // Calls `visit` with each named child of `node` in order until it returns false.
    template<typename Visit> void visitNamed(TSNode node, Visit&& visit);
    // The first named child that is not an anchor, tag or comment.
    std::optional<TSNode> firstContent(TSNode node);
    std::optional<TSNode> field(TSNode node, TSFieldId id) const;

    DataNode jsonValue(TSNode node, const std::optional<QString>& key, int depth);
    DataNode yamlValue(TSNode node, const std::optional<QString>& key, int depth);
    std::optional<DataNode> yamlMember(TSNode node, int depth);
    QString scalarText(TSNode node);
    QByteArrayView bytes(TSNode node) const;
    QString text(TSNode node) const;
    // `jsonString` of the node's text.
    QString jsonString(TSNode node) const;
    bool stopped();
    // Whether the tree takes one more node; past the limit it takes none.
    bool takesAnother();

    QByteArray m_utf8;
    std::unique_ptr<TSTree, TreeDeleter> m_tree;
    TSFieldId m_keyField;
    TSFieldId m_valueField;
    // Cursors no walk step uses now, kept so that stepping through children allocates nothing.
    std::vector<TSTreeCursor> m_spareCursors;
    const IsCancelled& m_isCancelled;
    int m_untilCheck = 0;
    bool m_stopped = false;
    qsizetype m_nodes = 0;
    bool m_reachedLimit = false;
};

struct Sitter::Made {
    std::optional<Sitter> sitter;
    std::optional<uint32_t> outgrewAt;
};

} // namespace quon
