/*
 * Lays out the right-hand pane of SQL mode, a header above the stacked tab views, and mirrors the
 * workspace in it. Choosing a segment writes the tab to the workspace; the workspace's changed
 * signal leads to refresh, which reads the tab and title back into the header. The workspace is
 * held by a QPointer, so both directions do nothing once it is gone.
 */
#include "views/sql/SQLWorkspaceView.h"

#include "model/settings/Theme.h"
#include "model/sql/QueryHistory.h"
#include "model/sql/SQLWorkspace.h"
#include "views/sql/QueryHistoryButton.h"
#include "views/sql/SQLContentView.h"
#include "widgets/BarStrip.h"
#include "widgets/ElidedLabel.h"
#include "widgets/SegmentSwitch.h"
#include "widgets/ViewStyle.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace quon {

namespace {

// The header's own colours follow the palette in force.
class WorkspaceHeader final : public BarStrip {
public:
    WorkspaceHeader(ElidedLabel* title) : BarStrip(51, 8, 10), m_title(title) { setLineAtBottom(); }

protected:
    void restyle() override { colour(m_title); }

private:
    ElidedLabel* m_title;
};

// The structure and SQL segments join when their views exist.
QList<SegmentSwitch::Segment> segments()
{
    // The tab travels as an int inside a QVariant. The chosen handler and refresh use the same
    // form, so a new segment has to follow it to be matched.
    return {
        {QVariant::fromValue(int(SQLWorkspace::Tab::content)),
            //: SQL workspace tab: the table's rows
            SQLWorkspaceView::tr("Content"), Symbol::tableCells,
            //: Help of the SQL workspace's Content tab
            SQLWorkspaceView::tr("The table's rows, a page at a time")},
    };
}

} // namespace

SQLWorkspaceView::SQLWorkspaceView(SQLWorkspace& workspace, QWidget* parent)
    : QWidget(parent), m_workspace(&workspace), m_switch(new SegmentSwitch(segments())),
      m_title(new ElidedLabel(Qt::ElideLeft)), m_tabs(new QStackedWidget), m_content(new SQLContentView(workspace))
{
    auto* column = new QVBoxLayout(this);
    // The one-pixel margin keeps the children off the border that paintEvent draws.
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    column->addWidget(makeHeader());
    m_tabs->addWidget(m_content);
    column->addWidget(m_tabs, 1);

    connect(m_switch, &SegmentSwitch::chosen, this, [this](const QVariant& value) {
        if (m_workspace)
            m_workspace->setTab(SQLWorkspace::Tab(value.toInt()));
    });
    connect(&workspace, &SQLWorkspace::changed, this, &SQLWorkspaceView::refresh);
    refresh();
}

BarStrip* SQLWorkspaceView::makeHeader()
{
    // Uses m_switch and m_title, which the constructor's initialiser list has already made.
    auto* header = new WorkspaceHeader(m_title);
    m_title->setFont(ViewStyle::font(12));
    header->row()->addWidget(m_switch);
    header->row()->addWidget(m_title, 1);
    header->row()->addWidget(new QueryHistoryButton(QueryHistory::shared()));
    return header;
}

void SQLWorkspaceView::refresh()
{
    if (!m_workspace)
        return;
    m_switch->setSelection(QVariant::fromValue(int(m_workspace->tab())));
    m_title->setText(m_workspace->title());
    // Only the content tab has a view yet.
    m_tabs->setCurrentWidget(m_content);
}

void SQLWorkspaceView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Theme::listBorder().resolve(palette()));
    // Shrunk by one because a one-pixel pen draws its right and bottom lines just outside the
    // given size.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace quon
