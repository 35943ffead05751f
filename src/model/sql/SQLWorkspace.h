#pragma once

#include "core/sql/SQLResult.h"
#include "core/sql/TableInfo.h"
#include "model/preview/PreviewZoom.h"
#include "model/window/Activity.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

namespace QCoro {
template<typename T> class Task;
}

namespace quon {

class DatabaseSession;
class SQLStop;
class UserDefaults;

// The right-hand pane of the SQL mode: which session, database and table it
// shows, which of its tabs is in front, and the content tab's page of rows
// with its filter, sort and count. The navigator drives it; the views show
// its fields and call its operations. Main thread only.
//
// Page reads carry a generation: a page is applied only while no newer read
// or stop has come since it started. A count is kept only while the same
// table and filter are on show. A read that became unwanted is stopped on
// the server too, so it does not hold the connection the next read needs.
class SQLWorkspace final : public QObject {
    Q_OBJECT
public:
    enum class Tab { content, structure, query };
    static constexpr int pageSize = 200;

    // Reads the font sizes from `defaults`, which the zooms write back.
    explicit SQLWorkspace(UserDefaults& defaults, QObject* parent = nullptr);
    ~SQLWorkspace() override;

    const std::shared_ptr<DatabaseSession>& session() const { return m_session; }
    const std::optional<QString>& database() const { return m_database; }
    const std::optional<TableInfo>& table() const { return m_table; }
    Tab tab() const { return m_tab; }
    // Any other tab than the query tab takes the query's results off the rows.
    void setTab(Tab tab);
    // In the query tab: whether the query's results cover the table's rows.
    bool showsQueryResults() const { return m_showsQueryResults; }

    double gridFontSize() const { return m_gridFontSize; }
    double editorFontSize() const { return m_editorFontSize; }
    void zoomGrid(const PreviewZoom& zoom);
    void zoomEditor(const PreviewZoom& zoom);

    // The content tab.
    const SQLResult& content() const { return m_content; }
    // Raised whenever `content` is replaced.
    int contentRevision() const { return m_contentRevision; }
    qint64 offset() const { return m_offset; }
    const std::optional<qint64>& total() const { return m_total; }
    const std::optional<QString>& orderBy() const { return m_orderBy; }
    bool ascending() const { return m_ascending; }
    const QString& filter() const { return m_filter; }
    void setFilter(const QString& filter);
    const QString& appliedFilter() const { return m_appliedFilter; }
    // The applied filter the rows on show were read with; none before the
    // first page of the table and after a failed read.
    const std::optional<QString>& loadedFilter() const { return m_loadedFilter; }
    const std::optional<Activity>& contentActivity() const { return m_contentActivity; }
    const std::optional<QString>& contentError() const { return m_contentError; }

    // Brings the table's rows forward: the content tab, or in the query tab the
    // rows instead of the query's results.
    void showRows();
    // Shows `table` of its database through `session`; nothing without a session
    // or when the same table of the same session is on show.
    void show(const TableInfo& table, std::shared_ptr<DatabaseSession> session);
    // Shows a session and database without a table.
    void showContext(std::shared_ptr<DatabaseSession> session, std::optional<QString> database);
    // Lets go of `session` when it is the one shown.
    void forget(const std::shared_ptr<DatabaseSession>& session);

    void applyFilter();
    // The first click on a column sorts up, the next ones turn the direction.
    void sort(const QString& column);
    void firstPage();
    void previousPage();
    void nextPage();
    void lastPage();
    // Reads the page at `offset`; `counting` counts the rows beside it.
    void loadPage(bool counting);

    // "Profile › database › table", or "No connection".
    QString title() const;
    // "1–200", or "1–200 of 1,234" once counted; empty without a table.
    QString pageDescription() const;
    bool canGoForward() const;
    bool canGoToLastPage() const { return m_total && canGoForward(); }
    // A page read for the current filter found no rows on the first page.
    bool foundNothing() const;

signals:
    void changed();

private:
    struct RememberedFilter {
        QString typed;
        QString applied;
    };
    struct Read;

    void applyZoom(double& size, const PreviewZoom& zoom, double fallback, const QString& key);
    QString filterKey() const;
    void rememberFilter();
    void clearContent();
    // Gives up the page read under way (and the count with `count`), on the server too.
    void stopReads(bool count);
    QCoro::Task<void> readPage(std::shared_ptr<Read> read);
    QCoro::Task<void> readCount(std::shared_ptr<Read> read);

    UserDefaults& m_defaults;
    Tab m_tab = Tab::content;
    bool m_showsQueryResults = false;
    double m_gridFontSize;
    double m_editorFontSize;
    std::shared_ptr<DatabaseSession> m_session;
    std::optional<QString> m_database;
    std::optional<TableInfo> m_table;
    SQLResult m_content;
    int m_contentRevision = 0;
    qint64 m_offset = 0;
    std::optional<qint64> m_total;
    std::optional<QString> m_orderBy;
    bool m_ascending = true;
    QString m_filter;
    QString m_appliedFilter;
    std::optional<QString> m_loadedFilter;
    std::optional<Activity> m_contentActivity;
    std::optional<QString> m_contentError;
    QHash<QString, RememberedFilter> m_filters;
    int m_contentGeneration = 0;
    std::shared_ptr<SQLStop> m_pageStop;
    std::shared_ptr<SQLStop> m_countStop;
};

} // namespace quon
