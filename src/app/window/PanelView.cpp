/*
 * Stacks the path header, the bordered file list and the status line in one column. The model's
 * change signal leads to refresh(), which sets the path, the root marking and the busy banner. The
 * list and the status line are given the model themselves, so other changes need no work here.
 */
#include "app/window/PanelView.h"

#include "app/filelist/FileListTableView.h"
#include "app/filelist/PanelFileTable.h"
#include "app/panel/PanelModel.h"
#include "app/window/ActivityBanner.h"
#include "app/window/ListBorder.h"
#include "app/window/PathHeader.h"
#include "app/window/StatusLine.h"

#include <QMouseEvent>
#include <QVBoxLayout>

namespace quon {

// Members are built in header order: the border needs the table's view and the banner needs the
// border, so m_table, m_border and m_banner must stay declared in that sequence.
PanelView::PanelView(
    PanelModel& model, PanelSide side, const FileTableActions& actions, AppSettings& settings, QWidget* parent)
    : QWidget(parent), m_model(&model), m_header(new PathHeader),
      m_table(new PanelFileTable(model, settings, side, actions, this)),
      m_border(new ListBorder(m_table->view())), m_banner(new ActivityBanner(m_border, Qt::AlignBottom)),
      m_status(new StatusLine(model))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_header);
    column->addWidget(m_border, 1);
    column->addWidget(m_status);
    connect(&model, &PanelModel::changed, this, [this](PanelModel::Changes changes) {
        if (changes & (PanelModel::locationChanged | PanelModel::activityChanged | PanelModel::archiveOriginsChanged))
            refresh();
    });
    refresh();
}

void PanelView::setActive(bool active)
{
    m_active = active;
    m_header->setActive(active);
    m_table->setActive(active);
}

void PanelView::refresh()
{
    if (!m_model)
        return;
    const auto& remote = m_model->location().remote;
    // A location without a remote part is never marked as root.
    const bool root = remote && remote->sudo;
    m_header->setPath(m_model->path());
    m_header->setRoot(root);
    m_border->setRoot(root);
    m_banner->setActivity(m_model->activity());
}

void PanelView::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    emit tapped();
}

} // namespace quon
