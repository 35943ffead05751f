/*
 * Lays out an edit within one visible block by itself and leaves other edits to
 * QPlainTextDocumentLayout. It compares the block's height before and after to choose between
 * repainting that block and repainting everything. m_blockCount holds the count from the last edit
 * passed on, so a change in the number of blocks always takes the plain path.
 */
#include "app/preview/PreviewTextLayout.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>

namespace quon {

void PreviewTextLayout::documentChanged(int from, int removed, int added)
{
    QTextDocument* document = this->document();
    QTextBlock block = document->findBlock(from);
    const bool inOneBlock = block.isValid() && block.length() > 0 && block.isVisible()
        && block == document->findBlock(std::max(0, from + removed + added - 1))
        && document->blockCount() == m_blockCount;
    QTextLayout* layout = block.isValid() ? block.layout() : nullptr;
    // The old height has to be read before the lines are laid out again below.
    const qreal height = inOneBlock ? blockBoundingRect(block).height() : 0;
    if (!inOneBlock || layout->lineCount() == 0) {
        QPlainTextDocumentLayout::documentChanged(from, removed, added);
        m_blockCount = document->blockCount();
        return;
    }
    // The lines keep the width they were laid out to until they are laid out again.
    const qreal width = layout->lineAt(0).width();
    const qreal margin = document->documentMargin();
    layout->setTextOption(document->defaultTextOption());
    qreal top = 0;
    qreal widest = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        line.setPosition(QPointF(margin, top));
        // Only negative leading counts here: a height of 16 with leading -1.5 advances by 15,
        // while positive leading adds nothing.
        top += line.height() + std::min(0.0, std::ceil(line.leading()));
        widest = std::max(widest, line.naturalTextWidth() + 2 * margin);
    }
    layout->endLayout();
    if (widest >= documentSize().width()) {
        // A block as wide as the widest or wider: the plain layout measures no other.
        QPlainTextDocumentLayout::documentChanged(from, removed, added);
        if (blockBoundingRect(block).height() != height)
            emit update(QRectF(0, -margin, 1e9, 1e9));
        return;
    }
    // Read before setLineCount, which changes the document's total.
    const int lines = document->lineCount();
    block.setLineCount(layout->lineCount());
    if (blockBoundingRect(block).height() == height) {
        emit updateBlock(block);
        return;
    }
    if (document->lineCount() != lines)
        emit documentSizeChanged(documentSize());
    // A new height moves the blocks below, so the repaint covers more than this block.
    emit update(QRectF(0, -margin, 1e9, 1e9));
}

} // namespace quon
