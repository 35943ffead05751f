#include "model/preview/EditedText.h"
#include "support/PrintQString.h"
#include "views/preview/PreviewTextView.h"

#include <QApplication>
#include <QClipboard>
#include <QRandomGenerator>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

using namespace quon;
using namespace Qt::StringLiterals;

namespace {

// The edited text read unit by unit, piece by piece, and as one string.
void expectText(const EditedText& edited, const QString& expected, const std::string& what)
{
    ASSERT_EQ(edited.size(), expected.size()) << what;
    QString units;
    for (qsizetype i = 0; i < edited.size(); ++i)
        units.append(edited.at(i));
    EXPECT_EQ(units, expected) << what;
    EXPECT_EQ(edited.mid(0, edited.size()), expected) << what;
    EXPECT_TRUE(edited.equals(expected)) << what;
    EXPECT_EQ(edited.text(), expected) << what;
}

struct Edit {
    qsizetype position;
    qsizetype removed;
    QString added;
};

} // namespace

// Edits right before, at and after the last one, across the pieces edits left,
// at both ends of the text, and large ones, each against a plain string.
TEST(EditedText, EditsAnywhereKeepEveryOtherUnit)
{
    const QString digits = u"0123456789abcdefghij"_s;
    const QString pasted(300'000, u'p');
    const struct {
        const char* name;
        QList<Edit> edits;
    } cases[] = {
        {"typing on", {{5, 0, u"a"_s}, {6, 0, u"b"_s}, {7, 0, u"c"_s}}},
        {"typing before the last key", {{5, 0, u"a"_s}, {5, 0, u"b"_s}, {5, 0, u"c"_s}}},
        {"deleting before and after the last key", {{5, 0, u"a"_s}, {5, 1, {}}, {5, 1, {}}, {4, 1, {}}}},
        {"typing on after a key taken back", {{5, 0, u"ab"_s}, {6, 1, {}}, {6, 0, u"c"_s}, {7, 0, u"d"_s}}},
        {"typing on where a typed string was split", {{5, 0, u"abc"_s}, {6, 0, u"X"_s}, {6, 1, {}}, {6, 0, u"Y"_s}}},
        {"replacing across pieces", {{10, 0, u"xyz"_s}, {8, 7, u"Q"_s}}},
        {"deleting inside one piece", {{12, 3, {}}, {3, 0, u"k"_s}, {13, 2, {}}}},
        {"back and forth", {{18, 0, u"a"_s}, {2, 0, u"b"_s}, {19, 1, u"c"_s}, {0, 0, u"d"_s}, {22, 0, u"e"_s}}},
        {"both ends", {{0, 0, u"<"_s}, {21, 0, u">"_s}, {22, 0, u"!"_s}, {0, 1, {}}, {21, 1, {}}}},
        {"emptied and filled", {{3, 0, u"x"_s}, {0, 21, {}}, {0, 0, u"new"_s}, {1, 1, u"E"_s}}},
        {"a large paste", {{10, 0, pasted}, {10, 0, u"s"_s}, {300'011, 0, u"e"_s}, {5, 300'000, {}}}},
    };
    for (const auto& c : cases) {
        EditedText edited(digits);
        QString expected = digits;
        for (const Edit& edit : c.edits) {
            const std::optional<EditedText::Change> change = edited.apply(edit.position, edit.removed, edit.added);
            ASSERT_TRUE(change) << c.name;
            expected.replace(edit.position, edit.removed, edit.added);
            ASSERT_EQ(edited.size(), expected.size()) << c.name;
            EXPECT_TRUE(edited.equals(expected)) << c.name;
            EXPECT_EQ(edited.mid(0, edited.size()), expected) << c.name;
        }
        expectText(edited, expected, c.name);
        EXPECT_EQ(digits, u"0123456789abcdefghij"_s) << "the string the text was made from stays; " << c.name;
    }
}

// Edits in more places than the text keeps pieces for: it becomes one piece again and edits go on.
TEST(EditedText, EditsInVeryManyPlacesKeepTheText)
{
    QString expected(40'000, u'.');
    EditedText edited(expected);
    for (qsizetype at = expected.size(); at > 0; at -= 2) {
        edited.apply(at, 0, u"x"_s);
        expected.insert(at, u'x');
    }
    edited.apply(7, 3, u"yz"_s);
    expected.replace(7, 3, u"yz"_s);
    expectText(edited, expected, "after 20,000 places");
}

// The text handed out, in one piece or as its units, stays as it was while editing
// goes on, typing on in the same place and at the end included, and editing after
// it picks up where the text was joined.
TEST(EditedText, TheTextHandedOutKeepsItsUnits)
{
    EditedText edited(u"first\nsecond\n"_s);
    edited.apply(6, 0, u"A"_s);
    const EditedText::Units shared = edited.units();
    edited.apply(7, 0, u"a"_s);
    edited.apply(15, 0, u"z"_s);
    EXPECT_EQ(shared.joined(), u"first\nAsecond\n"_s);
    edited.apply(7, 1, {});
    const QString saved = edited.text();
    edited.apply(7, 0, u"B"_s);
    edited.apply(0, 1, {});
    EXPECT_EQ(saved, u"first\nAsecond\nz"_s);
    expectText(edited, u"irst\nABsecond\nz"_s, "after the copy");
    EXPECT_FALSE(edited.equals(u"irst\nABsecond\nZ"_s));
    EXPECT_FALSE(edited.equals(u"irst\nABsecond\n"_s));
}

// Random edits of a text with every kind of break: the text, its CR LF pairs and
// the line starts found from each edit's surroundings stay those of a plain string.
TEST(EditedText, RandomEditsKeepTheTextAndItsBreaks)
{
    const QString start = u"one\r\ntwo\rthree\u2028four\nfive\r\nsix\r\n"_s;
    EditedText edited(start, true);
    QString expected = start;
    QRandomGenerator random(33);
    const QString pieces[] = {u"a"_s, u"\u2029"_s, u"bc\u2029de"_s, u"\r"_s, u"\n"_s, {}};
    for (int step = 0; step < 2000; ++step) {
        const PositionMap reference(expected);
        const qsizetype length = reference.toDocument(expected.size());
        const qsizetype position = random.bounded(int(length) + 1);
        const qsizetype removed = std::min<qsizetype>(length - position, random.bounded(4));
        const QString added = pieces[random.bounded(int(std::size(pieces)))];
        const std::optional<EditedText::Change> change = edited.apply(position, removed, added);
        if (change)
            expected.replace(change->from, change->removed, edited.mid(change->from, change->inserted));
        ASSERT_EQ(edited.size(), expected.size()) << step;
        ASSERT_TRUE(edited.equals(expected)) << step;
        const PositionMap now(expected);
        for (qsizetype at = 0; at <= expected.size(); at += 1 + at / 3)
            ASSERT_EQ(edited.positions().toDocument(at), now.toDocument(at)) << step << " at " << at;
    }
    expectText(edited, expected, "at the end");
}

// Typing at several places and undoing it all gives back the text as read, breaks
// and all; redoing gives back every edit.
TEST(EditedText, UndoAcrossMovesRestoresTheText)
{
    const QString start = u"alpha\r\nbeta\rgamma\ndelta\r\nepsilon"_s;
    PreviewTextView view;
    view.setText(start);
    view.setEditable(true, true);
    view.resize(400, 300);
    view.show();
    view.setFocus();
    const auto typeAt = [&](int block, int column, const QString& typed) {
        QTextCursor cursor(view.document()->findBlockByNumber(block));
        cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, column);
        view.setTextCursor(cursor);
        QTest::keyClicks(&view, typed);
    };
    typeAt(3, 2, u"XY"_s);
    typeAt(0, 0, u"Z"_s);
    QTest::keyClick(&view, Qt::Key_Return);
    typeAt(3, 5, u"W"_s);
    QTest::keyClick(&view, Qt::Key_Backspace);
    QTest::keyClick(&view, Qt::Key_Backspace);
    typeAt(5, 7, u"V"_s);
    const QString edited = view.edited().mid(0, view.edited().size());
    EXPECT_EQ(edited, u"Z\r\nalpha\r\nbeta\rgamm\ndeXYlta\r\nepsilonV"_s);
    while (view.document()->isUndoAvailable())
        view.undo();
    EXPECT_TRUE(view.edited().equals(start)) << view.text().toStdString();
    while (view.document()->isRedoAvailable())
        view.redo();
    EXPECT_TRUE(view.edited().equals(edited)) << view.text().toStdString();
}

// A paste of many lines in the middle of the text: every pasted break takes the
// text's own form and the text around it stays as it was.
TEST(EditedText, ALargePasteInTheMiddle)
{
    QString lines;
    for (int n = 0; n < 100'000; ++n)
        lines += u"pasted line "_s + QString::number(n) + u'\n';
    PreviewTextView view;
    view.setText(u"one\r\ntwo\r\n"_s);
    view.setEditable(true, true);
    view.show();
    QTextCursor cursor(view.document()->findBlockByNumber(1));
    view.setTextCursor(cursor);
    QApplication::clipboard()->setText(lines);
    view.paste();
    QTest::keyClicks(&view, u"!"_s);
    QString expected = lines;
    expected.replace(u"\n"_s, u"\r\n"_s);
    expectText(view.edited(), u"one\r\n"_s + expected + u"!two\r\n"_s, "pasted");
    view.undo();
    view.undo();
    expectText(view.edited(), u"one\r\ntwo\r\n"_s, "undone");
}
