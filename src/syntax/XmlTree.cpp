/*
 * Reads XML tokens in one loop and hands them to `Builder`, which keeps the open elements on a
 * stack and moves each into its parent when it closes. Text gathers in a buffer until a tag ends
 * it. The loop stops at the end, at a syntax error or at the node limit, and `finish` then folds
 * the elements still open into one tree; a cancelled run gives none.
 */
#include "syntax/XmlTree.h"

#include "syntax/DataTree.h"

#include <QXmlStreamReader>
#include <algorithm>

namespace quon {
namespace {

// Tokens read between two looks at the stop flag.
constexpr int tokensBetweenChecks = 4096;

// Unicode scalar order: UTF-16 units would put characters above U+FFFF before U+E000.
bool scalarLess(const QString& a, const QString& b)
{
    return std::ranges::lexicographical_compare(a.toUcs4(), b.toUcs4());
}

class Builder {
public:
    void start(const QXmlStreamReader& reader)
    {
        // The text so far stands before this element in the parent, so it has to be added before
        // the stack grows.
        flushText();
        if (m_skipped > 0 || m_stack.size() >= DataTree::depthLimit) {
            // Only the element that crosses the depth limit leaves a node; those inside it just
            // raise the count. Three nested ones take `m_skipped` to 3, and their end tags bring
            // it back to 0.
            if (m_skipped++ == 0)
                m_stack.last().children.append(DataTree::tooDeep(reader.qualifiedName().toString()));
            return;
        }
        QList<DataNode> attributes;
        for (const QXmlStreamAttribute& attribute : reader.attributes()) {
            attributes.append(DataNode {
                attribute.qualifiedName().toString(), attribute.value().toString(), DataNode::Kind::attribute, {}});
        }
        std::ranges::stable_sort(
            attributes, [](const DataNode& a, const DataNode& b) { return scalarLess(*a.key, *b.key); });
        m_nodes += 1 + attributes.size();
        m_stack.append(
            DataNode {reader.qualifiedName().toString(), std::nullopt, DataNode::Kind::element, std::move(attributes)});
    }

    void end()
    {
        if (m_skipped > 0) {
            --m_skipped;
            return;
        }
        if (!m_stack.isEmpty())
            closeTop();
    }

    void characters(QStringView text)
    {
        if (m_skipped == 0)
            m_pendingText += text;
    }

    // Asked after a token is handled, so the count may pass the limit: an element is added with
    // all its attributes.
    bool full() const { return m_nodes >= DataTree::nodeLimit; }

    // The tree; with `cut`, every element still open says that its content goes on.
    std::optional<DataNode> finish(bool cut)
    {
        // If `b` is open inside `a`, `b` gets its text and then the mark; the loop below moves `b`
        // into `a` and puts a mark after it.
        if (cut && !m_stack.isEmpty()) {
            flushText();
            m_stack.last().children.append(DataTree::cutShort(std::nullopt));
        }
        while (m_stack.size() > 1) {
            flushText();
            DataNode inner = m_stack.takeLast();
            m_stack.last().children.append(std::move(inner));
            if (cut)
                m_stack.last().children.append(DataTree::cutShort(std::nullopt));
        }
        // Set once the root has closed; after an early end the root is still the one element on
        // the stack.
        if (m_root)
            return std::move(m_root);
        if (!m_stack.isEmpty())
            return m_stack.takeFirst();
        return std::nullopt;
    }

private:
    void closeTop()
    {
        flushText();
        DataNode top = m_stack.takeLast();
        if (m_stack.isEmpty())
            m_root = std::move(top);
        else
            m_stack.last().children.append(std::move(top));
    }

    void flushText()
    {
        // Comments and CDATA borders do not flush, so "a<!-- x -->b" becomes one node "ab". Blank
        // runs give no node, and text outside the root is dropped.
        const QString text = m_pendingText.trimmed();
        m_pendingText.clear();
        if (!text.isEmpty() && !m_stack.isEmpty()) {
            m_stack.last().children.append(DataNode {std::nullopt, text, DataNode::Kind::text, {}});
            ++m_nodes;
        }
    }

    QList<DataNode> m_stack;
    std::optional<DataNode> m_root;
    QString m_pendingText;
    // Elements open below the overflow node.
    int m_skipped = 0;
    qsizetype m_nodes = 0;
};

} // namespace

std::optional<DataNode> XmlTree::parse(const QByteArray& content, const IsCancelled& isCancelled)
{
    QXmlStreamReader reader(content);
    // Names keep their prefixes as written, and an undeclared prefix is not an error that would
    // end the reading.
    reader.setNamespaceProcessing(false);
    Builder builder;
    int untilCheck = tokensBetweenChecks;
    bool cut = false;
    while (!reader.atEnd() && !cut) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            builder.start(reader);
            break;
        case QXmlStreamReader::EndElement:
            builder.end();
            break;
        case QXmlStreamReader::Characters:
            builder.characters(reader.text());
            break;
        default:
            break;
        }
        if (--untilCheck == 0) {
            untilCheck = tokensBetweenChecks;
            // `isCancelled` is empty by default, so it is tested before the call. A document of
            // fewer than 4096 tokens is read without asking it.
            if (isCancelled && isCancelled())
                return std::nullopt;
        }
        cut = builder.full();
    }
    return builder.finish(cut);
}

} // namespace quon
