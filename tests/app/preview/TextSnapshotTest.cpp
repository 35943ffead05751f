#include "app/preview/TextSnapshot.h"
#include "app/preview/EditedText.h"
#include "support/PrintQString.h"

#include <QTest>
#include <gtest/gtest.h>
#include <optional>

using namespace quon;
using namespace Qt::StringLiterals;

namespace {

// A text of a few slices whose gap lies at `at`: the last edit typed "x" there.
EditedText textWithGapAt(qsizetype at)
{
    QString units;
    for (qsizetype i = 0; units.size() < 3 * TextSnapshot::sliceLength + 100; ++i)
        units += QString::number(i) + u'\n';
    EditedText text(units);
    text.apply(at, 0, u"x");
    return text;
}

} // namespace

// The copy is taken over several turns of the event loop and holds the text as
// it is, whichever slice the gap falls in.
TEST(TextSnapshot, CopiesALongTextOverSeveralTurns)
{
    const qsizetype slice = TextSnapshot::sliceLength;
    for (const qsizetype gap : {qsizetype(0), slice - 1, slice + slice / 2, 3 * slice}) {
        const EditedText text = textWithGapAt(gap);
        std::optional<QString> copy;
        TextSnapshot snapshot;
        snapshot.start(text, [&](const QString& copied) { copy = copied; });
        EXPECT_FALSE(copy) << "a text of several slices is not copied in one turn; gap at " << gap;
        ASSERT_TRUE(QTest::qWaitFor([&] { return copy.has_value(); })) << gap;
        EXPECT_EQ(*copy, text.text()) << "gap at " << gap;
        EXPECT_FALSE(snapshot.isCopying());
    }
}

// A copy that is stopped, or replaced by another, never arrives; a short text is copied at once.
TEST(TextSnapshot, AStoppedOrReplacedCopyNeverArrives)
{
    const EditedText text = textWithGapAt(10);
    int stale = 0;
    std::optional<QString> copy;
    TextSnapshot snapshot;
    snapshot.start(text, [&](const QString&) { ++stale; });
    snapshot.stop();
    snapshot.start(text, [&](const QString&) { ++stale; });
    const EditedText shorter(u"short text"_s);
    snapshot.start(shorter, [&](const QString& copied) { copy = copied; });
    EXPECT_EQ(copy, u"short text"_s);
    QTest::qWait(50);
    EXPECT_EQ(stale, 0);
}
