#pragma once

#include <QList>
#include <QString>

namespace quon {

// Some units of a text, the first at `start`.
struct TextStretch {
    qsizetype start = 0;
    QString units;
};

// Offsets between a text and the document that shows it: the document turns each
// CR LF pair into one break, so every later position moves back by one per pair.
// The text stays the model; spans, matches and selections cross over through here.
class PositionMap {
public:
    PositionMap() = default;
    explicit PositionMap(const QString& text);

    qsizetype toDocument(qsizetype textPosition) const;
    qsizetype toText(qsizetype documentPosition) const;
    // Follows a change of the text: `removed` units at `from` gave way to `inserted`
    // units; `around` holds the changed text from the unit before the change through
    // the one after it.
    void replace(qsizetype from, qsizetype removed, qsizetype inserted, const TextStretch& around);

    // How a rising list of offsets into a text follows an edit: the offsets in
    // [from, to] give way to `found`, and the later ones move by `shift`.
    static void splice(
        QList<qsizetype>& offsets, qsizetype from, qsizetype to, const QList<qsizetype>& found, qsizetype shift);

private:
    QList<qsizetype> m_pairEnds; // text offset of the LF of each CR LF pair, ascending
};

} // namespace quon
