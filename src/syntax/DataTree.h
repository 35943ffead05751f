#pragma once

#include "syntax/DataNode.h"
#include "syntax/IsCancelled.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <optional>

namespace quon {

// JSON, YAML and XML texts as outlines of keys and values.
class DataTree {
public:
    // The catalogue languages that have a tree.
    static const QSet<QString>& languages();

    // The roots of `text`'s tree, none when it gives no tree for `language`. Parses on
    // a thread of its own with a deep stack and blocks the caller until done; none also
    // when `isCancelled` said true on the way.
    static std::optional<QList<DataNode>> parse(
        const QString& text, const QString& language, const IsCancelled& isCancelled = {});

    // The same for a file's bytes: JSON and YAML are read as UTF-8, XML in the
    // encoding it declares.
    static std::optional<QList<DataNode>> parse(
        const QByteArray& content, const QString& language, const IsCancelled& isCancelled = {});

    // The node that stands for a subtree nested too deep to show.
    static DataNode tooDeep(const std::optional<QString>& key);
    // The node that ends a list of children or roots cut short because the file is
    // too large for the tree; `key` as its siblings have one.
    static DataNode cutShort(const std::optional<QString>& key);

    // How deep a tree goes before `tooDeep` takes over.
    static constexpr int depthLimit = 200;
    // The most nodes a tree holds before `cutShort` ends its lists: the parser's tree of
    // a JSON text of this many values, flat or of small objects, stays well within
    // `parseMemoryLimit`, so such a text is cut once and parsed once.
    static constexpr qsizetype nodeLimit = 400'000;
    // The most memory the parser's own tree of a JSON or YAML text may take; past it
    // a shorter part of the text is parsed.
    static constexpr qint64 parseMemoryLimit = 256ll * 1024 * 1024;

private:
    static std::optional<QList<DataNode>> parseHere(
        const QByteArray& content, const QString& language, const IsCancelled& isCancelled);
};

} // namespace quon
