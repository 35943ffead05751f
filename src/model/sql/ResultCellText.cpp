#include "model/sql/ResultCellText.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace quon {

namespace {

constexpr QChar ellipsis(0x2026);
constexpr QChar returnSymbol(0x21B5);
constexpr qsizetype unitsPerGrapheme = 16;
// Graphemes of a column name counted: past them every font's width is capped.
constexpr qsizetype countedName = 1000;

// A display text as one line: line feeds marked, tabs as spaces.
QString oneLine(QString text)
{
    text.replace(u'\n', returnSymbol);
    text.replace(u'\t', u' ');
    return text;
}

} // namespace

ResultCellText::Cell ResultCellText::cell(const SQLRow& row, int column)
{
    return column >= 0 && column < row.size() ? Cell(row.at(column)) : std::nullopt;
}

QString ResultCellText::head(const QString& text, qsizetype units)
{
    if (text.size() <= units)
        return text;
    const qsizetype cut = units > 0 && text.at(units - 1).isHighSurrogate() ? units - 1 : units;
    return text.first(cut);
}

qsizetype ResultCellText::graphemes(const QString& text, qsizetype limit)
{
    // A boundary finder reads its whole text up front: it gets the limit's worth
    // at sixteen units a grapheme, and a longer text counts as reaching the limit.
    const QString counted = head(text, limit * unitsPerGrapheme);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, counted);
    qsizetype count = 0;
    while (count < limit && finder.toNextBoundary() > 0)
        ++count;
    return counted.size() < text.size() ? limit : count;
}

QString ResultCellText::shown(const Cell& value)
{
    if (!value || value->isNull())
        return QStringLiteral("NULL");
    if (value->kind() != SQLValue::Kind::text)
        return value->display();
    const QString& text = std::get<QString>(value->payload());
    if (text.size() <= shownUnits)
        return oneLine(text);
    return oneLine(head(text, shownUnits)) + ellipsis;
}

std::optional<QString> ResultCellText::tooltip(const Cell& value)
{
    if (!value || value->isNull())
        return std::nullopt;
    const QString display
        = value->kind() == SQLValue::Kind::text ? std::get<QString>(value->payload()) : value->display();
    if (display.size() <= sampledGraphemes || graphemes(display, sampledGraphemes + 1) <= sampledGraphemes)
        return std::nullopt;
    return head(display, tooltipUnits);
}

QString ResultCellText::editable(const Cell& value)
{
    return !value || value->isNull() ? QString() : value->display();
}

double ResultCellText::width(const SQLColumn& column, const SQLRows& rows, int index, double zero)
{
    // The name counts whole (to a length past the cap); a sample counts to its 60th grapheme.
    qsizetype longest = graphemes(column.name, countedName);
    const qsizetype sampled = std::min<qsizetype>(rows.size(), sampledRows);
    for (qsizetype row = 0; row < sampled; ++row)
        longest = std::max(longest, graphemes(shown(cell(rows.at(row), index)), sampledGraphemes));
    return std::clamp(double(longest) * zero + widthPadding, minimumWidth, maximumWidth);
}

QString ResultCellText::tsv(const QList<SQLColumn>& columns, const SQLRows& rows, const QList<int>& chosen)
{
    QStringList names;
    names.reserve(columns.size());
    for (const SQLColumn& column : columns)
        names << column.name;
    QStringList lines {names.join(u'\t')};
    for (const int row : chosen) {
        if (row < 0 || row >= rows.size())
            continue;
        QStringList fields;
        for (const SQLValue& value : rows.at(row))
            fields << editable(value);
        lines << fields.join(u'\t');
    }
    return lines.join(u'\n');
}

} // namespace quon
