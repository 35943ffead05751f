#pragma once

#include "model/preview/EditedText.h"
#include "syntax/Highlighter.h"

#include <QList>
#include <optional>
#include <utility>

namespace quon {

// Where the spans of a coloured text lie once the text is edited, until it is
// coloured again: a span before the first edit stays where it was, one after the
// last moves by what the edits added or took away, and what lies between them is
// left uncoloured, unless the lines around the edits were coloured alone. An edit
// costs the same however long the text.
class EditedSpans {
public:
    // The text took `change` (in the units of the text as it is now).
    void edited(const EditedText::Change& change);
    bool isEdited() const { return m_edited; }

    // The lines around the edits, of `text` as it is now, reaching no further than
    // `reach` units either way: they start and end at a line break that no span of
    // the coloured text crosses, so colouring them alone colours the edits as the
    // whole text would, but where the edits changed what follows (a comment opened).
    // None when no such break is near.
    std::optional<std::pair<qsizetype, qsizetype>> lines(
        const QList<Span>& spans, const EditedText& text, qsizetype reach) const;
    // The colours of the edited stretch, out of `spans` of the text from `start` on,
    // until an edit there takes them away.
    void colourEdits(const QList<Span>& spans, qsizetype start);
    // The spans of `from` to `to` in the text as it is now, cut to that stretch, out of
    // the spans of the text as it was coloured (sorted, never overlapping).
    QList<Span> within(const QList<Span>& spans, qsizetype from, qsizetype to) const;

private:
    bool m_edited = false;
    // The stretch of the text now that edits touched, and how much longer they made it.
    qsizetype m_from = 0;
    qsizetype m_to = 0;
    qsizetype m_growth = 0;
    // Colours of the edited stretch, in the text as it is now.
    QList<Span> m_editColours;
};

} // namespace quon
