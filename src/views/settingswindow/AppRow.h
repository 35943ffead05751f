#pragma once

#include <QWidget>

class QVBoxLayout;

namespace quon {

class BoxedList;
class ElidedLabel;
class RowControls;

// One row of an editor's ordered list of applications or commands: an icon,
// a line above a dimmed detail line (red when `missing`), and the row controls.
class AppRow final : public QWidget {
    Q_OBJECT

public:
    AppRow(const QIcon& icon, QWidget* title, QWidget* detail, RowControls* controls, QWidget* parent = nullptr);

    // A detail line: one line, cut in its middle, dimmed or red.
    static ElidedLabel* detailLine(const QString& text, bool missing);
    static void showDetail(ElidedLabel& line, const QString& text, bool missing);
    // The red of what is not there.
    static QColor missingColour();

    RowControls& controls() const { return *m_controls; }

private:
    RowControls* m_controls;
};

// A framed list whose rows go into `rows`, saying `emptyText` while it has none.
BoxedList* rowList(const QString& emptyText, QVBoxLayout*& rows);
// The rows of such a list, in order.
QList<QWidget*> rowsIn(const QVBoxLayout& rows);
// Empties a list of rows. A row may be the sender of the click that changed
// the list, so the rows go once the click is over.
void clearRows(QVBoxLayout& rows);
// Adds a row, below a divider indented past the icons unless it is the first.
void addRow(QVBoxLayout& rows, QWidget* row);

} // namespace quon
