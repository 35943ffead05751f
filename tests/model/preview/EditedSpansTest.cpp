#include "model/preview/EditedSpans.h"
#include "support/HighlightStyles.h"

#include <gtest/gtest.h>

namespace quon {
inline void PrintTo(const Span& span, std::ostream* out)
{
    *out << '{' << span.location << ", " << span.length << ", " << test::styleName(span.style) << '}';
}
} // namespace quon

using namespace quon;

namespace {

// "int a; int b;" coloured: two keywords.
const QList<Span> coloured {{0, 3, Style::keyword}, {7, 3, Style::keyword}};

struct Case {
    const char* what;
    QList<EditedText::Change> edits; // {from, removed, inserted}, in the text as it is at each edit
    qsizetype length; // of the text after the edits
    QList<Span> expected;
};

TEST(EditedSpans, SpansBeforeTheEditsStayThoseAfterMoveAndThoseBetweenGo)
{
    const Case cases[] = {
        {"no edit", {}, 13, coloured},
        {"typed between the keywords", {{4, 0, 2}}, 15, {{0, 3, Style::keyword}, {9, 3, Style::keyword}}},
        {"typed inside a keyword", {{1, 0, 1}}, 14,
            {{0, 1, Style::keyword}, {2, 2, Style::keyword}, {8, 3, Style::keyword}}},
        {"a keyword deleted", {{7, 3, 0}}, 10, {{0, 3, Style::keyword}}},
        {"a keyword replaced by a longer word", {{7, 3, 5}}, 15, {{0, 3, Style::keyword}}},
        {"two edits: what lies between them goes", {{1, 0, 1}, {12, 0, 1}}, 15, {{0, 1, Style::keyword}}},
        {"a later edit before an earlier one", {{8, 0, 1}, {0, 0, 2}}, 16, {{11, 2, Style::keyword}}},
        {"a deletion over an earlier edit", {{8, 0, 1}, {2, 8, 0}}, 6,
            {{0, 2, Style::keyword}, {2, 1, Style::keyword}}},
        {"an edit after an earlier one moves nothing before it", {{4, 0, 1}, {5, 0, 1}}, 15,
            {{0, 3, Style::keyword}, {9, 3, Style::keyword}}},
    };
    for (const Case& c : cases) {
        EditedSpans spans;
        for (const EditedText::Change& change : c.edits)
            spans.edited(change);
        EXPECT_EQ(spans.isEdited(), !c.edits.isEmpty()) << c.what;
        EXPECT_EQ(spans.within(coloured, 0, c.length), c.expected) << c.what;
    }
}

TEST(EditedSpans, AStretchGetsTheSpansCutToIt)
{
    EditedSpans spans;
    spans.edited({4, 0, 2});
    EXPECT_EQ(spans.within(coloured, 1, 10), (QList<Span> {{1, 2, Style::keyword}, {9, 1, Style::keyword}}));
    EXPECT_EQ(spans.within(coloured, 3, 9), QList<Span> {});
}

} // namespace
