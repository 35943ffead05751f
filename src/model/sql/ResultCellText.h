#pragma once

#include "core/sql/SQLResult.h"

#include <QList>
#include <QString>
#include <optional>

namespace quon {

// How a result grid words its cells: what a cell shows, its tooltip, the text a
// column's width is measured from and the rows copied as TSV. Every rule reads a
// bounded part of a value, so a cell of a hundred megabytes costs what one of a
// page does.
class ResultCellText {
public:
    // Units of a text value a cell shows; more end in "…".
    static constexpr qsizetype shownUnits = 500;
    // Graphemes of a sample counted for a column's width, and the most a cell
    // shows without a tooltip.
    static constexpr qsizetype sampledGraphemes = 60;
    static constexpr qsizetype tooltipUnits = 2000;
    static constexpr int sampledRows = 50;
    static constexpr double minimumWidth = 60;
    static constexpr double maximumWidth = 420;
    static constexpr double widthPadding = 16;

    // A cell's value, or none for a cell outside the rows.
    using Cell = std::optional<SQLValue>;

    // The value at `column` of a row, or none for a cell the row lacks.
    static Cell cell(const SQLRow& row, int column);
    // One line: text cut to `shownUnits` with "…", line feeds as "↵", tabs as spaces.
    static QString shown(const Cell& value);
    // The whole display text up to `tooltipUnits`, or none for NULL and short texts.
    static std::optional<QString> tooltip(const Cell& value);
    // The text an edit starts from: the full display text, empty for NULL.
    static QString editable(const Cell& value);
    // The starting width of a column in points, `zero` being the width of "0".
    static double width(const SQLColumn& column, const SQLRows& rows, int index, double zero);
    // The named columns, then the rows in the given order, tab-separated, nothing escaped.
    static QString tsv(const QList<SQLColumn>& columns, const SQLRows& rows, const QList<int>& chosen);
    // Graphemes of `text`, counted to `limit` at most.
    static qsizetype graphemes(const QString& text, qsizetype limit);
    // The first `units` of a text, a surrogate pair never split.
    static QString head(const QString& text, qsizetype units);
};

} // namespace quon
