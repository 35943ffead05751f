#include "views/sql/QueryHistoryPopup.h"

#include "model/sql/QueryHistory.h"
#include "model/sql/QueryHistoryList.h"
#include "views/sql/QueryHistoryDelegate.h"
#include "widgets/ViewStyle.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace quon {

namespace {

constexpr int inset = 10;
constexpr int headerGap = 8;
constexpr int searchWidth = 180;

QFont smallControls()
{
    return ViewStyle::font(12);
}

} // namespace

QueryHistoryPopup::QueryHistoryPopup(QueryHistory& history, QWidget* parent)
    : QFrame(parent, Qt::Popup), m_list(new QueryHistoryList(history, this)), m_search(new QLineEdit),
      //: Checkbox of the query history that also lists the navigator's reads of the schema.
      m_catalog(new QCheckBox(tr("Catalog"))), m_body(new QStackedWidget), m_view(new QListView), m_empty(new QLabel),
      m_count(new QLabel),
      //: Button of the query history that forgets every entry.
      m_clear(new QPushButton(tr("Clear"))),
      //: Button of the query history that copies the listed statements as one script.
      m_copyAll(new QPushButton(tr("Copy All")))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setForegroundRole(QPalette::Mid);
    setFixedSize(fixedSize);

    //: Title of the popup that lists every statement sent to a database.
    auto* title = new QLabel(tr("Query History"));
    title->setFont(ViewStyle::font(15, QFont::DemiBold));
    //: Placeholder of the query history's search field.
    m_search->setPlaceholderText(tr("Search"));
    m_search->setClearButtonEnabled(true);
    m_search->setFixedWidth(searchWidth);
    //: Tooltip of the query history's Catalog checkbox.
    m_catalog->setToolTip(tr("Also list what the navigator reads: databases, tables, columns"));
    auto* header = new QHBoxLayout;
    header->setContentsMargins(inset, inset, inset, inset);
    header->setSpacing(headerGap);
    header->addWidget(title);
    header->addStretch();
    header->addWidget(m_search);
    header->addWidget(m_catalog);

    m_view->setModel(m_list);
    m_view->setItemDelegate(new QueryHistoryDelegate(m_view));
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setMouseTracking(true);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    m_empty->setAlignment(Qt::AlignCenter);
    ViewStyle::makeSecondary(m_empty);
    m_body->addWidget(m_view);
    m_body->addWidget(m_empty);

    ViewStyle::makeSecondary(m_count);
    m_count->setFont(smallControls());
    m_clear->setFont(smallControls());
    m_copyAll->setFont(smallControls());
    //: Tooltip of the query history's Copy All button.
    m_copyAll->setToolTip(tr("The listed queries, oldest first, each ending in ;"));
    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(inset, inset, inset, inset);
    footer->addWidget(m_count);
    footer->addStretch();
    footer->addWidget(m_clear);
    footer->addWidget(m_copyAll);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    column->addLayout(header);
    column->addWidget(ViewStyle::divider());
    column->addWidget(m_body, 1);
    column->addWidget(ViewStyle::divider());
    column->addLayout(footer);

    connect(m_search, &QLineEdit::textChanged, m_list, &QueryHistoryList::setSearch);
    connect(m_catalog, &QCheckBox::toggled, m_list, &QueryHistoryList::setShowsCatalog);
    connect(m_clear, &QPushButton::clicked, m_list, &QueryHistoryList::clearHistory);
    connect(m_copyAll, &QPushButton::clicked, m_list, &QueryHistoryList::copyAll);
    connect(m_view, &QWidget::customContextMenuRequested, this, &QueryHistoryPopup::showMenu);
    connect(m_list, &QueryHistoryList::stateChanged, this, &QueryHistoryPopup::showState);
    connect(m_list, &QAbstractItemModel::rowsInserted, this, &QueryHistoryPopup::showState);
    connect(m_list, &QAbstractItemModel::rowsRemoved, this, &QueryHistoryPopup::showState);
    connect(m_list, &QAbstractItemModel::modelReset, this, &QueryHistoryPopup::showState);
    showState();
    m_search->setFocus();
}

void QueryHistoryPopup::showState()
{
    const int listed = m_list->rowCount();
    const bool none = m_list->history().isEmpty();
    m_body->setCurrentWidget(listed > 0 ? static_cast<QWidget*>(m_view) : m_empty);
    m_empty->setText(none ?
                          //: Shown in the query history while it holds nothing.
            tr("No queries yet.")
                          :
                          //: Shown in the query history when the search or the Catalog switch hides every entry.
            tr("Nothing matches."));
    m_count->setText(listed == 1 ?
                                 //: Count of the entries the query history lists, for one.
            tr("1 query")
                                 :
                                 //: Count of the entries the query history lists; %1 is a plain number, 0 too.
            tr("%1 queries").arg(listed));
    m_clear->setEnabled(!none);
    m_copyAll->setEnabled(listed > 0);
}

void QueryHistoryPopup::showMenu(const QPoint& at)
{
    const QModelIndex index = m_view->indexAt(at);
    if (!index.isValid())
        return;
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    //: Command of a query history row's menu.
    QAction* copy = menu->addAction(tr("Copy Query"));
    copy->setObjectName(QStringLiteral("copyQuery"));
    connect(copy, &QAction::triggered, m_list, [list = m_list, row = index.row()] { list->copy(row); });
    menu->popup(m_view->viewport()->mapToGlobal(at));
}

} // namespace quon
