/*
 * Passes page requests to the followed view and announces the state it reports back when that
 * differs.
 */
#include "model/preview/PDFPager.h"

#include <cmath>

namespace quon {

void PDFPager::follow(QObject* view, std::function<void(int page)> turn)
{
    m_view = view;
    m_turn = std::move(turn);
}

void PDFPager::go(int page)
{
    // The QPointer is null once the view is destroyed, so its turn is not called.
    if (m_view && m_turn)
        m_turn(page);
}

void PDFPager::update(int count, int current, double scaleFactor)
{
    bool moved = false;
    if (count != m_count) {
        m_count = count;
        moved = true;
    }
    if (current != m_current) {
        m_current = current;
        moved = true;
    }
    // Skipped differences aren't stored, so small steps add up: from 1, 1.00006 is ignored, then
    // 1.00012 counts.
    if (std::abs(scaleFactor - m_scaleFactor) > 0.0001) {
        m_scaleFactor = scaleFactor;
        moved = true;
    }
    if (moved)
        emit changed();
}

} // namespace quon
