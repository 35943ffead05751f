#pragma once

#include <QPoint>
#include <QString>

namespace quon {

class TerminalScreen;

// The cells a pane's user selected with the mouse: from where the press began
// to where the pointer is, by characters, by whole words (a double click) or
// by whole lines (a triple click). A cell is (column, row); rows below 0 are
// scrollback, and column `columns` stands past the right edge.
class TerminalSelection {
public:
    enum class Unit { character, word, line };

    void begin(const TerminalScreen& screen, QPoint cell, Unit unit);
    // Reaches out to `cell`, keeping the unit first pressed whole.
    void extend(const TerminalScreen& screen, QPoint cell);
    void clear() { m_from = m_to = m_originFrom = m_originTo = {}; }
    bool isEmpty() const { return m_from == m_to; }
    bool contains(int row, int column) const;
    // The selected text, lines joined by line feeds, their trailing blanks dropped.
    QString text(const TerminalScreen& screen) const;

private:
    struct Range {
        QPoint from;
        QPoint to; // just past the last cell
    };
    Range unitAt(const TerminalScreen& screen, QPoint cell) const;

    Unit m_unit = Unit::character;
    QPoint m_originFrom;
    QPoint m_originTo;
    QPoint m_from;
    QPoint m_to;
};

} // namespace quon
