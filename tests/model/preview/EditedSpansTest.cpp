#include "model/preview/EditedSpans.h"
#include "support/HighlightStyles.h"

#include <gtest/gtest.h>
#include <optional>

namespace quon {
inline void PrintTo(const Span& span, std::ostream* out)
{
    *out << '{' << span.location << ", " << span.length << ", " << test::styleName(span.style) << '}';
}
} // namespace quon

using namespace quon;
using namespace Qt::StringLiterals;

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

// "x = 1; /* a\nb */ y = 2;\nz = 3;\n" coloured: numbers and a comment over a line break.
const QString twoLines = u"x = 1; /* a\nb */ y = 2;\nz = 3;\n"_s;
const QList<Span> commented {
    {4, 1, Style::number}, {7, 9, Style::comment}, {21, 1, Style::number}, {28, 1, Style::number}};

TEST(EditedSpans, TheLinesAroundTheEditsStartAndEndAtBreaksNoSpanCrosses)
{
    struct LinesCase {
        const char* what;
        EditedText::Change edit; // typed into twoLines
        qsizetype reach;
        std::optional<std::pair<qsizetype, qsizetype>> expected; // in the text after the edit
    };
    const LinesCase cases[] = {
        {"typed in the last line", {24, 0, 2}, 100, std::pair<qsizetype, qsizetype> {24, 32}},
        {"typed after the comment: its lines too", {18, 0, 1}, 100, std::pair<qsizetype, qsizetype> {0, 24}},
        {"typed in the first line: the comment's next line too", {2, 0, 1}, 100,
            std::pair<qsizetype, qsizetype> {0, 24}},
        {"no such break within reach", {18, 0, 1}, 10, std::nullopt},
    };
    for (const LinesCase& c : cases) {
        EditedText text(twoLines);
        const std::optional<EditedText::Change> change
            = text.apply(c.edit.from, c.edit.removed, QString(c.edit.inserted, u'q'));
        ASSERT_TRUE(change) << c.what;
        EditedSpans spans;
        spans.edited(*change);
        EXPECT_EQ(spans.lines(commented, text, c.reach), c.expected) << c.what;
    }
    EXPECT_EQ(EditedSpans().lines(commented, EditedText(twoLines), 100), std::nullopt) << "nothing edited";
}

// The edited stretch takes the colours its lines got on their own, and keeps them
// through later edits around them, not through one over them.
TEST(EditedSpans, TheEditedStretchTakesTheColoursOfItsLines)
{
    EditedSpans spans;
    spans.edited({4, 0, 2}); // "int 12a; int b;"
    // The line coloured alone, from unit 0: a keyword, a number, a keyword.
    spans.colourEdits({{0, 3, Style::keyword}, {4, 2, Style::number}, {9, 3, Style::keyword}}, 0);
    const QList<Span> typedNumber {{0, 3, Style::keyword}, {4, 2, Style::number}, {9, 3, Style::keyword}};
    EXPECT_EQ(spans.within(coloured, 0, 15), typedNumber);

    spans.edited({0, 0, 1}); // before it: the colours move along
    EXPECT_EQ(spans.within(coloured, 0, 16), (QList<Span> {{5, 2, Style::number}, {10, 3, Style::keyword}}));
    spans.edited({5, 1, 0}); // over it: they go
    EXPECT_EQ(spans.within(coloured, 0, 15), (QList<Span> {{9, 3, Style::keyword}}));
}

} // namespace
