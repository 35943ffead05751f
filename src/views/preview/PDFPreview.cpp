#include "views/preview/PDFPreview.h"

#include "core/base/Deliver.h"
#include "model/preview/PDFPager.h"
#include "views/preview/ZoomableScrollView.h"
#include "widgets/PaneEnvironment.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QScreen>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <QtConcurrent>

namespace quon {

namespace {

// Opens the document on the calling thread and hands it to `home`; null when it does not open.
QPdfDocument* openDocument(const QString& path, QThread* home)
{
    auto* document = new QPdfDocument;
    if (document->load(path) != QPdfDocument::Error::None) {
        delete document;
        return nullptr;
    }
    document->moveToThread(home);
    return document;
}

} // namespace

PDFPreview::PDFPreview(QWidget* parent) : QPdfView(parent), m_zoom(new ZoomableScrollView(this))
{
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(NoFrame);
    const auto follow = [this] { updatePager(); };
    connect(pageNavigator(), &QPdfPageNavigator::currentPageChanged, this, follow);
    connect(this, &QPdfView::documentChanged, this, follow);
    connect(this, &QPdfView::zoomFactorChanged, this, follow);
    connect(this, &QPdfView::zoomModeChanged, this, follow);
}

// The document goes first: the view still listens to it while it closes.
PDFPreview::~PDFPreview()
{
    setDocument(nullptr);
    delete m_document;
}

void PDFPreview::setFields(const Fields& fields)
{
    m_zoom->onZoom = fields.onZoom;
    m_zoom->contextPath = fields.path;
    QPalette colours = palette();
    const QColor background
        = PaneEnvironment::paneBackground(this).value_or(QGuiApplication::palette().color(QPalette::Dark));
    if (colours.color(QPalette::Dark) != background) {
        colours.setColor(QPalette::Dark, background);
        setPalette(colours);
    }
    m_pager = fields.pager;
    if (m_pager)
        m_pager->follow(this, [this](int page) { goToPage(page); });
    if (m_shownPath != fields.path)
        open(fields.path);
    applyMode(fields.fit);
    m_scale = fields.scale;
    applyScale();
    // The pager sees the view once it has taken the new document, mode and scale.
    QTimer::singleShot(0, this, [this] { updatePager(); });
}

void PDFPreview::open(const QString& path)
{
    m_shownPath = path;
    m_opening = true;
    m_placeToKeep.reset();
    const quint64 request = ++m_request;
    setDocument(nullptr);
    delete m_document;
    QThread* home = thread();
    deliver(QtConcurrent::run([path, home] { return openDocument(path, home); }), this,
        [this, request](QFuture<QPdfDocument*> done) { opened(request, done.result()); });
}

// Only the latest opening shows: one of the same path asked for before, A then B then A
// again, goes like any other, so the view never holds more than one document.
void PDFPreview::opened(quint64 request, QPdfDocument* document)
{
    if (request != m_request) {
        delete document;
        return;
    }
    m_opening = false;
    if (document)
        document->setParent(this);
    m_document = document;
    setDocument(document);
    applyScale();
    updatePager();
}

void PDFPreview::applyMode(PDFFit fit)
{
    m_fit = fit;
    const PageMode mode = fit == PDFFit::page ? PageMode::SinglePage : PageMode::MultiPage;
    if (pageMode() == mode)
        return;
    keepPlace();
    setPageMode(mode);
}

void PDFPreview::applyScale()
{
    const ZoomMode mode
        = m_scale != 1 ? ZoomMode::Custom : (m_fit == PDFFit::page ? ZoomMode::FitInView : ZoomMode::FitToWidth);
    const double factor = mode == ZoomMode::Custom ? fitFactor() * m_scale : zoomFactor();
    // A page fitted into the pane needs no scroll bar. One shown for a rounding narrows the pane,
    // the page fits it anew and the bar goes, widening the pane again: the layout would never settle.
    // Set only on a change: setting lays the pane out at once, which resizes it and comes back here.
    const Qt::ScrollBarPolicy bars = mode == ZoomMode::FitInView ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    if (verticalScrollBarPolicy() != bars) {
        setVerticalScrollBarPolicy(bars);
        setHorizontalScrollBarPolicy(bars);
    }
    if (mode == zoomMode() && factor == zoomFactor())
        return;
    keepPlace();
    setZoomMode(mode);
    setZoomFactor(factor);
}

// The factor at which the current page fits the pane as the fit mode asks, as the view lays pages out.
double PDFPreview::fitFactor() const
{
    if (!m_document || m_document->pageCount() < 1)
        return 1;
    const QSizeF page = m_document->pagePointSize(std::max(0, pageNavigator()->currentPage())) * pixelsPerPoint();
    if (page.isEmpty())
        return 1;
    const QMargins margins = documentMargins();
    const double width = (viewport()->width() - margins.left() - margins.right()) / page.width();
    if (m_fit == PDFFit::width)
        return width;
    return std::min(width, (viewport()->height() - margins.top() - margins.bottom()) / page.height());
}

double PDFPreview::pixelsPerPoint() const
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() / 72.0 : 1;
}

// A page's height in pixels in the view's present layout, rounded as the view rounds it.
int PDFPreview::pageHeight(int page) const
{
    const QSizeF points = m_document->pagePointSize(page) * pixelsPerPoint();
    if (zoomMode() == ZoomMode::Custom)
        return (points * zoomFactor()).toSize().height();
    const QSize size = points.toSize();
    if (size.isEmpty())
        return 0;
    const QMargins margins = documentMargins();
    const double width = double(viewport()->width() - margins.left() - margins.right()) / size.width();
    if (zoomMode() == ZoomMode::FitToWidth)
        return (size * width).height();
    const double height = double(viewport()->height() - margins.top() - margins.bottom()) / size.height();
    return (size * std::min(width, height)).height();
}

// Where a page starts in the present layout: scrolling pages stand one under the other, a single page alone.
int PDFPreview::pageTop(int page) const
{
    int top = documentMargins().top();
    if (pageMode() == PageMode::SinglePage)
        return top;
    for (int before = 0; before < page; ++before)
        top += pageHeight(before) + pageSpacing();
    return top;
}

PDFPreview::Place PDFPreview::place() const
{
    const int y = verticalScrollBar()->value();
    int page = std::clamp(pageNavigator()->currentPage(), 0, m_document->pageCount() - 1);
    int top = documentMargins().top();
    if (pageMode() == PageMode::MultiPage) {
        page = 0;
        for (int next = top + pageHeight(0) + pageSpacing(); page + 1 < m_document->pageCount() && next <= y;
             next += pageHeight(page) + pageSpacing()) {
            top = next;
            ++page;
        }
    }
    const int height = pageHeight(page);
    return {page, height > 0 ? std::clamp(double(y - top) / height, 0.0, 1.0) : 0.0};
}

// A change of zoom or fit lays the pages out anew, partly on a later turn, and the scroll bar
// keeps its pixels, which lie elsewhere in the new layout: the place is taken now and shown again
// once the layout has settled. A change while one is pending keeps the place taken first.
void PDFPreview::keepPlace()
{
    if (m_placeToKeep || !m_document || m_document->pageCount() < 1)
        return;
    m_placeToKeep = place();
    QTimer::singleShot(0, this, [this] { restorePlace(); });
}

void PDFPreview::restorePlace()
{
    const std::optional<Place> kept = std::exchange(m_placeToKeep, std::nullopt);
    if (!kept || !m_document || kept->page >= m_document->pageCount())
        return;
    if (pageNavigator()->currentPage() != kept->page)
        pageNavigator()->jump(kept->page, {}, 0);
    verticalScrollBar()->setValue(pageTop(kept->page) + qRound(kept->within * pageHeight(kept->page)));
    updatePager();
}

double PDFPreview::scaleFactor() const
{
    return zoomMode() == ZoomMode::Custom ? zoomFactor() : fitFactor();
}

void PDFPreview::updatePager()
{
    if (!m_pager || !m_pager->follows(this))
        return;
    const QPdfDocument* shown = document();
    const int count = shown ? shown->pageCount() : 0;
    const int current = count > 0 ? std::clamp(pageNavigator()->currentPage() + 1, 1, count) : 0;
    m_pager->update(count, current, scaleFactor());
}

void PDFPreview::goToPage(int page)
{
    const QPdfDocument* shown = document();
    if (!shown || shown->pageCount() < 1)
        return;
    showPage(std::clamp(page, 1, shown->pageCount()) - 1);
    updatePager();
}

void PDFPreview::turnPage(int by)
{
    const int count = m_document ? m_document->pageCount() : 0;
    if (count < 1)
        return;
    showPage(std::clamp(pageNavigator()->currentPage() + by, 0, count - 1));
    updatePager();
}

void PDFPreview::showPage(int index)
{
    m_placeToKeep.reset();
    pageNavigator()->jump(index, {}, pageNavigator()->currentZoom());
}

// Page by page, the page keys turn pages; Home and End go to the first and last page in both modes.
void PDFPreview::keyPressEvent(QKeyEvent* event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const bool single = pageMode() == PageMode::SinglePage;
    if (plain && m_document && m_document->pageCount() > 0) {
        switch (event->key()) {
        case Qt::Key_Home:
            turnPage(-m_document->pageCount());
            return;
        case Qt::Key_End:
            turnPage(m_document->pageCount());
            return;
        case Qt::Key_PageDown:
        case Qt::Key_Right:
            if (single) {
                turnPage(1);
                return;
            }
            break;
        case Qt::Key_PageUp:
        case Qt::Key_Left:
            if (single) {
                turnPage(-1);
                return;
            }
            break;
        default:
            break;
        }
    }
    // A key that scrolls is the reader's own move, which the place kept across a zoom must not undo.
    // Any other, such as the modifier of the next zoom key, leaves that place to come back.
    const std::optional<Place> kept = std::exchange(m_placeToKeep, std::nullopt);
    QPdfView::keyPressEvent(event);
    if (!event->isAccepted())
        m_placeToKeep = kept;
}

void PDFPreview::resizeEvent(QResizeEvent* event)
{
    QPdfView::resizeEvent(event);
    if (m_scale != 1)
        applyScale();
    updatePager();
}

} // namespace quon
