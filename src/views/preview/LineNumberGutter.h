#pragma once

#include "model/preview/EditedText.h"

#include <QList>
#include <QWidget>

namespace quon {

class PreviewTextView;

// The line numbers beside the text preview: drawn in the view's left margin for
// the visible lines only, each beside the first visual line of its text line.
class LineNumberGutter : public QWidget {
public:
    explicit LineNumberGutter(PreviewTextView* view);

    // Recounts the line starts of the view's text.
    void textChanged();
    // The line starts of the view's new text, counted beforehand.
    void setLineStarts(QList<qsizetype> starts);
    // Follows one edit of the view's text: only the starts around it are looked for
    // again, so a keystroke in a long text does not scan it all.
    void textChanged(const EditedText::Change& change);
    int requiredWidth() const;
    const QList<qsizetype>& starts() const { return m_starts; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont numberFont() const;

    PreviewTextView* m_view;
    QList<qsizetype> m_starts {0};
};

} // namespace quon
