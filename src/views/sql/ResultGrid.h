#pragma once

#include "core/sql/SQLResult.h"
#include "model/preview/PreviewZoom.h"

#include <QColor>
#include <QFont>
#include <QTableView>
#include <functional>
#include <optional>

class QMenu;

namespace quon {

class ResultGridModel;
class ZoomableScrollView;

// One set of SQL rows as a spreadsheet: the content tab's page, the structure
// tab's columns and each result of a query. The grid owns no data: its owner hands
// it the result, a revision and the font on every update, and hears the user
// through the callbacks it sets. Without `onSort` the headers don't sort; without
// `canEdit` no cell edits and the menu has no Set NULL or delete; without
// `onDelete` no delete. An edit, Set NULL or delete whose rows were re-read
// meanwhile (a new revision) reports `onStale` instead.
class ResultGrid final : public QTableView {
    Q_OBJECT

public:
    struct Sort {
        QString column;
        bool ascending = true;
        bool operator==(const Sort&) const = default;
    };
    struct Content {
        SQLResult result;
        int revision = 0; // changes whenever the rows are replaced
        QFont font;
        std::optional<Sort> sortedBy;
    };
    struct MenuEntry {
        QString title;
        std::function<void()> action;
    };

    explicit ResultGrid(QWidget* parent = nullptr);
    using QTableView::edit;

    std::function<void(const QString& column)> onSort;
    std::function<bool(int row, int column)> canEdit;
    // The new text of a cell, or none for NULL.
    std::function<void(int row, int column, const std::optional<QString>& text)> onEdit;
    // The rows to delete, after the user confirmed.
    std::function<void(const QList<int>& rows)> onDelete;
    // `committed`: the user's action was a commit, not an edit ended with Escape.
    std::function<void(bool committed)> onStale;
    std::function<void(const PreviewZoom&)> onZoom;
    // Entries put first in the context menu of the selected rows.
    std::function<QList<MenuEntry>(const QList<int>& rows)> rowMenu;

    // While a cell is being edited the update waits, and applies when editing ends.
    void setContent(const Content& content);
    // A column's starting width in the font, from its name and first rows.
    static int startingWidth(const SQLColumn& column, const SQLRows& rows, int index, const QFont& font);
    // The context menu at a viewport point, the pane's colour item not yet added; none beside the rows.
    QMenu* menuAt(const QPoint& position);
    bool isEditingCell() const { return m_editing.has_value(); }
    const ResultGridModel& gridModel() const { return *m_model; }

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Editing {
        int row = 0;
        int column = 0;
        int revision = 0;
    };

    void apply(const Content& content);
    void applyFont(const QFont& font);
    void applyColumns(const Content& content);
    void applySort(const std::optional<Sort>& sortedBy);
    void applyBackground();
    void reportSort(int section);
    void endEdit(const Editing& edit, const QString& text, bool committed);
    QList<int> selectedRowList() const;
    void copyValue(int row, int column) const;
    void copyRows() const;
    void setNull(int row, int column, int menuRevision);
    void confirmDelete();

    ResultGridModel* m_model;
    ZoomableScrollView* m_zoom;
    int m_revision = 0; // the owner's latest
    int m_shownRevision = -1;
    std::optional<QFont> m_shownFont;
    std::optional<Sort> m_sortedBy;
    bool m_settingSort = false;
    std::optional<Editing> m_editing;
    std::optional<Content> m_held; // came while a cell was being edited
    std::optional<std::optional<QColor>> m_painted;
};

} // namespace quon
