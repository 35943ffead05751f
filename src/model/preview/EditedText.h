#pragma once

#include "model/preview/PositionMap.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

namespace quon {

// A text as its file holds it, kept in step with the text document that shows
// and edits it. The document makes every CR, LF, CR LF and U+2029 one paragraph
// break; here each untouched break stays as it was read, and a break typed or
// pasted becomes LF, or CR LF in a text whose breaks are CR LF.
//
// The text is a list of pieces of strings that are never changed in place: the
// text as read stays shared with the string it came from, and an edit splits or
// trims the pieces around it, so no edit copies or moves the rest of the text,
// however long, the first one included (only edits in thousands of places join
// it into one piece again).
class EditedText {
public:
    // Units `from` to `from` + `length` of `owner`.
    struct Piece {
        QString owner;
        qsizetype from = 0;
        qsizetype length = 0;

        QStringView view() const { return QStringView(owner).sliced(from, length); }
    };

    // The units as they lie, shared without a copy; the pieces' strings are never
    // changed, so a worker may read them while editing goes on.
    struct Units {
        QList<Piece> pieces;
        qsizetype length = 0;

        // A whole text in one piece.
        static Units of(QString text);
        qsizetype size() const { return length; }
        // The text in one string: the string it lies in when that holds it whole, else a copy.
        QString joined() const;
    };
    Units units() const { return {m_pieces, m_size}; }

    EditedText() = default;
    explicit EditedText(QString text, bool crlf = false);
    // With the position map of `text` made beforehand.
    EditedText(QString text, PositionMap positions, bool crlf);

    // The whole text in one piece; after edits it is joined, once, into one new
    // string: for saving and searching, not for every keystroke.
    const QString& text() const;
    qsizetype size() const { return m_size; }
    QChar at(qsizetype position) const;
    QString mid(qsizetype from, qsizetype length) const;
    // Appends the units of mid(from, length) to `units`, with no string in between.
    void appendMid(QString& units, qsizetype from, qsizetype length) const;
    bool equals(QStringView other) const;
    const PositionMap& positions() const { return m_positions; }
    bool crlf() const { return m_crlf; }
    // How a break typed from now on is written; the text stays as it is.
    void setCrlf(bool crlf) { m_crlf = crlf; }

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
    // The piece that holds `position` and where it starts; a position between two
    // pieces is in the later one, the end of the text past the last.
    struct Place {
        qsizetype index = 0;
        qsizetype start = 0;
    };
    Place place(qsizetype position) const;
    void replace(qsizetype from, qsizetype removed, QStringView inserted);
    // Takes out the units [from, from + removed), which lie from the piece at `at` on.
    void remove(Place at, qsizetype from, qsizetype removed);
    void insert(Place at, qsizetype position, QStringView inserted);

    // Never an empty piece. Joining the text for text() changes no unit of it, so
    // the pieces may be joined in a const call.
    mutable QList<Piece> m_pieces;
    qsizetype m_size = 0;
    // Where the last look-up ended: typing in one place finds its piece at once.
    mutable Place m_last;
    PositionMap m_positions;
    bool m_crlf = false;
};

} // namespace quon
