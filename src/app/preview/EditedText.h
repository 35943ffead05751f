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
//
// The units sit in one buffer with a gap at the last edit, so an edit moves only
// the units between it and the one before, never the whole text.
class EditedText {
public:
    EditedText() = default;
    explicit EditedText(QString text, bool crlf = false);
    // With the position map of `text` made beforehand.
    EditedText(QString text, PositionMap positions, bool crlf);

    // The units as they lie, shared without a copy: the text is before() and then
    // after(). The next edit copies the units first if the share still holds them,
    // so the share keeps the text as it was; a worker may read it meanwhile.
    struct Units {
        QString buffer;
        qsizetype gapStart = 0;
        qsizetype gap = 0;

        // A whole text, with no gap.
        static Units of(QString text);
        QStringView before() const { return QStringView(buffer).first(gapStart); }
        QStringView after() const { return QStringView(buffer).sliced(gapStart + gap); }
        qsizetype size() const { return buffer.size() - gap; }
    };
    Units units() const { return {m_buffer, m_gapStart, m_gap}; }

    // The whole text in one piece. Closes the gap, which moves the units after it:
    // for searching, not for every keystroke.
    const QString& text() const;
    qsizetype size() const { return m_buffer.size() - m_gap; }
    QChar at(qsizetype position) const;
    QString mid(qsizetype from, qsizetype length) const;
    // Appends the units of mid(from, length) to `units`, with no string in between.
    void appendMid(QString& units, qsizetype from, qsizetype length) const;
    bool equals(QStringView other) const;
    const PositionMap& positions() const { return m_positions; }
    bool crlf() const { return m_crlf; }
    // How a break typed from now on is written; the text stays as it is.
    void setCrlf(bool crlf) { m_crlf = crlf; }
    // Opens the gap at the end before the first edit: the copy of a long text that
    // takes (its units are shared with the string it was made from) is made while
    // editing starts, not on the first key.
    void makeRoom();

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

    // The units from the one before a change through the one after what it inserted:
    // all that decides the breaks and line starts the change may have touched.
    TextStretch around(const Change& change) const;

private:
    void replace(qsizetype from, qsizetype removed, QStringView inserted);
    void moveGap(qsizetype to) const;
    QStringView before() const { return QStringView(m_buffer.constData(), m_gapStart); }
    QStringView after() const;

    // The text's units with `m_gap` unused ones at `m_gapStart`; closing the gap for
    // text() changes no unit of the text, so these may move in a const call.
    mutable QString m_buffer;
    mutable qsizetype m_gapStart = 0;
    mutable qsizetype m_gap = 0;
    PositionMap m_positions;
    bool m_crlf = false;
};

} // namespace quon
