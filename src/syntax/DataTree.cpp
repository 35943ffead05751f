#include "syntax/DataTree.h"

#include "syntax/Sitter.h"
#include "syntax/XmlTree.h"

#include <QCoreApplication>
#include <QThread>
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

} // namespace

const QSet<QString>& DataTree::languages()
{
    static const QSet<QString> names {u"json"_qs, u"yaml"_qs, u"xml"_qs, u"docker-compose"_qs, u"github-action"_qs};
    return names;
}

DataNode DataTree::tooDeep(const std::optional<QString>& key)
{
    //: A data tree row standing for what is nested too deep to show.
    return DataNode {key, QCoreApplication::translate("DataTree", "… (nested deeper than 200 levels)"),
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
    std::unique_ptr<QThread> thread(
        QThread::create([&] { roots = parseHere(content, language, isCancelled); }));
    thread->setObjectName(u"quondeck.datatree"_qs);
    thread->setStackSize(parseStackSize);
    thread->start();
    thread->wait();
    return roots;
}

std::optional<QList<DataNode>> DataTree::parseHere(
    const QByteArray& content, const QString& language, const IsCancelled& isCancelled)
{
    if (language == u"json") {
        std::optional<Sitter> sitter = Sitter::make(asUtf8(content), "json", isCancelled);
        return sitter ? sitter->json() : std::nullopt;
    }
    if (language == u"yaml" || language == u"docker-compose" || language == u"github-action") {
        std::optional<Sitter> sitter = Sitter::make(asUtf8(content), "yaml", isCancelled);
        return sitter ? sitter->yaml() : std::nullopt;
    }
    if (language == u"xml") {
        if (std::optional<DataNode> root = XmlTree::parse(content, isCancelled))
            return QList<DataNode> {std::move(*root)};
    }
    return std::nullopt;
}

} // namespace quon
