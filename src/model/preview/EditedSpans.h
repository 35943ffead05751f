#pragma once

#include "model/preview/EditedText.h"
#include "syntax/Highlighter.h"

#include <QList>

namespace quon {

// Where the spans of a coloured text lie once the text is edited, until it is
// coloured again: a span before the first edit stays where it was, one after the
// last moves by what the edits added or took away, and what lies between them is
// left uncoloured. An edit costs the same however long the text.
class EditedSpans {
public:
    // The text took `change` (in the units of the text as it is now).
    void edited(const EditedText::Change& change);
    bool isEdited() const { return m_edited; }
    // The spans of `from` to `to` in the text as it is now, cut to that stretch, out of
    // the spans of the text as it was coloured (sorted, never overlapping).
    QList<Span> within(const QList<Span>& spans, qsizetype from, qsizetype to) const;

private:
    bool m_edited = false;
    // The stretch of the text now that edits touched, and how much longer they made it.
    qsizetype m_from = 0;
    qsizetype m_to = 0;
    qsizetype m_growth = 0;
};

} // namespace quon
