#include "views/preview/PreviewTextLayout.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>
#include <optional>

namespace quon {

QRectF PreviewTextLayout::blockBoundingRect(const QTextBlock& block) const
{
    if (block.isValid() && block.isVisible() && block.layout()->lineCount() == 0)
        layOut(block);
    return QPlainTextDocumentLayout::blockBoundingRect(block);
}

void PreviewTextLayout::documentChanged(int from, int removed, int added)
{
    QTextDocument* document = this->document();
    const QTextBlock block = document->findBlock(from);
    const bool inOneBlock = block.isValid() && block.length() > 0 && block.isVisible()
        && block == document->findBlock(std::max(0, from + removed + added - 1))
        && document->blockCount() == m_blockCount;
    if (!inOneBlock) {
        QPlainTextDocumentLayout::documentChanged(from, removed, added);
        m_blockCount = document->blockCount();
        return;
    }
    // A block whose lines were cleared has no height to keep.
    const qreal height = block.layout()->lineCount() > 0 ? blockBoundingRect(block).height() : -1;
    layOut(block);
    if (blockBoundingRect(block).height() == height) {
        emit updateBlock(block);
        return;
    }
    emit update(QRectF(0, -document->documentMargin(), 1e9, 1e9));
}

namespace {

// How far from a block its line width is looked for: farther than the lines of a
// view, whose blocks new colours clear together.
constexpr int widthSearch = 256;

// The width the lines of `block` or of a block near it were laid out to: the text
// width less the margins, as the plain layout keeps it to itself.
std::optional<qreal> lineWidth(const QTextBlock& block)
{
    QTextBlock before = block, after = block.next();
    for (int step = 0; step < widthSearch && (before.isValid() || after.isValid()); ++step) {
        for (const QTextBlock& near : {before, after})
            if (near.isValid() && near.layout()->lineCount() > 0)
                return near.layout()->lineAt(0).width();
        before = before.isValid() ? before.previous() : before;
        after = after.isValid() ? after.next() : after;
    }
    return std::nullopt;
}

} // namespace

void PreviewTextLayout::layOut(const QTextBlock& block) const
{
    auto* self = const_cast<PreviewTextLayout*>(this);
    QTextDocument* document = this->document();
    const std::optional<qreal> width = lineWidth(block);
    if (!width) {
        // Nothing near is laid out, as after a resize: the plain layout starts over.
        QTextBlock(block).clearLayout();
        ensureBlockLayout(block);
        return;
    }
    const qreal margin = document->documentMargin();
    QTextLayout* layout = block.layout();
    layout->setTextOption(document->defaultTextOption());
    qreal top = 0;
    qreal widest = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(*width);
        line.setPosition(QPointF(margin, top));
        top += line.height() + std::min(0.0, std::ceil(line.leading()));
        widest = std::max(widest, line.naturalTextWidth() + 2 * margin);
    }
    layout->endLayout();
    if (widest > documentSize().width()) {
        // Wider than the widest: the plain layout takes the new width and measures no other block.
        QTextBlock(block).clearLayout();
        ensureBlockLayout(block);
        return;
    }
    const int lines = document->lineCount();
    QTextBlock(block).setLineCount(layout->lineCount());
    if (document->lineCount() != lines)
        emit self->documentSizeChanged(documentSize());
}

} // namespace quon
