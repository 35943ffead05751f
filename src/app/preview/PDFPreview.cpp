#include "app/preview/PDFPreview.h"

#include "app/preview/PDFPager.h"
#include "app/preview/ZoomableScrollView.h"
#include "app/settings/PaneEnvironment.h"
#include "core/base/Deliver.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QScreen>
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
        m_pager->setView(this);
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
    setDocument(nullptr);
    delete m_document;
    QThread* home = thread();
    deliver(QtConcurrent::run([path, home] { return openDocument(path, home); }), this,
        [this, path](QFuture<QPdfDocument*> done) { opened(path, done.result()); });
}

void PDFPreview::opened(const QString& path, QPdfDocument* document)
{
    if (m_shownPath != path) { // a later file is wanted: this one goes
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

// Switching keeps the reader's page.
void PDFPreview::applyMode(PDFFit fit)
{
    m_fit = fit;
    const PageMode mode = fit == PDFFit::page ? PageMode::SinglePage : PageMode::MultiPage;
    if (pageMode() == mode)
        return;
    const int page = pageNavigator()->currentPage();
    setPageMode(mode);
    pageNavigator()->jump(page, {}, 0);
    // Scrolling pages are laid out anew on a later turn, which scrolls back to the top;
    // a page the reader turned to meanwhile stays.
    m_pageToKeep = page;
    QTimer::singleShot(0, this, [this] {
        const std::optional<int> page = std::exchange(m_pageToKeep, std::nullopt);
        if (page && m_document && *page < m_document->pageCount())
            pageNavigator()->jump(*page, {}, 0);
    });
}

void PDFPreview::applyScale()
{
    if (m_scale == 1) {
        setZoomMode(m_fit == PDFFit::page ? ZoomMode::FitInView : ZoomMode::FitToWidth);
        return;
    }
    setZoomMode(ZoomMode::Custom);
    setZoomFactor(fitFactor() * m_scale);
}

// The factor at which the current page fits the pane as the fit mode asks, as the view lays pages out.
double PDFPreview::fitFactor() const
{
    if (!m_document || m_document->pageCount() < 1)
        return 1;
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const double pixelsPerPoint = screen ? screen->logicalDotsPerInch() / 72.0 : 1;
    const QSizeF page = m_document->pagePointSize(std::max(0, pageNavigator()->currentPage())) * pixelsPerPoint;
    if (page.isEmpty())
        return 1;
    const QMargins margins = documentMargins();
    const double width = (viewport()->width() - margins.left() - margins.right()) / page.width();
    if (m_fit == PDFFit::width)
        return width;
    return std::min(width, (viewport()->height() - margins.top() - margins.bottom()) / page.height());
}

double PDFPreview::scaleFactor() const
{
    return zoomMode() == ZoomMode::Custom ? zoomFactor() : fitFactor();
}

void PDFPreview::updatePager()
{
    if (m_pager && m_pager->view() == this)
        m_pager->update(*this);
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
    m_pageToKeep.reset();
    pageNavigator()->jump(index, {}, pageNavigator()->currentZoom());
}

// Page by page, the page keys turn pages; Home and End go to the first and last page in both modes.
void PDFPreview::keyPressEvent(QKeyEvent* event)
{
    m_pageToKeep.reset();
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
    QPdfView::keyPressEvent(event);
}

void PDFPreview::resizeEvent(QResizeEvent* event)
{
    QPdfView::resizeEvent(event);
    if (m_scale != 1)
        applyScale();
    updatePager();
}

} // namespace quon
