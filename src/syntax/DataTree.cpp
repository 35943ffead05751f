#include "syntax/DataTree.h"

#include "syntax/JsonPrefix.h"
#include "syntax/Sitter.h"
#include "syntax/XmlTree.h"
#include "syntax/YamlFlowDepth.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <memory>

namespace quon {
namespace {

constexpr uint parseStackSize = 16 * 1024 * 1024;

// The bytes as UTF-8 text: invalid sequences replaced, no byte-order mark. Most files
// already are, and a 16 MiB one then costs no copies.
QByteArray asUtf8(const QByteArray& content)
{
    if (content.isValidUtf8() && !content.startsWith("\xEF\xBB\xBF"))
        return content;
    return QString::fromUtf8(content).toUtf8();
}

// `at`, or the start of the character it falls inside.
qsizetype startOfCharacter(const QByteArray& utf8, qsizetype at)
{
    at = std::min(at, utf8.size());
    while (at > 0 && at < utf8.size() && (static_cast<unsigned char>(utf8[at]) & 0xC0) == 0x80)
        --at;
    return at;
}

enum class Grammar { json, yaml };

// The tree of as much of the text as the parser's tree may hold: when it outgrows its
// limit, the text is cut where it got to, halved, and parsed again. A JSON text of
// more values than the tree takes is cut after the first value it leaves out before
// it is parsed, which shows the same tree as parsing it whole at a fraction of the cost;
// a YAML text loses its flow collections nested deeper than the tree shows.
std::optional<QList<DataNode>> walked(QByteArray utf8, Grammar grammar, const IsCancelled& isCancelled)
{
    bool cut = false;
    if (grammar == Grammar::json) {
        if (std::optional<QByteArray> prefix = jsonPrefix(utf8, DataTree::nodeLimit + 1)) {
            utf8 = std::move(*prefix);
            cut = true;
        }
    } else if (std::optional<QByteArray> shallow = yamlFlowWithin(utf8, DataTree::depthLimit + 1)) {
        // The level past the limit stays, so that its row says the rest is too deep.
        utf8 = std::move(*shallow);
    }
    for (;;) {
        Sitter::Made made
            = Sitter::make(utf8, grammar == Grammar::json ? "json" : "yaml", isCancelled, DataTree::parseMemoryLimit);
        if (made.outgrewAt) {
            utf8.truncate(startOfCharacter(utf8, *made.outgrewAt / 2));
            cut = true;
            continue;
        }
        if (!made.sitter)
            return std::nullopt;
        std::optional<QList<DataNode>> roots = grammar == Grammar::json ? made.sitter->json() : made.sitter->yaml();
        // A part cut from the text may hold no whole value; the tree still says why it shows nothing.
        if (cut && !made.sitter->reachedLimit())
            roots = roots.value_or(QList<DataNode>()) << DataTree::cutShort(std::nullopt);
        return roots;
    }
}

} // namespace

const QSet<QString>& DataTree::languages()
{
    static const QSet<QString> names {u"json"_qs, u"yaml"_qs, u"xml"_qs, u"docker-compose"_qs, u"github-action"_qs};
    return names;
}

DataNode DataTree::tooDeep(const std::optional<QString>& key)
{
    //: A data tree row standing for what is nested too deep to show.
    return DataNode {
        key, QCoreApplication::translate("DataTree", "… (nested deeper than 200 levels)"), DataNode::Kind::string, {}};
}

DataNode DataTree::cutShort(const std::optional<QString>& key)
{
    //: A data tree row ending a list that is cut short because the file is too large to show whole.
    return DataNode {key, QCoreApplication::translate("DataTree", "… (the rest is not shown: the file is too large)"),
        DataNode::Kind::string, {}};
}

std::optional<QList<DataNode>> DataTree::parse(
    const QString& text, const QString& language, const IsCancelled& isCancelled)
{
    return parse(text.toUtf8(), language, isCancelled);
}

std::optional<QList<DataNode>> DataTree::parse(
    const QByteArray& content, const QString& language, const IsCancelled& isCancelled)
{
    // The walks recurse once per level of nesting: a thread with a deep stack of its own.
    std::optional<QList<DataNode>> roots;
    std::unique_ptr<QThread> thread(QThread::create([&] { roots = parseHere(content, language, isCancelled); }));
    thread->setObjectName(u"quondeck.datatree"_qs);
    thread->setStackSize(parseStackSize);
    thread->start();
    thread->wait();
    return roots;
}

std::optional<QList<DataNode>> DataTree::parseHere(
    const QByteArray& content, const QString& language, const IsCancelled& isCancelled)
{
    if (language == u"json")
        return walked(asUtf8(content), Grammar::json, isCancelled);
    if (language == u"yaml" || language == u"docker-compose" || language == u"github-action")
        return walked(asUtf8(content), Grammar::yaml, isCancelled);
    if (language == u"xml") {
        if (std::optional<DataNode> root = XmlTree::parse(content, isCancelled))
            return QList<DataNode> {std::move(*root)};
    }
    return std::nullopt;
}

} // namespace quon
