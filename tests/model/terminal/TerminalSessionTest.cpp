#include "model/terminal/TerminalSession.h"
#include "model/terminal/SequenceGuard.h"
#include "model/terminal/TerminalScreen.h"
#include "support/PrintQString.h"
#include "support/Utf8.h"

#include <QSize>
#include <cstdlib>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace quon;
using quon::test::q;

TEST(TerminalSessionTest, TheChildsEnvironment)
{
    struct Case {
        const char* name;
        QHash<QString, QString> base;
        QHash<QString, QString> adding;
        QStringList expected;
    };
    const Case cases[] = {
        {"terminal variables replace the base's", {{q("TERM"), q("dumb")}, {q("LANG"), q("de_DE.UTF-8")}}, {},
            {q("COLORTERM=truecolor"), q("LANG=de_DE.UTF-8"), q("TERM=xterm-256color"), q("TERM_PROGRAM=Quondeck")}},
        {"LANG defaults", {}, {},
            {q("COLORTERM=truecolor"), q("LANG=C.UTF-8"), q("TERM=xterm-256color"), q("TERM_PROGRAM=Quondeck")}},
        {"an empty LANG stays", {{q("LANG"), q("")}}, {},
            {q("COLORTERM=truecolor"), q("LANG="), q("TERM=xterm-256color"), q("TERM_PROGRAM=Quondeck")}},
        {"our activation tokens go",
            {{q("LANG"), q("C")}, {q("DESKTOP_STARTUP_ID"), q("x")}, {q("XDG_ACTIVATION_TOKEN"), q("y")}}, {},
            {q("COLORTERM=truecolor"), q("LANG=C"), q("TERM=xterm-256color"), q("TERM_PROGRAM=Quondeck")}},
        {"the launch's variables win", {{q("LANG"), q("C")}},
            {{q("TERM"), q("vt100")}, {q("XDG_ACTIVATION_TOKEN"), q("mine")}, {q("A"), q("1")}},
            {q("A=1"), q("COLORTERM=truecolor"), q("LANG=C"), q("TERM=vt100"), q("TERM_PROGRAM=Quondeck"),
                q("XDG_ACTIVATION_TOKEN=mine")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TerminalSession::environment(c.adding, c.base), c.expected);
    }
}

TEST(TerminalSessionTest, TitlesLoseControlCharactersAndOuterBlanks)
{
    EXPECT_EQ(TerminalSession::cleanTitle(q(" make ")), q("make"));
    EXPECT_EQ(TerminalSession::cleanTitle(q("a\x1b[31mb\x07\u0085c\n")), q("a[31mbc"));
    EXPECT_EQ(TerminalSession::cleanTitle(q(" \t ")), q(""));
}

TEST(TerminalSessionTest, DroppedPathsBecomeShellWordsWithoutControlCharacters)
{
    struct Case {
        const char* name;
        QStringList paths;
        const char* typed;
    };
    const Case cases[] = {
        {"plain and spaced", {q("/a b"), q("/c")}, "'/a b' '/c' "},
        {"a single quote", {q("/it's")}, "'/it'\\''s' "},
        {"a newline and an escape", {q("/x\ny\x1bz")}, "$'/x\\012y\\033z' "},
        {"a control character beside quotes", {q("/q'\\\x7f")}, "$'/q\\'\\\\\\177' "},
        {"a C1 control", {q("/\u0085")}, "$'/\\302\\205' "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString words = TerminalSession::shellWords(c.paths);
        EXPECT_EQ(words, q(c.typed));
        EXPECT_FALSE(std::any_of(words.begin(), words.end(),
            [](QChar ch) { return ch.unicode() < 0x20 || (ch.unicode() >= 0x7F && ch.unicode() <= 0x9F); }));
    }
}

TEST(TerminalScreenTest, ScrollbackIsCappedAndPastesCannotEndTheirBracket)
{
    TerminalScreen screen(5, 20);
    QByteArray sent;
    screen.output = [&sent](const QByteArray& bytes) { sent += bytes; };
    QByteArray lines;
    for (int i = 0; i < 12'000; ++i)
        lines += "line " + QByteArray::number(i) + "\r\n";
    screen.feed(lines);
    EXPECT_EQ(screen.scrollbackLines(), TerminalScreen::scrollbackLimit);
    EXPECT_EQ(screen.rowText(-1), q("line 11995"));
    EXPECT_EQ(screen.rowText(-int(TerminalScreen::scrollbackLimit)), q("line 1996"));
    // Lines taken back by a taller screen, then new ones: the order stays that of the output.
    screen.resize(8, 20);
    EXPECT_EQ(screen.rowText(-1), q("line 11992"));
    screen.feed("\x1b[8;1Hnext 1\r\nnext 2\r\nnext 3\r\nnext 4\r\n");
    EXPECT_EQ(screen.rowText(-1), q("line 11996"));
    EXPECT_EQ(screen.rowText(-4), q("line 11993"));
    EXPECT_EQ(screen.rowText(-5), q("line 11992"));
    EXPECT_EQ(screen.rowText(-int(TerminalScreen::scrollbackLimit)), q("line 1997"));

    screen.feed("\x1b[?2004h");
    screen.paste(q("a\x1b[201~rm -rf ~\nb"));
    EXPECT_EQ(sent, QByteArray("\x1b[200~arm -rf ~\rb\x1b[201~"));

    // Cut sequences, a clipboard query and a title report ask for nothing back.
    sent.clear();
    screen.feed("\x1b]52;c;?\x07\x1b[21t\x1b[3");
    screen.feed("1mred\x1b]0;ti");
    screen.feed("tle\x07");
    EXPECT_EQ(sent, QByteArray());
    EXPECT_TRUE(screen.rowText(screen.cursorRow()).endsWith(q("red")));
    screen.resize(1, 1);
    screen.feed("after a tiny resize");
    EXPECT_EQ(screen.rows(), 1);
}

// libvterm 0.1 keeps a saved cursor through a resize; restored after the screen
// shrank, it stood past the rows and the next write corrupted the heap.
TEST(TerminalScreenTest, ACursorSavedBeforeTheScreenShrankComesBackInsideIt)
{
    const struct {
        const char* name;
        QByteArray save;
        QByteArray restore;
    } cases[] = {
        {"DECSC",
            "\x1b"
            "7",
            "\x1b"
            "8"},
        // The emulator skips a byte above ASCII or DEL after the escape.
        {"DECSC with skipped bytes",
            "\x1b"
            "7",
            "\x1b\xf4\x7f"
            "8"},
        {"DECSC after an escape with an intermediate",
            "\x1b(B\x1b"
            "7",
            "\x1b"
            "8"},
        {"SCOSC", "\x1b[s", "\x1b[u"},
        {"save mode", "\x1b[?1048h", "\x1b[?1048l"},
        {"alternate screen", "\x1b[?1049h", "\x1b[?1049l"},
        {"after a title holding 8, l and u",
            "\x1b"
            "7",
            "\x1b]2;8lu\x07\x1b"
            "8"},
    };
    // Line sizes, a wide character at the edge and erasing all write at the cursor's row.
    const QByteArray writes = "\x1b#6\x1b#4\xe8\xa1\xa8xyz\xe8\xa1\xa8\x1b[K\x1b[1P\x1b[2@\r\n\x1b[Lend";
    for (const auto& c : cases) {
        for (const bool bytewise : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (bytewise ? " byte by byte" : ""));
            TerminalScreen screen(40, 120);
            screen.feed("\x1b[40;120H" + c.save);
            screen.resize(4, 6);
            const QByteArray hostile = c.restore + writes;
            if (bytewise)
                for (const char byte : hostile)
                    screen.feed(QByteArray(1, byte));
            else
                screen.feed(hostile);
            EXPECT_LT(screen.cursorRow(), screen.rows());
            EXPECT_LT(screen.cursorColumn(), screen.columns());
            EXPECT_EQ(screen.rowText(screen.cursorRow()), q("end"));
            screen.resize(30, 100);
            screen.feed("\x1b[30;98Hok");
            EXPECT_TRUE(screen.rowText(29).endsWith(q("ok")));
        }
    }
}

// Lines come back from scrollback when the screen grows; a wide character that a
// narrower screen cuts at its last column made libvterm write past the row.
TEST(TerminalScreenTest, AWideCharacterCutByANarrowerScreenComesBackAsABlank)
{
    TerminalScreen screen(3, 10);
    for (int i = 0; i < 6; ++i)
        screen.feed("abcd\xe8\xa1\xa8xyz\r\n");
    screen.resize(12, 5);
    EXPECT_EQ(screen.rowText(0), q("abcd"));
    screen.resize(12, 6);
    screen.feed("\x1b[12;1H\xe8\xa1\xa8\xe8\xa1\xa8\xe8\xa1\xa8\xe8\xa1\xa8");
    EXPECT_EQ(screen.rowText(11), q("\u8868"));
}

// libvterm 0.1 decodes a character split between two reads wrongly, and a broken
// one at the right edge put the cursor left of the screen, where a tab stop corrupted the heap.
TEST(TerminalScreenTest, ACharacterSplitBetweenReadsIsDecodedWhole)
{
    TerminalScreen screen(5, 10);
    for (const char byte : QByteArray("AAAAAAAA\xd9\xc2<\x98\x1bH|"))
        screen.feed(QByteArray(1, byte));
    EXPECT_GE(screen.cursorColumn(), 0);
    EXPECT_TRUE(screen.rowText(screen.cursorRow()).endsWith(u'|'));
    // A C1 control sent as UTF-8 at the right edge, then a tab stop.
    screen.feed("\r\nAAAAAAAAAZ\xc2\x85\x1bH|");
    EXPECT_GE(screen.cursorColumn(), 0);
    EXPECT_TRUE(screen.rowText(screen.cursorRow()).endsWith(u'|'));
    screen.feed("\r\n\xe8");
    screen.feed("\xa1");
    screen.feed("\xa8!");
    EXPECT_EQ(screen.rowText(screen.cursorRow()), q("\u8868!"));
}

// libvterm 0.1 keeps no part of a control string across two writes, so a split one
// arrived as its tail; strings now reach it whole however the reads cut them.
TEST(TerminalScreenTest, ControlStringsArriveWholeHoweverTheReadsAreCut)
{
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList titles;
        QByteArray reply;
        const char* row;
    } cases[] = {
        {"a title ended by BEL",
            "\x1b]0;Hello there\x07"
            "after",
            {q("Hello there")}, "", "after"},
        {"a title ended by ST", "\x1b]2;Hi\x1b\\after", {q("Hi")}, "", "after"},
        {"a status request", "\x1bP$qr\x1b\\", {}, "\x1bP1$r1;5r\x1b\\", ""},
        // The emulator's own answer formats the request's length as a text.
        {"a status request it does not know", "\x1bP$q\xa9\x1b\\x", {}, "\x1bP0$r\x1b\\", "x"},
        {"APC, PM and SOS show nothing",
            "a\x1b_hidden\x1b\\b\x1b^pm\x07"
            "c\x1bXsos\x1b\\d",
            {}, "", "abcd"},
        {"a cancelled title", "\x1b]0;gone\x18kept", {}, "", "kept"},
        {"a title abandoned for a sequence", "\x1b]0;gone\x1b[1mbold", {}, "", "bold"},
        {"a title past the limit",
            "\x1b]0;" + QByteArray(SequenceGuard::stringLimit, 'x')
                + "\x07"
                  "after",
            {}, "", "after"},
    };
    for (const auto& c : cases) {
        // Whole, byte by byte, and cut once at each place of a short one.
        QList<QList<qsizetype>> cuttings {{}, {}};
        for (qsizetype at = 1; at < c.bytes.size(); ++at) {
            cuttings[1].append(at);
            if (c.bytes.size() < 200)
                cuttings.append(QList<qsizetype> {at});
        }
        for (const QList<qsizetype>& cuts : cuttings) {
            SCOPED_TRACE(std::string(c.name) + ", cut " + std::to_string(cuts.size()) + " times, first at "
                + std::to_string(cuts.value(0)));
            TerminalScreen screen(5, 20);
            QStringList titles;
            QByteArray sent;
            screen.titleChanged = [&titles](const QString& title) { titles.append(title); };
            screen.output = [&sent](const QByteArray& bytes) { sent += bytes; };
            qsizetype from = 0;
            for (const qsizetype at : cuts + QList<qsizetype> {c.bytes.size()}) {
                screen.feed(c.bytes.sliced(from, at - from));
                from = at;
            }
            EXPECT_EQ(titles, c.titles);
            EXPECT_EQ(sent, c.reply);
            EXPECT_EQ(screen.rowText(0), q(c.row));
        }
    }
}

// Sequences that made libvterm 0.1 write past its rows or arrays: the screen
// stays whole and shows what follows them.
TEST(TerminalScreenTest, HostileSequencesLeaveTheScreenWhole)
{
    const struct {
        const char* name;
        int rows;
        int columns;
        QByteArray before;
        QSize resized; // empty: no resize between the two writes
        QByteArray after;
        int row;
        const char* text;
    } cases[] = {
        {"a top margin past a smaller screen", 24, 80, "\x1b[10;20r", {80, 5}, "\x1b[5H\n\n\nabc", 4, "abc"},
        {"a left margin past a narrower screen", 24, 80, "\x1b[?69h\x1b[50;70s", {40, 5}, "\x1b[5H\nx", 4, "x"},
        {"a shrink that pushes the cursor's lines off", 3, 10, "top\x1b[3;1Hbottom\x1b[1;4H", {10, 1}, "!", 0,
            "bot!om"},
        {"a wide character repeated at the row's end", 4, 10, "\x1b[1;9H\xe8\xa1\xa8\x1b[1;10H\x1b[5b", {}, "", 1,
            "\xe8\xa1\xa8"},
        {"a narrow one repeated", 4, 10, "x\x1b[3b", {}, "y", 0, "xxxxy"},
        {"more parameters than the emulator holds", 4, 10, "\x1b[" + QByteArray(40, ';') + "1234567m", {}, "x", 0, "x"},
        {"counts past any screen", 4, 10, "\x1b[99999999999999999999A\x1b[4294967295;4294967295H", {}, "x", 0, "x"},
        // Left to the emulator, the first would take the text after the dropped second as its own end.
        {"a sequence an escape cut short and a dropped one after it", 4, 10, "\x1b[1;2\x1b[99999999P", {}, "x", 0, "x"},
        {"a wide character on a screen one column wide", 1, 1, "\xe8\xa1\xa8", {}, "", 0, "\xe8\xa1\xa8"},
        {"a wide character on a double-width line", 2, 3, "\x1b#6\xe8\xa1\xa8", {}, "", 0, "\xe8\xa1\xa8"},
        {"a character a control interrupted", 4, 10, "h\xd5\x1b[m9", {}, "", 0,
            "h\xef\xbf\xbd"
            "9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TerminalScreen screen(c.rows, c.columns);
        screen.feed(c.before);
        if (!c.resized.isEmpty())
            screen.resize(c.resized.height(), c.resized.width());
        screen.feed(c.after);
        EXPECT_EQ(screen.rowText(c.row), q(c.text));
        EXPECT_GE(screen.cursorRow(), 0);
        EXPECT_LT(screen.cursorRow(), screen.rows());
    }
}

// Repeats (REP) written in ways the emulator still takes as one: libvterm 0.1 loops
// for ever on a repeat before any character, so the screen must know every repeat
// it would take and do each itself.
TEST(TerminalScreenTest, EveryRepeatTheEmulatorWouldTakeEndsAndRepeatsTheLastCharacter)
{
    const struct {
        const char* name;
        QByteArray repeat; // two more of the last character
    } cases[] = {
        {"a byte above ASCII after the escape", "\x1b\xf4[2b"},
        {"a whole character after the escape", "\x1b\xe8\xa1\xa8[2b"},
        {"an intermediate after the escape", "\x1b \xf4[2b"},
        {"DEL among the parameters",
            "\x1b[\x7f"
            "2b"},
        {"DEL before the final byte",
            "\x1b[2\x7f"
            "b"},
    };
    // In a program of its own with an alarm, so that a hang fails the test instead of the suite.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ASSERT_EXIT(
        {
            alarm(10);
            for (const auto& c : cases) {
                TerminalScreen screen(4, 10);
                screen.feed(c.repeat);
                screen.feed("y");
            }
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TerminalScreen screen(4, 10);
        screen.feed("x" + c.repeat + "y");
        EXPECT_EQ(screen.rowText(0), q("xxxy"));
    }
}
