#pragma once

#include "app/preview/PositionMap.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace quon {

// A text as its file holds it, kept in step with the text document that shows
// and edits it. The document makes every CR, LF, CR LF and U+2029 one paragraph
// break; here each untouched break stays as it was read, and a break typed or
// pasted becomes LF, or CR LF in a text whose breaks are CR LF.
class EditedText {
public:
    EditedText() = default;
    explicit EditedText(QString text, bool crlf = false);
    // With the position map of `text` made beforehand.
    EditedText(QString text, PositionMap positions, bool crlf);

    const QString& text() const { return m_text; }
    const PositionMap& positions() const { return m_positions; }
    bool crlf() const { return m_crlf; }

    // A change of the text: `removed` units at `from` gave way to `inserted` units.
    struct Change {
        qsizetype from = 0;
        qsizetype removed = 0;
        qsizetype inserted = 0;
    };

    // The document's characters in [position, position + removed) gave way to `added`
    // (paragraph breaks as U+2029, as QTextCursor::selectedText gives them). The
    // change the text took; none when it stays as it was.
    std::optional<Change> apply(qsizetype position, qsizetype removed, QStringView added);

private:
    QString m_text;
    PositionMap m_positions;
    bool m_crlf = false;
};

} // namespace quon
