#pragma once

#include <QPlainTextDocumentLayout>

namespace quon {

// The layout of the text view's document. When the widest block is laid out
// narrower than it was, Qt's plain layout measures every block to find the widest
// again: in a text of hundreds of thousands of lines that is most of a keystroke
// whenever wrapping moves a word, and again whenever new colours make the block be
// laid out anew. Here a single block is laid out alone, on an edit inside it and
// when its colours cleared its lines; the widest width only grows, so the
// horizontal scroll range may stay wider than the text until the next full layout
// (a resize or a new font).
class PreviewTextLayout final : public QPlainTextDocumentLayout {
    Q_OBJECT

public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

    QRectF blockBoundingRect(const QTextBlock& block) const override;

protected:
    void documentChanged(int from, int removed, int added) override;

private:
    // Lays out `block` as the plain layout would, without measuring any other block.
    void layOut(const QTextBlock& block) const;

    int m_blockCount = -1; // as the plain layout last counted them
};

} // namespace quon
