/*
 * Runs the Knuth-Morris-Pratt automaton over the text. `feed` does the work for both public
 * methods and keeps its place in `m_fed` and `m_matched`, so each call goes on from the one before
 * and the text is never read backwards.
 */
#include "core/base/LinearSearch.h"

#include <algorithm>

namespace quon {

LinearSearch::LinearSearch(QStringView text, QStringView needle, qsizetype from)
    : m_text(text), m_needle(needle), m_fallback(size_t(needle.size()), 0), m_fed(from)
{
    // For "abab" the table becomes 0, 0, 1, 2.
    qsizetype border = 0;
    for (qsizetype i = 1; i < needle.size(); ++i) {
        while (border > 0 && needle[i] != needle[border])
            border = m_fallback[size_t(border - 1)];
        if (needle[i] == needle[border])
            ++border;
        m_fallback[size_t(i)] = border;
    }
}

bool LinearSearch::feed(qsizetype end)
{
    const qsizetype size = m_needle.size();
    const QChar head = m_needle[0];
    while (m_fed < end) {
        if (m_matched == 0) {
            // Nothing pending: jump to the next unit that can begin the needle.
            const qsizetype next = m_text.sliced(m_fed, end - m_fed).indexOf(head);
            if (next < 0) {
                m_fed = end;
                return false;
            }
            m_fed += next;
        }
        const QChar unit = m_text[m_fed++];
        // After a whole match the state must fall back before `m_needle[m_matched]` is read, which
        // would be past the end. This also finds overlaps: "aa" in "aaa" ends at 2 and at 3.
        while (m_matched > 0 && (m_matched == size || m_needle[m_matched] != unit))
            m_matched = m_fallback[size_t(m_matched - 1)];
        if (m_needle[m_matched] == unit)
            ++m_matched;
        if (m_matched == size)
            return true;
    }
    return false;
}

bool LinearSearch::occursAt(qsizetype at)
{
    const qsizetype end = at + m_needle.size();
    if (end > m_text.size())
        return false;
    if (m_fed >= end)
        return m_fed == end && m_matched == m_needle.size();
    // `feed` also stops at matches that end before `end`, so it's called until that point is
    // reached.
    while (m_fed < end) {
        if (!feed(end))
            return false;
    }
    return m_matched == m_needle.size();
}

qsizetype LinearSearch::nextEnd()
{
    return feed(m_text.size()) ? m_fed : m_text.size();
}

} // namespace quon
