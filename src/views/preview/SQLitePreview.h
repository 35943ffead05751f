#pragma once

#include "core/sql/SQLiteBrowser.h"
#include "model/preview/SQLiteRowsModel.h"

#include <QSplitter>
#include <QThreadPool>
#include <atomic>
#include <memory>
#include <optional>

class QLabel;
class QMenu;
class QTableView;

namespace quon {

class SQLiteTablesModel;
struct FirstLook;
struct Opened;
template<typename T> struct Outcome;

// An SQLite file in the preview pane: its tables and views with their row counts
// beside a grid of the selected one's rows, sorted by the database on a header
// click and, in edit mode, written back one cell at a time. Every statement runs
// off the main thread under a time limit, so no file can hang the window.
class SQLitePreview final : public QSplitter {
    Q_OBJECT

public:
    explicit SQLitePreview(QWidget* parent = nullptr);
    ~SQLitePreview() override;

    // Opens the file, writable exactly while `editing`. The same path and mode
    // again change nothing; edit mode switched on the same file keeps the table
    // and its sort.
    void showFile(const QString& path, bool editing);

    QTableView* tablesView() const { return m_tablesView; }
    QTableView* grid() const { return m_grid; }
    // Why the grid shows no rows, when a read failed.
    QString failure() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    using Table = SQLiteBrowser::Table;

    // Runs `job` on the file's own worker thread and hands its outcome to
    // `handler` while the same file and mode are shown.
    template<typename Job, typename Handler> void onWorker(Job job, Handler handler);
    void close();
    void opened(const Opened& opened);
    void countAll();
    void fitCounts();
    // Shows the table and reads its first look.
    void select(const std::optional<Table>& table);
    // Makes `table` the current one, its grid empty until its first look is in.
    void setCurrent(const std::optional<Table>& table);
    void showLook(const Outcome<FirstLook>& look);
    void countSelected();
    void readPage(int page, quint64 epoch);
    // Shows the rows of `count` pages from `first` on, read in one statement.
    void showPages(int first, int count, quint64 epoch, const Outcome<QList<SQLiteBrowser::Row>>& read);
    void write(int row, int column, const std::optional<QString>& value);
    void copyValue(int row, int column);
    void showFailure(const QString& text);
    QMenu* gridMenu(const QPoint& position);
    void paint();
    // Whether a count for the table selected as `selection` is still wanted.
    bool stillSelected(quint64 selection) const { return selection == m_selection; }

    QTableView* m_tablesView;
    QTableView* m_grid;
    QLabel* m_failure;
    SQLiteTablesModel* m_tables;
    SQLiteRowsModel* m_rows;
    std::shared_ptr<SQLiteBrowser> m_browser; // used on the worker only
    std::optional<QString> m_shownPath;
    bool m_shownEditing = false;
    std::optional<Table> m_current;
    bool m_counted = false; // the grid's row count is the table's
    bool m_counting = false; // the count of all tables has started
    // Advances with each file or mode shown; statements of an older one stop.
    std::shared_ptr<std::atomic<quint64>> m_generation;
    quint64 m_selection = 0; // advances with each table selected
    bool m_placed = false; // the divider has its first place
    std::optional<std::optional<QColor>> m_painted;
    QThreadPool m_worker; // one thread: the statements of the shown file, in order
};

} // namespace quon
