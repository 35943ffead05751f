/*
 * Translates between the toolbar's pages, counted from 1, and the navigator's, counted from 0. go
 * moves the view and then calls update, which copies the view's state and emits changed once at
 * most, and only if something differs.
 */
#include "app/preview/PDFPager.h"

#include "app/preview/PDFPreview.h"

#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <cmath>

namespace quon {

void PDFPager::go(int page)
{
    if (!m_view || !m_view->document() || m_view->document()->pageCount() < 1)
        return;
    const int target = std::clamp(page, 1, m_view->document()->pageCount());
    // showPage also drops the page a PDFPreview was holding across a mode switch, which would
    // otherwise be restored over this jump.
    if (auto* preview = qobject_cast<PDFPreview*>(m_view.data()))
        preview->showPage(target - 1);
    else
        m_view->pageNavigator()->jump(target - 1, {}, m_view->pageNavigator()->currentZoom());
    update(*m_view);
}

void PDFPager::update(QPdfView& view)
{
    const QPdfDocument* document = view.document();
    const int count = document ? document->pageCount() : 0;
    const int page = view.pageNavigator()->currentPage();
    const int current = count > 0 ? std::clamp(page + 1, 1, count) : 0;
    const auto* preview = qobject_cast<PDFPreview*>(&view);
    const double scale = preview ? preview->scaleFactor() : view.zoomFactor();
    bool moved = false;
    if (count != m_count) {
        m_count = count;
        moved = true;
    }
    if (current != m_current) {
        m_current = current;
        moved = true;
    }
    // The tolerance keeps rounding noise in the scale from emitting changed.
    if (std::abs(scale - m_scaleFactor) > 0.0001) {
        m_scaleFactor = scale;
        moved = true;
    }
    if (moved)
        emit changed();
}

} // namespace quon
