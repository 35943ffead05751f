/*
 * Turns mouse positions into a selected range of cells and reads its text from a TerminalScreen.
 * begin fixes the first unit as the origin, extend stretches the range from that origin to the
 * unit under the pointer, and contains and text read the result. Ranges are half-open in reading
 * order, so equal ends mean that nothing is selected.
 */
#include "model/terminal/TerminalSelection.h"

#include "model/terminal/TerminalScreen.h"

#include <QStringList>
#include <algorithm>

namespace quon {

namespace {

// Reading order, row first: (79, 3) comes before (0, 4), and scrollback rows, being negative, come
// before the screen.
bool before(QPoint a, QPoint b)
{
    return a.y() < b.y() || (a.y() == b.y() && a.x() < b.x());
}

enum class Kind { blank, word, other };

// Paths, addresses and options count as one word, so a double click takes a whole one.
Kind kindOf(const QString& text)
{
    if (text.isEmpty() || text == u" ")
        return Kind::blank;
    // Looks at the first UTF-16 unit alone, so a character stored as a surrogate pair, such as an
    // emoji, counts as `other`.
    const QChar first = text.front();
    if (first.isLetterOrNumber() || first.isMark() || QStringView(u"_-./~:@+%#?=&").contains(first))
        return Kind::word;
    return Kind::other;
}

// The right half of a wide character goes with its left half.
Kind kindAt(const TerminalScreen& screen, int row, int column)
{
    const TerminalScreen::Cell cell = screen.cell(row, column);
    if (cell.text.isEmpty() && column > 0) {
        const TerminalScreen::Cell left = screen.cell(row, column - 1);
        if (left.width == 2)
            return kindOf(left.text);
    }
    return kindOf(cell.text);
}

} // namespace

TerminalSelection::Range TerminalSelection::unitAt(const TerminalScreen& screen, QPoint cell) const
{
    const int columns = screen.columns();
    switch (m_unit) {
    case Unit::character:
        // An empty range: a press without a drag selects nothing, and a drag to the right stops
        // just before the pointer's cell.
        return {cell, cell};
    case Unit::line:
        return {QPoint(0, cell.y()), QPoint(columns, cell.y())};
    case Unit::word:
        break;
    }
    if (cell.x() >= columns)
        return {cell, cell};
    const int row = cell.y();
    const Kind kind = kindAt(screen, row, cell.x());
    if (kind == Kind::other)
        return {cell, QPoint(cell.x() + 1, row)};
    int first = cell.x();
    // Grows both ways over cells of the same kind, blanks included, within one row. In "ls -la" a
    // double click on column 4 gives 3 to 6.
    while (first > 0 && kindAt(screen, row, first - 1) == kind)
        --first;
    int last = cell.x() + 1;
    while (last < columns && kindAt(screen, row, last) == kind)
        ++last;
    return {QPoint(first, row), QPoint(last, row)};
}

void TerminalSelection::begin(const TerminalScreen& screen, QPoint cell, Unit unit)
{
    m_unit = unit;
    const Range origin = unitAt(screen, cell);
    m_originFrom = m_from = origin.from;
    m_originTo = m_to = origin.to;
}

// Works from the origin and not from the last range, so the selection shrinks again when the
// pointer returns. With the origin word at 3 to 6, reaching a word at 0 to 2 gives 0 to 6, and one
// at 8 to 10 gives 3 to 10.
void TerminalSelection::extend(const TerminalScreen& screen, QPoint cell)
{
    const Range reached = unitAt(screen, cell);
    if (before(reached.from, m_originFrom)) {
        m_from = reached.from;
        m_to = m_originTo;
    } else {
        m_from = m_originFrom;
        m_to = before(m_originTo, reached.to) ? reached.to : m_originTo;
    }
}

bool TerminalSelection::contains(int row, int column) const
{
    const QPoint cell(column, row);
    return !isEmpty() && !before(cell, m_from) && before(cell, m_to);
}

QString TerminalSelection::text(const TerminalScreen& screen) const
{
    if (isEmpty())
        return {};
    QStringList lines;
    for (int row = m_from.y(); row <= m_to.y(); ++row) {
        QString line;
        for (int column = 0; column < screen.columns();) {
            const TerminalScreen::Cell cell = screen.cell(row, column);
            if (contains(row, column))
                line += cell.text.isEmpty() ? QStringLiteral(" ") : cell.text;
            column += cell.width; // the right half of a wide character adds nothing
        }
        while (line.endsWith(u' '))
            line.chop(1);
        lines.append(line);
    }
    // A selection ending at the start of a row takes nothing of it.
    if (m_to.x() == 0 && m_to.y() > m_from.y())
        lines.removeLast();
    return lines.join(u'\n');
}

} // namespace quon
