/*
 * Shows one page of a table's rows between a filter field and a pager, or a placeholder while no
 * table is chosen. What the user does goes to the workspace as a call. The workspace's changed
 * signal then runs refresh, which reads back what is to be shown, so the page, filter, sort and
 * error are kept there and not in the widgets. Colours take a separate path: restyle sets them at
 * construction and again on each palette change.
 */
#include "views/sql/SQLContentView.h"

#include "model/settings/Theme.h"
#include "model/sql/SQLWorkspace.h"
#include "views/sql/NoRowsBanner.h"
#include "views/sql/Placeholder.h"
#include "views/sql/ResultGrid.h"
#include "widgets/ActivityBanner.h"
#include "widgets/ElidedLabel.h"
#include "widgets/Spinner.h"
#include "widgets/SymbolButton.h"
#include "widgets/ThemedLine.h"
#include "widgets/ViewStyle.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <cmath>

namespace quon {

namespace {

// The button has no parent until makePager puts it in a row; `context` ends the connection when it
// is destroyed.
SymbolButton* pagerButton(Symbol symbol, const std::function<void()>& action, QObject* context)
{
    auto* button = new SymbolButton(symbol, QSize(16, 16), 12);
    QObject::connect(button, &SymbolButton::clicked, context, action);
    return button;
}

} // namespace

SQLContentView::SQLContentView(SQLWorkspace& workspace, QWidget* parent)
    : QWidget(parent), m_workspace(&workspace), m_pages(new QStackedLayout(this)), m_placeholder(new Placeholder),
      m_filter(new QLineEdit), m_reloadPlace(new QStackedWidget), m_reload(new SymbolButton(Symbol::arrowClockwise)),
      m_grid(new ResultGrid), m_banner(new ActivityBanner(m_grid, Qt::AlignBottom)), m_noRows(new NoRowsBanner(m_grid)),
      m_rows(new QLabel), m_error(new ElidedLabel(Qt::ElideRight)), m_short(new QLabel)
{
    // The callbacks below outlive this constructor and can run after the workspace is gone; the
    // QPointer is then null and they do nothing.
    const QPointer<SQLWorkspace> held(&workspace);
    const auto on = [held](void (SQLWorkspace::*operation)()) {
        return [held, operation] {
            if (held)
                (held.data()->*operation)();
        };
    };
    // Made before makePager and refresh run, since both use these four buttons.
    m_first = pagerButton(Symbol::backwardEnd, on(&SQLWorkspace::firstPage), this);
    m_previous = pagerButton(Symbol::chevronLeft, on(&SQLWorkspace::previousPage), this);
    m_next = pagerButton(Symbol::chevronRight, on(&SQLWorkspace::nextPage), this);
    m_last = pagerButton(Symbol::forwardEnd, on(&SQLWorkspace::lastPage), this);

    auto* table = new QWidget;
    auto* bands = new QVBoxLayout(table);
    bands->setContentsMargins(0, 0, 0, 0);
    bands->setSpacing(0);
    bands->addWidget(makeFilterBar());
    bands->addWidget(m_grid, 1);
    bands->addWidget(makePager());
    // The order matters: refresh picks the placeholder as index 0 and the table as index 1.
    m_pages->addWidget(m_placeholder);
    m_pages->addWidget(table);

    // Set before the first refresh, because the grid makes its headers clickable only if it finds
    // this callback when content arrives. It passes just the column; the direction comes back from
    // the workspace. With no canEdit set, cells stay read-only here.
    m_grid->onSort = [held](const QString& column) {
        if (held)
            held->sort(column);
    };
    m_grid->onZoom = [held](const PreviewZoom& zoom) {
        if (held)
            held->zoomGrid(zoom);
    };
    m_noRows->clearFilter = [held] {
        if (!held)
            return;
        // The same two steps as typing and then pressing Return, with an empty text.
        held->setFilter({});
        held->applyFilter();
    };
    // The signal reports only later changes, so the present state and colours are put in by hand
    // once.
    connect(&workspace, &SQLWorkspace::changed, this, &SQLContentView::refresh);
    refresh();
    restyle();
}

QWidget* SQLContentView::makeFilterBar()
{
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 6, 6, 6);
    row->setSpacing(6);
    auto* where = ViewStyle::label(QStringLiteral("WHERE"), ViewStyle::monospace(11), true);
    row->addWidget(where);

    m_filter->setPlaceholderText(QStringLiteral("id > 100 AND name LIKE 'A%'"));
    m_filter->setFont(ViewStyle::monospace(13));
    m_filter->setFixedHeight(28);
    m_filter->setFrame(false);
    row->addWidget(m_filter, 1);
    // textEdited fires for the user's typing only. With textChanged, the setText in refresh would
    // send the filter back to the workspace.
    connect(m_filter, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (m_workspace)
            m_workspace->setFilter(text);
    });
    connect(m_filter, &QLineEdit::returnPressed, this, [this] {
        if (m_workspace)
            m_workspace->applyFilter();
    });

    //: Help of the SQL content tab's reload button
    m_reload->setToolTip(tr("Read the page again"));
    connect(m_reload, &SymbolButton::clicked, this, [this] {
        if (m_workspace)
            m_workspace->loadPage(true);
    });
    auto* spinner = new Spinner(14);
    //: Help of the SQL content tab's spinner while a page is read
    spinner->setToolTip(tr("Reading…"));
    // Index 0 is the button and index 1 the spinner, as refresh expects. The fixed width keeps the
    // filter field from shifting when they swap.
    m_reloadPlace->addWidget(m_reload);
    m_reloadPlace->addWidget(spinner);
    m_reloadPlace->setFixedWidth(22);
    row->addWidget(m_reloadPlace);
    return bar;
}

QWidget* SQLContentView::makePager()
{
    auto* pager = new ThemedLine(Theme::statusBackground(), &Theme::statusBorder());
    QHBoxLayout* row = pager->row();
    row->setSpacing(8);
    m_rows->setFont(ViewStyle::font(12));
    m_error->setFont(ViewStyle::font(12));
    m_short->setFont(ViewStyle::font(12));
    //: Pager note of the SQL content tab: the driver kept fewer rows than a page to bound memory
    m_short->setText(tr("Page cut short to save memory"));
    // The casts give the list one element type, which buttons and a label would not have by
    // themselves.
    for (QWidget* item : {static_cast<QWidget*>(m_first), static_cast<QWidget*>(m_previous),
             static_cast<QWidget*>(m_rows), static_cast<QWidget*>(m_next), static_cast<QWidget*>(m_last)})
        row->addWidget(item);
    // A visible error takes the spare width and pushes the note to the right; while it is hidden,
    // the stretch at the end keeps the rest at the left.
    row->addWidget(m_error, 1);
    row->addWidget(m_short);
    row->addStretch();
    return pager;
}

void SQLContentView::refresh()
{
    if (!m_workspace)
        return;
    const SQLWorkspace& workspace = *m_workspace;
    if (!workspace.table()) {
        m_placeholder->setText(workspace.session()
                ? /*: The SQL content tab on a connection or database without a table */ tr(
                    "Put the cursor on a table to see its rows — or write SQL in the SQL tab.")
                : /*: The SQL content tab without a connection */ tr("Open a connection on the left."));
        m_pages->setCurrentIndex(0);
        // Cleared here because the early return skips the update below, and a banner from the last
        // table would stay.
        m_banner->setActivity(std::nullopt);
        return;
    }
    m_pages->setCurrentIndex(1);
    // Written only if different: setText moves the cursor to the end, which would disturb typing
    // in the middle of the text.
    if (m_filter->text() != workspace.filter())
        m_filter->setText(workspace.filter());
    const bool busy = workspace.contentActivity().has_value();
    m_reloadPlace->setCurrentIndex(busy ? 1 : 0);

    std::optional<ResultGrid::Sort> sortedBy;
    if (workspace.orderBy())
        sortedBy = ResultGrid::Sort {*workspace.orderBy(), workspace.ascending()};
    // Handed over on every refresh; the grid resets its rows only for a new revision or other
    // columns. The font size is rounded, so 12.6 becomes 13.
    m_grid->setContent({workspace.content(), workspace.contentRevision(),
        ViewStyle::monospace(int(std::lround(workspace.gridFontSize()))), sortedBy});
    m_banner->setActivity(workspace.contentActivity());
    // Names the filter the rows were read with, as the field may already hold newer text not yet
    // applied.
    if (workspace.foundNothing())
        m_noRows->setFilter(workspace.loadedFilter().value_or(QString()));
    m_noRows->setVisible(workspace.foundNothing());

    m_first->setEnabled(workspace.offset() > 0);
    m_previous->setEnabled(workspace.offset() > 0);
    m_next->setEnabled(workspace.canGoForward());
    m_last->setEnabled(workspace.canGoToLastPage());
    m_rows->setText(workspace.pageDescription());
    const QString error = workspace.contentError().value_or(QString());
    m_error->setText(error);
    // The label elides a long error, so the tooltip carries all of it.
    m_error->setToolTip(error);
    m_error->setVisible(!error.isEmpty());
    m_short->setVisible(workspace.content().truncated);
}

void SQLContentView::restyle()
{
    // Written out again: a style sheet keeps the colours it was given.
    m_filter->setStyleSheet(u"QLineEdit { color: " + palette().color(QPalette::Text).name() + u"; background: "
        + palette().color(QPalette::Base).name() + u"; border: 1px solid " + palette().color(QPalette::Mid).name()
        + u"; border-radius: 5px; padding: 0 7px; }");
    ViewStyle::setTextColour(m_error, ViewStyle::red(palette()));
    const QColor text = Theme::statusText().resolve(palette());
    ViewStyle::setTextColour(m_rows, text);
    ViewStyle::setTextColour(m_short, text);
}

void SQLContentView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        restyle();
}

QString SQLContentView::pagerText() const
{
    return m_rows->text();
}

QString SQLContentView::errorShown() const
{
    // isVisibleTo leaves out whether the view itself is on screen, so this also answers while the
    // view is hidden. On the placeholder page the table is hidden, and an error left in the label
    // is not reported.
    return m_error->isVisibleTo(this) ? m_error->text() : QString();
}

QString SQLContentView::placeholderShown() const
{
    return m_pages->currentWidget() == m_placeholder ? m_placeholder->text() : QString();
}

} // namespace quon
