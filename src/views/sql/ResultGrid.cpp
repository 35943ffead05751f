#include "views/sql/ResultGrid.h"

#include "model/sql/ResultCellText.h"
#include "model/sql/ResultGridModel.h"
#include "views/filelist/FileTableHeader.h"
#include "views/preview/SQLiteCellDelegate.h"
#include "views/preview/ZoomableScrollView.h"
#include "widgets/PaneBackground.h"
#include "widgets/PaneEnvironment.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <utility>

namespace quon {

namespace {

constexpr int narrowestColumn = 40;
constexpr int rowPadding = 4;

int rowHeightFor(const QFont& font)
{
    const QFontMetricsF metrics(font);
    return int(std::ceil(metrics.ascent() + metrics.descent())) + rowPadding;
}

} // namespace

ResultGrid::ResultGrid(QWidget* parent)
    : QTableView(parent), m_model(new ResultGridModel(this)), m_zoom(new ZoomableScrollView(this))
{
    m_model->canEdit = [this](int row, int column) { return canEdit && canEdit(row, column); };
    setModel(m_model);
    setItemDelegate(new SQLiteCellDelegate(this));
    // A million rows lay out as one fixed height: no header sections to measure.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    // The file lists' header: the same titles and sort arrow in both themes, in
    // the interface's font whatever the cells' font is.
    auto* header = new FileTableHeader(this);
    setHorizontalHeader(header);
    header->setFont(QApplication::font());
    header->setSectionsMovable(true);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setMinimumSectionSize(narrowestColumn);
    // The grid never sorts rows itself; turning that off hides the indicator, shown again here.
    setSortingEnabled(false);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    header->setSectionsClickable(false);
    setSelectionBehavior(SelectRows);
    setSelectionMode(ExtendedSelection);
    setEditTriggers(DoubleClicked);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setAlternatingRowColors(true);
    setHorizontalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The header toggles its indicator on a click: the click is reported and the
    // indicator goes back to the owner's sort, which a later update may change.
    connect(header, &QHeaderView::sortIndicatorChanged, this, [this](int section) {
        if (!m_settingSort)
            reportSort(section);
    });
    m_zoom->onZoom = [this](const PreviewZoom& zoom) {
        if (onZoom)
            onZoom(zoom);
    };
    m_zoom->baseMenu = [this](const QPoint& position) { return menuAt(position); };
}

int ResultGrid::startingWidth(const SQLColumn& column, const SQLRows& rows, int index, const QFont& font)
{
    const double zero = QFontMetricsF(font).horizontalAdvance(u'0');
    return int(std::lround(ResultCellText::width(column, rows, index, zero)));
}

void ResultGrid::setContent(const Content& content)
{
    m_revision = content.revision;
    if (m_editing) {
        m_held = content;
        return;
    }
    apply(content);
}

void ResultGrid::apply(const Content& content)
{
    applyBackground();
    applyFont(content.font);
    const bool newColumns = content.result.columns != m_model->columns();
    if (newColumns || content.revision != m_shownRevision) {
        m_shownRevision = content.revision;
        applyColumns(content);
    }
    horizontalHeader()->setSectionsClickable(bool(onSort));
    applySort(content.sortedBy);
}

void ResultGrid::applyFont(const QFont& font)
{
    if (m_shownFont == font)
        return;
    const double scale = m_shownFont ? font.pointSizeF() / std::max(1.0, m_shownFont->pointSizeF()) : 1;
    m_shownFont = font;
    setFont(font);
    verticalHeader()->setDefaultSectionSize(rowHeightFor(font));
    QHeaderView* header = horizontalHeader();
    for (int section = 0; section < header->count(); ++section)
        header->resizeSection(
            section, std::max(narrowestColumn, int(std::lround(header->sectionSize(section) * scale))));
    m_model->refreshAll();
}

// New rows reset the model, which resets the header: with the same columns the
// user's widths and order are put back; new columns are measured.
void ResultGrid::applyColumns(const Content& content)
{
    QHeaderView* header = horizontalHeader();
    const bool sameColumns = content.result.columns == m_model->columns();
    QList<int> widths;
    QList<int> order;
    if (sameColumns) {
        for (int section = 0; section < header->count(); ++section) {
            widths << header->sectionSize(section);
            order << header->logicalIndex(section);
        }
    }
    m_model->setResult(content.result);
    if (sameColumns) {
        for (int section = 0; section < widths.size(); ++section)
            header->resizeSection(section, widths.at(section));
        for (int visual = 0; visual < order.size(); ++visual)
            header->moveSection(header->visualIndex(order.at(visual)), visual);
        return;
    }
    const QFont font = m_shownFont.value_or(this->font());
    for (int column = 0; column < m_model->columnCount(); ++column)
        header->resizeSection(column, startingWidth(m_model->columns().at(column), m_model->rows(), column, font));
}

void ResultGrid::applySort(const std::optional<Sort>& sortedBy)
{
    m_sortedBy = sortedBy;
    // The first column of that name; none clears the indicator.
    int section = -1;
    if (sortedBy) {
        const QList<SQLColumn>& columns = m_model->columns();
        const auto named = std::find_if(
            columns.cbegin(), columns.cend(), [&](const SQLColumn& column) { return column.name == sortedBy->column; });
        section = named == columns.cend() ? -1 : int(named - columns.cbegin());
    }
    const Qt::SortOrder order = sortedBy && !sortedBy->ascending ? Qt::DescendingOrder : Qt::AscendingOrder;
    QHeaderView* header = horizontalHeader();
    if (header->sortIndicatorSection() == section && (section < 0 || header->sortIndicatorOrder() == order))
        return;
    m_settingSort = true;
    header->setSortIndicator(section, order);
    m_settingSort = false;
}

void ResultGrid::reportSort(int section)
{
    // The direction the header toggled to is not reported: the owner decides it.
    applySort(m_sortedBy);
    if (section >= 0 && section < m_model->columnCount() && onSort)
        onSort(m_model->columns().at(section).name);
}

// A user colour fills the grid in the scheme that keeps its text legible, without stripes.
void ResultGrid::applyBackground()
{
    const std::optional<QColor> colour = PaneEnvironment::paneBackground(this);
    if (m_painted == colour)
        return;
    m_painted = colour;
    PaneBackground::fill(this, colour);
    setAlternatingRowColors(!colour);
}

void ResultGrid::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    applyBackground();
}

bool ResultGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (!QTableView::edit(index, trigger, event))
        return false;
    m_editing = Editing {index.row(), index.column(), m_revision};
    return true;
}

// The text is read when the editor closes, where a commit and Escape part.
void ResultGrid::commitData(QWidget*) { }

void ResultGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    const auto* field = qobject_cast<QLineEdit*>(editor);
    if (!m_editing || !field) {
        QTableView::closeEditor(editor, hint);
        return;
    }
    const Editing ended = *std::exchange(m_editing, std::nullopt);
    const QString text = field->text();
    const bool committed = hint != QAbstractItemDelegate::RevertModelCache;
    // Tab ends the edit like Return: editing moves on only by a double-click.
    const bool moves = hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
    QTableView::closeEditor(editor, moves ? QAbstractItemDelegate::SubmitModelCache : hint);
    endEdit(ended, text, committed);
}

void ResultGrid::endEdit(const Editing& edit, const QString& text, bool committed)
{
    const bool stale = m_revision != edit.revision;
    const bool changed = !stale && committed && text != ResultCellText::editable(m_model->value(edit.row, edit.column));
    if (!stale && !changed)
        m_model->refreshRow(edit.row);
    if (m_held)
        apply(*std::exchange(m_held, std::nullopt));
    if (stale) {
        if (onStale)
            onStale(committed);
    } else if (changed && onEdit) {
        // Nothing is redrawn: the owner writes the change and hands back the rows re-read.
        onEdit(edit.row, edit.column, text);
    }
}

QList<int> ResultGrid::selectedRowList() const
{
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

QMenu* ResultGrid::menuAt(const QPoint& position)
{
    const int menuRevision = m_revision;
    const int row = rowAt(position.y());
    if (row < 0 || m_editing)
        return nullptr;
    // The logical index is the model column, wherever the user dragged it.
    const int column = columnAt(position.x());
    if (!selectionModel()->isRowSelected(row, {})) {
        selectionModel()->setCurrentIndex(
            m_model->index(row, std::max(column, 0)), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    const QList<int> rows = selectedRowList();
    auto* menu = new QMenu(this);
    if (rowMenu) {
        const QList<MenuEntry> extras = rowMenu(rows);
        for (const MenuEntry& extra : extras)
            menu->addAction(extra.title, this, extra.action)->setObjectName(QStringLiteral("extra"));
        if (!extras.isEmpty())
            menu->addSeparator();
    }
    if (column >= 0) {
        //: Context menu of a SQL result cell: puts the cell's value on the clipboard.
        menu->addAction(tr("Copy Value"), this, [this, row, column] { copyValue(row, column); })
            ->setObjectName(QStringLiteral("copyValue"));
    }
    //: Context menu of SQL result rows: the column names and the selected rows as tab-separated text.
    menu->addAction(tr("Copy Rows as TSV"), this, [this] { copyRows(); })->setObjectName(QStringLiteral("copyRows"));
    if (column >= 0 && canEdit && canEdit(row, column)) {
        menu->addSeparator();
        //: Context menu of an editable SQL result cell: stores NULL in it on the server.
        menu->addAction(tr("Set NULL"), this, [this, row, column, menuRevision] { setNull(row, column, menuRevision); })
            ->setObjectName(QStringLiteral("setNull"));
        if (onDelete) {
            //: Context menu of one selected SQL result row: deletes it on the server, after a question.
            QString title = tr("Delete Row…");
            if (rows.size() > 1)
                //: Context menu of selected SQL result rows; %n is the number of rows.
                title = tr("Delete %n Rows…", nullptr, int(rows.size()));
            menu->addAction(title, this, [this] { confirmDelete(); })->setObjectName(QStringLiteral("deleteRows"));
        }
    }
    return menu;
}

void ResultGrid::copyValue(int row, int column) const
{
    if (const std::optional<SQLValue> value = m_model->value(row, column))
        QApplication::clipboard()->setText(ResultCellText::editable(value));
}

void ResultGrid::copyRows() const
{
    QApplication::clipboard()->setText(ResultCellText::tsv(m_model->columns(), m_model->rows(), selectedRowList()));
}

void ResultGrid::setNull(int row, int column, int menuRevision)
{
    if (m_revision != menuRevision) {
        if (onStale)
            onStale(true);
    } else if (onEdit) {
        onEdit(row, column, std::nullopt);
    }
}

// Asked over the window, Cancel the default: a delete runs on the server with no undo.
void ResultGrid::confirmDelete()
{
    const QList<int> rows = selectedRowList();
    if (rows.isEmpty() || !isVisible())
        return;
    const int revision = m_revision;
    const int count = int(rows.size());
    auto* question = new QMessageBox(window());
    question->setIcon(QMessageBox::Warning);
    question->setObjectName(QStringLiteral("deleteRowsQuestion"));
    //: Question before deleting one SQL result row on the server.
    question->setText(tr("Delete this row?"));
    if (count > 1)
        //: Question before deleting SQL result rows on the server; %n is the number of rows.
        question->setText(tr("Delete %n rows?", nullptr, count));
    //: Detail of the question before deleting SQL result rows.
    question->setInformativeText(tr("DELETE on the server, by primary key. There is no undo."));
    //: Button that deletes SQL result rows on the server.
    QPushButton* remove = question->addButton(tr("Delete"), QMessageBox::DestructiveRole);
    // The first button takes the focus, and an auto-default one Return with it: Delete is a deliberate choice.
    remove->setAutoDefault(false);
    QPushButton* cancel = question->addButton(QMessageBox::Cancel);
    question->setDefaultButton(cancel);
    question->setEscapeButton(cancel);
    question->setWindowModality(Qt::WindowModal);
    question->setAttribute(Qt::WA_DeleteOnClose);
    connect(question, &QMessageBox::finished, this, [this, question, remove, rows, revision] {
        if (question->clickedButton() != remove)
            return;
        if (m_revision != revision) {
            if (onStale)
                onStale(true);
        } else if (onDelete) {
            onDelete(rows);
        }
    });
    question->open();
}

} // namespace quon
