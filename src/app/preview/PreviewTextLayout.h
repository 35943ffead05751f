#pragma once

#include <QPlainTextDocumentLayout>

namespace quon {

// The layout of the text view's document. After an edit that narrows the widest
// block, Qt's plain layout measures every block to find the widest again: in a
// text of hundreds of thousands of lines that is most of a keystroke whenever
// wrapping moves a word. Here an edit inside one block lays out that block alone;
// the widest width only grows, so the horizontal scroll range may stay wider than
// the text until the next full layout (a resize or a new font).
class PreviewTextLayout final : public QPlainTextDocumentLayout {
    Q_OBJECT

public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

protected:
    void documentChanged(int from, int removed, int added) override;

private:
    int m_blockCount = -1; // as the plain layout last counted them
};

} // namespace quon
