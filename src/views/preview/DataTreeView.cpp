#include "views/preview/DataTreeView.h"

#include "core/base/Background.h"
#include "core/fs/FileStart.h"
#include "model/preview/DataTreeModel.h"
#include "model/settings/AppSettings.h"
#include "syntax/DataTree.h"
#include "views/preview/ZoomableScrollView.h"
#include "widgets/PaneBackground.h"
#include "widgets/PaneEnvironment.h"

#include <QFontMetricsF>
#include <QFutureWatcher>
#include <QHeaderView>
#include <cmath>

namespace quon {
namespace {

constexpr int keyWidth = 220;
constexpr int valueWidth = 400;
constexpr int levelIndent = 14;
constexpr int rowPadding = 4;
// The most rows that opening a root's containers may add after a load: the view lays
// out every open row on the main thread, and a root array of a quarter million
// objects would hold it for half a second.
constexpr qsizetype openedRowsLimit = 10'000;

// Reads and parses on a pool thread; gives the pool its slot back while the parse
// thread works, so a burst of previews cannot use up the pool.
std::optional<QList<DataNode>> readTree(
    const QString& path, const QString& language, const std::shared_ptr<std::atomic_bool>& stop)
{
    const std::optional<QByteArray> content = readFileStart(path, DataTreeView::readLimit);
    if (!content || stop->load())
        return std::nullopt;
    const ReleasedPoolSlot released;
    return DataTree::parse(*content, language, [&stop] { return stop->load(); });
}

} // namespace

DataTreeView::DataTreeView(QWidget* parent)
    : QTreeView(parent), m_model(new DataTreeModel([this] { return palette(); }, this)),
      m_zoom(new ZoomableScrollView(this))
{
    setModel(m_model);
    setHeaderHidden(true);
    setAlternatingRowColors(false);
    setIndentation(levelIndent);
    setUniformRowHeights(true);
    setTextElideMode(Qt::ElideRight);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    header()->setStretchLastSection(true);
    header()->setSectionResizeMode(QHeaderView::Interactive);
    header()->resizeSection(DataTreeModel::keyColumn, keyWidth);
    header()->resizeSection(DataTreeModel::valueColumn, valueWidth);
    setTreePosition(DataTreeModel::keyColumn);
}

DataTreeView::~DataTreeView()
{
    stopLoading();
}

void DataTreeView::setFields(const Fields& fields)
{
    m_zoom->onZoom = fields.onZoom;
    m_zoom->contextPath = fields.path;
    applyBackground();
    applyFont(fields.fontSize);
    if (m_shownPath == fields.path)
        return;
    m_shownPath = fields.path;
    load(fields.path, fields.language);
}

void DataTreeView::applyBackground()
{
    const std::optional<QColor> colour = PaneEnvironment::paneBackground(this);
    if (m_renderedBackground == colour)
        return;
    m_renderedBackground = colour;
    PaneBackground::fill(this, colour);
}

void DataTreeView::applyFont(std::optional<double> size)
{
    QFont font = AppSettings::shared().listFont();
    if (size && *size > 0)
        font.setPointSizeF(*size);
    if (m_font == font)
        return;
    m_font = font;
    const QFontMetricsF metrics(font);
    const int rowHeight = int(std::ceil(metrics.ascent() + metrics.descent() + metrics.leading())) + rowPadding;
    m_model->setFont(font, rowHeight);
}

void DataTreeView::stopLoading()
{
    if (m_stop)
        m_stop->store(true);
    m_stop.reset();
}

void DataTreeView::load(const QString& path, const QString& language)
{
    stopLoading();
    m_model->clear();
    auto stop = std::make_shared<std::atomic_bool>(false);
    m_stop = stop;
    // The watcher goes with the view, so a load that ends after the view ends finds nothing.
    auto* watcher = new QFutureWatcher<std::optional<QList<DataNode>>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, stop, path, language] {
        watcher->deleteLater();
        // Taken out of the future, so that the watcher's end frees no tree here.
        std::optional<QList<DataNode>> roots = watcher->future().takeResult();
        if (stop != m_stop || m_shownPath != path) {
            releaseInBackground(std::move(roots));
            return;
        }
        m_stop.reset();
        if (roots) {
            m_model->showTree(std::move(*roots));
        } else {
            m_model->showMessage(
                //: The data tree's one row when a file gives no tree; %1 is the format, as JSON.
                tr("Nothing in this file reads as %1.").arg(language.toUpper()));
        }
        expandTopLevels();
    });
    watcher->setFuture(inBackground([path, language, stop] { return readTree(path, language, stop); }));
}

void DataTreeView::expandTopLevels()
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex root = m_model->index(row, DataTreeModel::keyColumn);
        expand(root);
        QModelIndexList containers;
        qsizetype opened = 0;
        for (int inner = 0; inner < m_model->rowCount(root) && opened <= openedRowsLimit; ++inner) {
            const QModelIndex child = m_model->index(inner, DataTreeModel::keyColumn, root);
            if (m_model->isContainer(child)) {
                containers.append(child);
                opened += m_model->rowCount(child);
            }
        }
        // All or none, so that the rows look alike.
        if (opened <= openedRowsLimit) {
            for (const QModelIndex& child : std::as_const(containers))
                expand(child);
        }
    }
}

} // namespace quon
