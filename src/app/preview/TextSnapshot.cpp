#include "app/preview/TextSnapshot.h"

#include "app/preview/EditedText.h"
#include "core/base/Background.h"

#include <algorithm>

namespace quon {

TextSnapshot::TextSnapshot()
{
    m_next.setSingleShot(true);
    m_next.setInterval(0);
    QObject::connect(&m_next, &QTimer::timeout, [this] { copySlice(); });
}

void TextSnapshot::start(const EditedText& text, std::function<void(QString)> done)
{
    stop();
    m_text = &text;
    m_done = std::move(done);
    // Reserved, not touched: the pages fill a slice at a time.
    m_copy.reserve(text.size());
    copySlice();
}

void TextSnapshot::stop()
{
    m_next.stop();
    m_text = nullptr;
    // Much of a long copy may be made by now: freeing it takes a while.
    if (!m_copy.isNull())
        releaseInBackground(std::exchange(m_copy, {}));
    m_done = nullptr;
}

void TextSnapshot::copySlice()
{
    const qsizetype from = m_copy.size();
    m_text->appendMid(m_copy, from, std::min(sliceLength, m_text->size() - from));
    if (m_copy.size() < m_text->size()) {
        m_next.start();
        return;
    }
    // `done` may start another copy.
    const std::function<void(QString)> done = std::move(m_done);
    QString copy = std::move(m_copy);
    stop();
    done(std::move(copy));
}

} // namespace quon
