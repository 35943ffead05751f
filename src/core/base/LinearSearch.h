#pragma once

#include <QStringView>
#include <vector>

namespace quon {

// Finds a needle in a text moving forward only, each unit of the text looked at
// a bounded number of times whatever the needle holds (Knuth-Morris-Pratt): a
// plain comparison at each position costs the needle's length there, so a long
// needle of repeats over a text of the same repeats would take quadratic time.
class LinearSearch {
public:
    // Searches `text` from `from` on for `needle`, which must not be empty.
    // Both views must outlive the search.
    LinearSearch(QStringView text, QStringView needle, qsizetype from);

    // Whether the needle occurs at `at`. `at` must be at or after `from` and
    // never smaller than in the call before.
    bool occursAt(qsizetype at);
    // The end of the next occurrence that starts at or after `from` and ends
    // after the last one reported; the text's size when there is none.
    qsizetype nextEnd();

private:
    // Feeds the text up to `end`; stops early and gives true at a whole match.
    bool feed(qsizetype end);

    QStringView m_text;
    QStringView m_needle;
    std::vector<qsizetype> m_fallback; // per prefix length, the longest proper border
    qsizetype m_fed; // the text is fed up to here
    qsizetype m_matched = 0; // units of the needle that end at `m_fed`
};

} // namespace quon
