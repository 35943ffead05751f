/*
 * Stacks the bars and lists of a file panel into a column and keeps them in step with the model.
 * The model's change signal drives it: each set of flags leads to refresh(), showSearchTitle() or
 * showList(), which push state into the child widgets. Two stacked widgets do the switching, one
 * between table and grid, the other between the whole panel and a docked preview. The model is
 * held weakly, so refresh() and showList() do nothing once it is gone.
 */
#include "views/window/PanelView.h"

#include "model/panel/PanelModel.h"
#include "model/search/SearchTitle.h"
#include "model/settings/AppSettings.h"
#include "views/filelist/FileListTableView.h"
#include "views/filelist/FilteredListNotice.h"
#include "views/filelist/FootBarView.h"
#include "views/filelist/LinkTargetBar.h"
#include "views/filelist/PanelFileTable.h"
#include "views/filelist/PanelThumbnailGrid.h"
#include "views/filelist/ThumbnailGridView.h"
#include "views/filelist/ThumbnailSizeBar.h"
#include "views/window/ListBorder.h"
#include "views/window/PathHeader.h"
#include "views/window/PreviewPane.h"
#include "views/window/StatusLine.h"
#include "widgets/ActivityBanner.h"
#include "widgets/PaneSplit.h"

#include <QMouseEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace quon {

namespace {

void holderLayout(QWidget* holder)
{
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

} // namespace

// Members are initialised in the order the header declares them, and this list relies on it:
// m_border wraps m_lists and m_banner sits on m_border, so m_lists must stay declared before
// m_border, and m_border before m_banner.
PanelView::PanelView(PanelModel& model, PanelSide side, const FileTableActions& actions, AppSettings& settings,
    const GitBar::Actions& git, QWidget* parent)
    : QWidget(parent), m_model(&model), m_header(new PathHeader), m_gitBar(new GitBar(model, git)),
      m_table(new PanelFileTable(model, settings, side, actions, this)),
      m_grid(new PanelThumbnailGrid(model, settings, side, actions, this)), m_lists(new QStackedWidget),
      m_border(new ListBorder(m_lists)), m_banner(new ActivityBanner(m_border, Qt::AlignBottom)),
      m_sizeBar(new ThumbnailSizeBar(settings)), m_status(new StatusLine(model))
{
    m_lists->addWidget(m_table->view());
    m_lists->addWidget(m_grid->view());
    m_previewHolder = new QWidget;
    holderLayout(m_previewHolder);
    // The two sides pass different setting names, so the left and right splits do not share one
    // entry.
    m_split = new PaneSplit(Qt::Vertical, 0.5, 80,
        side == PanelSide::left ? u"split.preview.left"_qs : u"split.preview.right"_qs, m_border, m_previewHolder,
        settings.defaults());
    m_split->setShowsSecond(false);
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_header);
    column->addWidget(m_gitBar);
    column->addWidget(new FilteredListNotice(model));
    column->addWidget(m_split, 1);
    column->addWidget(new FootBarView(model));
    column->addWidget(new LinkTargetBar(model));
    column->addWidget(m_sizeBar);
    column->addWidget(m_status);
    m_dockHolder = new QWidget;
    holderLayout(m_dockHolder);
    m_column = new QStackedWidget;
    // The panel must be added first: setDocked() finds it again as widget(0).
    m_column->addWidget(panel);
    m_column->addWidget(m_dockHolder);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_column);
    connect(&model, &PanelModel::changed, this, [this](PanelModel::Changes changes) {
        // Flags can arrive together. refresh() already sets the search title, hence the else; the
        // thumbnail flag is tested on its own, so searchChanged with thumbnailsChanged updates
        // both the title and the list.
        if (changes & (PanelModel::locationChanged | PanelModel::activityChanged | PanelModel::archiveOriginsChanged))
            refresh();
        else if (changes & (PanelModel::searchChanged | PanelModel::entriesChanged))
            showSearchTitle();
        if (changes & PanelModel::thumbnailsChanged)
            showList();
    });
    // The signal reports later changes only, so the starting state is loaded by hand.
    refresh();
    showList();
}

void PanelView::setActive(bool active)
{
    m_active = active;
    m_header->setActive(active);
    m_table->setActive(active);
    m_grid->setActive(active);
}

// Hands `pane` to `holder`, whose only child it becomes; other panes the holder had go back to no parent
// of its own keeping (their host places them again).
void PanelView::hold(QWidget* holder, PreviewPane* pane)
{
    QLayout* layout = holder->layout();
    // takeAt() hands over the layout item, and deleting it leaves its widget alive, still a child
    // of the holder. The loop ends when takeAt() returns null.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget(); widget && widget != pane)
            widget->hide();
        delete item;
    }
    if (pane) {
        layout->addWidget(pane);
        // Undoes the hide() a pane got when an earlier call replaced it.
        pane->show();
    }
}

void PanelView::setPreview(PreviewPane* pane)
{
    hold(m_previewHolder, pane);
    m_split->setShowsSecond(pane != nullptr);
}

void PanelView::setDocked(PreviewPane* pane)
{
    hold(m_dockHolder, pane);
    m_column->setCurrentWidget(pane ? m_dockHolder : m_column->widget(0));
}

QWidget* PanelView::list() const
{
    return m_lists->currentWidget();
}

void PanelView::showList()
{
    if (!m_model)
        return;
    const bool thumbnails = m_model->showsThumbnails();
    // The cast gives both branches of the conditional one common pointer type.
    m_lists->setCurrentWidget(thumbnails ? static_cast<QWidget*>(m_grid->view()) : m_table->view());
    m_table->setHidden(thumbnails);
    m_grid->setHidden(!thumbnails);
    m_sizeBar->setVisible(thumbnails);
}

void PanelView::refresh()
{
    if (!m_model)
        return;
    const auto& remote = m_model->location().remote;
    // Root is a special case of a remote location: a place without `remote` is never root, and a
    // remote one is root only with `sudo` set.
    const bool root = remote && remote->sudo;
    m_header->setPath(m_model->path());
    showSearchTitle();
    m_header->setRoot(root);
    m_header->setRemote(m_model->location().isRemote());
    m_border->setRoot(root);
    m_banner->setActivity(m_model->activity());
}

void PanelView::showSearchTitle()
{
    const std::optional<SearchResults>& results = m_model->search();
    // One entry is left out of the count, and the lower bound keeps an empty list from giving -1:
    // 5 entries count as 4, while 1 or 0 count as 0.
    m_header->setSearchTitle(results
            ? std::optional(searchTitle(*results, std::max<qsizetype>(0, m_model->entries().size() - 1)))
            : std::nullopt);
}

void PanelView::mousePressEvent(QMouseEvent* event)
{
    // Only presses that no child widget accepted arrive here.
    QWidget::mousePressEvent(event);
    emit tapped();
}

} // namespace quon
