/*
 * Keeps what the SQL pane shows and moves it between tables, bare contexts and pages. A switch
 * runs in a fixed order: remember the old table's filter, stop its reads, replace session and
 * table, clear the rows, then read or announce the change. Paging and sorting only set the offset
 * or order and read again without a count; a new table or an applied filter changes the number of
 * rows, so these count too.
 */
#include "model/sql/SQLWorkspace.h"

#include "core/sql/DatabaseSession.h"
#include "model/settings/UserDefaults.h"
#include "model/sql/SQLFontSize.h"

#include <QLocale>
#include <QUuid>

namespace quon {

namespace {

const QString gridFontKey = QStringLiteral("sql.gridFontSize");
const QString editorFontKey = QStringLiteral("sql.editorFontSize");

} // namespace

SQLWorkspace::SQLWorkspace(UserDefaults& defaults, QObject* parent)
    : QObject(parent), m_defaults(defaults),
      m_gridFontSize(SQLFontSize::stored(defaults, gridFontKey, SQLFontSize::gridDefault)),
      m_editorFontSize(SQLFontSize::stored(defaults, editorFontKey, SQLFontSize::editorDefault))
{
}

SQLWorkspace::~SQLWorkspace()
{
    // The tab closes: nothing of its reads is wanted any more.
    stopReads(true);
}

void SQLWorkspace::setTab(Tab tab)
{
    m_tab = tab;
    if (tab != Tab::query)
        m_showsQueryResults = false;
    emit changed();
}

void SQLWorkspace::zoomGrid(const PreviewZoom& zoom)
{
    applyZoom(m_gridFontSize, zoom, SQLFontSize::gridDefault, gridFontKey);
}

void SQLWorkspace::zoomEditor(const PreviewZoom& zoom)
{
    applyZoom(m_editorFontSize, zoom, SQLFontSize::editorDefault, editorFontKey);
}

// Written back only when the size changes.
void SQLWorkspace::applyZoom(double& size, const PreviewZoom& zoom, double fallback, const QString& key)
{
    const double zoomed = SQLFontSize::zoomed(size, zoom, fallback);
    if (zoomed == size)
        return;
    size = zoomed;
    m_defaults.set(key, zoomed);
    emit changed();
}

void SQLWorkspace::setFilter(const QString& filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    emit changed();
}

void SQLWorkspace::showRows()
{
    if (m_tab == Tab::query)
        m_showsQueryResults = false;
    else
        m_tab = Tab::content;
    emit changed();
}

// The table's key in the filter memory: profile, database, schema and name
// joined by U+001F.
QString SQLWorkspace::filterKey() const
{
    // Needs both a session and a table. A missing schema still leaves its separator, so the parts
    // cannot shift into one another.
    const QChar unit(0x1F);
    return m_session->profile().id.toString(QUuid::WithoutBraces).toUpper() + unit + m_table->ref.database + unit
        + m_table->ref.schema.value_or(QString()) + unit + m_table->ref.name;
}

void SQLWorkspace::rememberFilter()
{
    // Call this before m_session or m_table changes, or the filter lands under the next table's
    // key.
    if (!m_table || !m_session)
        return;
    // An entry with both texts empty is removed rather than stored; a lookup without an entry
    // gives the same empty texts.
    if (m_filter.isEmpty() && m_appliedFilter.isEmpty())
        m_filters.remove(filterKey());
    else
        m_filters.insert(filterKey(), {m_filter, m_appliedFilter});
}

void SQLWorkspace::clearContent()
{
    // Does not emit changed(); that is left to the caller. Without a loaded filter, foundNothing()
    // stays false until a page has been read.
    m_content = {};
    m_loadedFilter.reset();
    ++m_contentRevision;
}

void SQLWorkspace::show(const TableInfo& table, std::shared_ptr<DatabaseSession> session)
{
    if (!session || (m_table == table && m_session == session))
        return;
    // Works on the old session and table, so it has to come before they are replaced.
    rememberFilter();
    stopReads(true);
    m_showsQueryResults = false;
    m_session = std::move(session);
    m_database = table.ref.database;
    m_table = table;
    // The key is built from the members just set, so this finds the new table's filter, both the
    // typed and the applied text.
    const RememberedFilter remembered = m_filters.value(filterKey());
    m_offset = 0;
    m_orderBy.reset();
    m_ascending = true;
    m_filter = remembered.typed;
    m_appliedFilter = remembered.applied;
    // At once, not when the first page comes: after a stop or a slow read the
    // old table's rows would sit under the new table's name.
    clearContent();
    loadPage(true);
}

void SQLWorkspace::showContext(std::shared_ptr<DatabaseSession> session, std::optional<QString> database)
{
    // The same session and database still count as a change while a table is on show, since the
    // table has to go.
    if (session == m_session && database == m_database && !m_table)
        return;
    rememberFilter();
    stopReads(true);
    m_session = std::move(session);
    m_database = std::move(database);
    m_table.reset();
    clearContent();
    // The total, error and activity belong to the table that went. Offset, order and filter keep
    // their values until show() sets them.
    m_total.reset();
    m_contentError.reset();
    m_contentActivity.reset();
    // Without a session only the query tab keeps its place; the structure tab gives way to the
    // content tab.
    if (!m_session && m_tab != Tab::query)
        m_tab = Tab::content;
    emit changed();
}

void SQLWorkspace::forget(const std::shared_ptr<DatabaseSession>& session)
{
    // The null check matters: with no session on show, a null argument would otherwise match.
    if (session && m_session == session)
        showContext(nullptr, std::nullopt);
}

void SQLWorkspace::applyFilter()
{
    m_appliedFilter = m_filter;
    m_offset = 0;
    loadPage(true);
}

void SQLWorkspace::sort(const QString& column)
{
    // With no order set yet, any column differs. Clicking "name" twice sorts up, then down; "size"
    // after that starts up again.
    if (m_orderBy != column) {
        m_orderBy = column;
        m_ascending = true;
    } else {
        m_ascending = !m_ascending;
    }
    m_offset = 0;
    loadPage(false);
}

void SQLWorkspace::firstPage()
{
    if (m_offset <= 0)
        return;
    m_offset = 0;
    loadPage(false);
}

void SQLWorkspace::previousPage()
{
    if (m_offset <= 0)
        return;
    // Offsets need not be multiples of 200, since a page cut short moves on by its own row count.
    // From 150 this gives 0, not -50.
    m_offset = std::max<qint64>(0, m_offset - pageSize);
    loadPage(false);
}

void SQLWorkspace::nextPage()
{
    if (!canGoForward())
        return;
    // A page the driver cut short goes on after its last row, so no row is skipped.
    m_offset += m_content.truncated ? m_content.rows.size() : pageSize;
    loadPage(false);
}

void SQLWorkspace::lastPage()
{
    if (!canGoToLastPage())
        return;
    // The start of the page that holds the last row: a total of 401 gives 400, while 400 gives
    // 200, because one is subtracted first. canGoToLastPage() has made sure of the total.
    m_offset = std::max<qint64>(0, (*m_total - 1) / pageSize * pageSize);
    loadPage(false);
}

QString SQLWorkspace::title() const
{
    if (!m_session)
        //: Title of the SQL workspace while the navigator stands on no connection
        return tr("No connection");
    const QString separator = QStringLiteral(" \u203A ");
    QString title = m_session->profile().name;
    // For SQLite the database name is left out, and the table follows the profile directly.
    if (m_database && m_session->profile().driver != DatabaseDriver::sqlite)
        title += separator + *m_database;
    if (m_table)
        title += separator + m_session->dialect().displayName(m_table->ref);
    return title;
}

QString SQLWorkspace::pageDescription() const
{
    if (!m_table)
        return {};
    const QLocale locale;
    const qint64 rows = m_content.rows.size();
    // Counted from 1 for the reader: offset 200 with 34 rows reads 201–234. An empty first page
    // reads 0–0.
    const QString first = locale.toString(rows == 0 ? 0 : m_offset + 1);
    const QString last = locale.toString(m_offset + rows);
    if (!m_total)
        return first + u'\u2013' + last;
    //: SQL content pager: the rows on show out of the table's count
    return tr("%1\u2013%2 of %3").arg(first, last, locale.toString(*m_total));
}

bool SQLWorkspace::canGoForward() const
{
    // With a total the answer is exact: 200 + 34 rows of 234 is the end. Without one, a full page
    // suggests that more may follow.
    const qint64 rows = m_content.rows.size();
    if (m_total)
        return m_offset + rows < *m_total;
    // A truncated page needs at least one row, because nextPage() would otherwise add 0 and read
    // the same page again.
    return rows == pageSize || (m_content.truncated && rows > 0);
}

bool SQLWorkspace::foundNothing() const
{
    // Only offset 0 counts, as an empty later page does not mean that the filter matches nothing.
    return m_loadedFilter && m_content.rows.isEmpty() && !m_contentActivity && !m_contentError && m_offset == 0;
}

} // namespace quon
