/*
 * Checks the raw view of a file, which is either a hex dump or decoded text. `contents` reads the
 * file, picks the form, cuts what is too long and breaks up overlong lines; the helpers it is
 * built around are also tested directly on strings. The tests share a fixture that fixes the
 * locale and gives each one its own folder.
 */
#include "model/preview/RawFileText.h"
#include "support/PrintQString.h"
#include "support/TempDir.h"

#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace RawFileText = quon::RawFileText;
using quon::test::TempDir;
using namespace Qt::StringLiterals;

namespace {

class RawFileTextTest : public ::testing::Test {
protected:
    // The truncation notes group their digits by locale, as in 65,536. The default locale belongs
    // to the whole process, so it is put back after each test.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
    TempDir dir;
};

const QString textNote = QStringLiteral("\n\n… truncated at 33,554,432 bytes");

} // namespace

TEST_F(RawFileTextTest, HexDumpRows)
{
    QByteArray sixteen;
    for (char byte = 0x30; byte < 0x40; ++byte)
        sixteen += byte;
    const QString full = RawFileText::hexDump(sixteen, false);
    EXPECT_EQ(full, u"00000000  30 31 32 33 34 35 36 37  38 39 3a 3b 3c 3d 3e 3f   |0123456789:;<=>?|\n"_s);
    // Offset 8, gap 2, two groups of 23 with a gap of 2, gap 3, 18 for the bars and characters,
    // and the line feed: 80.
    EXPECT_EQ(full.size(), 80);

    const QString seventeen = RawFileText::hexDump(QByteArray(sixteen).append(0x1f), false);
    // The short row is padded so that its bar stands in column 61, as in a full row: 12 + 48 + 1.
    EXPECT_EQ(seventeen.split(u'\n')[1], u"00000010  1f"_s + QString(48, u' ') + u" |.|"_s);

    // 0x20 and 0x7e are the ends of the range shown as characters; the bytes just outside it
    // become dots.
    EXPECT_EQ(RawFileText::hexDump(QByteArray("\x1f\x20\x7e\x7f"), false).section(u'|', 1, 1), u". ~."_s);
    EXPECT_EQ(RawFileText::hexDump({}, false), QString());
    // The note brings one line feed of its own. After a row, which ends in another, that makes the
    // blank line the next test expects.
    EXPECT_EQ(RawFileText::hexDump({}, true), u"\n… truncated at 65,536 bytes"_s);
}

TEST_F(RawFileTextTest, HexModeReadsAtMost64KiB)
{
    const QString big = RawFileText::contents(dir.write(u"big.bin"_s, QByteArray(70'000, 'z')), true);
    // 65,536 bytes in rows of 16 are 4,096 rows, each with two bars.
    EXPECT_EQ(big.count(u'|'), 4096 * 2);
    EXPECT_TRUE(big.endsWith(u"|\n\n… truncated at 65,536 bytes"_s));
    const QString exact = RawFileText::contents(dir.write(u"exact.bin"_s, QByteArray(65'536, 'z')), true);
    EXPECT_EQ(exact.count(u'\n'), 4096);
    EXPECT_FALSE(exact.contains(u'…'));
}

TEST_F(RawFileTextTest, DecodesUtf8ElseLatin1ElseHex)
{
    const QByteArray windows1252 = "Caf\xe9 cr\xe8me br\xfbl\xe9\xa0\n";
    EXPECT_EQ(RawFileText::contents(dir.write(u"menu.txt"_s, windows1252), false), QString::fromLatin1(windows1252));

    // The explicit lengths keep the NULs. These bytes lead to a hex dump although the text form
    // was asked for.
    const QByteArray utf16 = QByteArray("\xff\xfe", 2) + QByteArray("h\0i\0\n\0", 6);
    EXPECT_TRUE(RawFileText::contents(dir.write(u"wide.txt"_s, utf16), false).startsWith(u"00000000  ff fe 68 00"_s));

    // Line ends and separators must come through unchanged, whether CR LF, a lone CR, NEL or
    // U+2028.
    const QByteArray special = "line\r\nnbsp\xc2\xa0 sep\xe2\x80\xa8 nel\xc2\x85 emoji\xf0\x9f\x98\x80\rend";
    EXPECT_EQ(RawFileText::contents(dir.write(u"special.txt"_s, special), false), QString::fromUtf8(special));

    // One invalid sequence turns the whole file to Latin-1, so even the valid euro sign before it
    // comes out as three characters.
    const QByteArray broken = "valid \xe2\x82\xac then \xff\xfe invalid";
    EXPECT_EQ(RawFileText::contents(dir.write(u"broken.txt"_s, broken), false), QString::fromLatin1(broken));
}

TEST_F(RawFileTextTest, NothingToShowGivesTheEmptyText)
{
    const QString fifo = dir.file(u"pipe.txt"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    dir.mkdir(u"folder.txt"_s);
    ASSERT_TRUE(QFile::link(u"/dev/zero"_s, dir.file(u"device.txt"_s)));
    dir.write(u"empty.txt"_s);
    // gone.txt is never created. The pipe has no writer, so a blocking open would hang here in
    // either mode.
    for (const char* name : {"pipe.txt", "folder.txt", "device.txt", "empty.txt", "gone.txt"})
        for (const bool hex : {false, true})
            EXPECT_EQ(RawFileText::contents(dir.file(QString::fromUtf8(name)), hex), QString()) << name << hex;
    EXPECT_EQ(RawFileText::contents(std::nullopt, false), QString());
}

TEST_F(RawFileTextTest, TruncatesOnlyFilesLongerThan32MiB)
{
    QByteArray exact(RawFileText::textLimit, 'a');
    // A line feed every 1,000 bytes keeps the lines short. Otherwise they would be broken up and
    // the sizes below would not match.
    for (qsizetype i = 999; i < exact.size(); i += 1000)
        exact[i] = '\n';
    const QString shown = RawFileText::contents(dir.write(u"exact.log"_s, exact), false);
    EXPECT_EQ(shown.size(), exact.size());

    // A three-byte character split by the cut: its two bytes inside are dropped.
    QByteArray longer = exact;
    longer.chop(2);
    // Two bytes less and three more make the file one byte longer than the limit.
    longer += "\xe2\x82\xac";
    const QString cut = RawFileText::contents(dir.write(u"longer.log"_s, longer), false);
    EXPECT_TRUE(cut.endsWith(QString(10, u'a') + textNote));
    EXPECT_EQ(cut.size(), exact.size() - 2 + textNote.size());
}

TEST_F(RawFileTextTest, ReshapesLongLines)
{
    // The quoted comma, colon and escaped quote must not be taken for structure, and the spaced
    // empty list must close up to [].
    QByteArray json = "{\"list\": [";
    while (json.size() < 50'000)
        json += "{\"k\": \"a,b:c\\\"\", \"n\": [ ], \"o\": {}},";
    json += "1]}";
    const QString shaped = RawFileText::contents(dir.write(u"min.json"_s, json), false);
    EXPECT_TRUE(shaped.startsWith(u"{\n  \"list\": [\n    {\n      \"k\": \"a,b:c\\\"\",\n      \"n\": [],\n"_s));
    EXPECT_LE(RawFileText::longestLine(shaped), 100);

    // No place to break within 1,000 + 200 characters, so the cut is made at 1,200: 3,000 gives
    // 1,200, 1,200 and 600.
    EXPECT_EQ(RawFileText::brokenLongLines(QString(3000, u'x'), 1000, 200),
        QString(1200, u'x') + u'\n' + QString(1200, u'x') + u'\n' + QString(600, u'x'));
    const QString log = RawFileText::contents(dir.write(u"one.log"_s, QByteArray(24'000, 'x')), false);
    EXPECT_EQ(log.count(u'\n'), 20);

    // One line of 20,000 characters still stays whole, while the 24,000 above are broken up.
    const QString short_ = QString(20'000, u'y');
    EXPECT_EQ(RawFileText::contents(dir.write(u"edge.log"_s, short_.toUtf8()), false), short_);
}

TEST_F(RawFileTextTest, ReindentedJSON)
{
    // Unbalanced input is accepted too: surplus closing brackets do not take the indent below
    // zero, and an open one at the end leaves its indented empty line.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {R"({"a":1,"b":[1,2]})", "{\n  \"a\": 1,\n  \"b\": [\n    1,\n    2\n  ]\n}"},
        {"{ \n }", "{}"},
        {"[\t]", "[]"},
        {R"(["x,y:z", "q\"]"])", "[\n  \"x,y:z\",\n  \"q\\\"]\"\n]"},
        {"]]", "\n]\n]"},
        {"{", "{\n  "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RawFileText::reindentedJSON(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST_F(RawFileTextTest, BrokenLongLines)
{
    // With a limit of 4 and 2 to spare, a line breaks after the first space or comma found from
    // the limit on, or at 6 characters if there is none. A line feed already in the text starts
    // the count again.
    const struct {
        QString in;
        QString out;
    } cases[] = {
        {u"aaaa bb cc"_s, u"aaaa \nbb cc"_s},
        {u"aaaaaaaaa"_s, u"aaaaaa\naaa"_s},
        {u"aa\naaaa,a"_s, u"aa\naaaa,\na"_s},
        // A non-BMP character and a combined accent count as one character each.
        {QString::fromUtf8("😀😀😀e\u0301 x"), QString::fromUtf8("😀😀😀e\u0301 \nx")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RawFileText::brokenLongLines(c.in, 4, 2), c.out) << c.in.toStdString();
}

TEST_F(RawFileTextTest, LongestLineAndFirstLine)
{
    EXPECT_EQ(RawFileText::longestLine(u"ab\r\ncd"_s), 2);
    EXPECT_EQ(RawFileText::longestLine(u"abc\n"_s), 3);
    EXPECT_EQ(RawFileText::longestLine(u"a\rbcd\u2028ef"_s), 6);
    EXPECT_EQ(RawFileText::longestLine(u""_s), 0);

    // Leading empty lines are skipped and the CR is not part of the line. A text of nothing but
    // line feeds has no first line, which differs from an empty one.
    EXPECT_EQ(RawFileText::firstLine(u"\n\n#!/bin/sh\r\nrest"_s), u"#!/bin/sh"_s);
    EXPECT_EQ(RawFileText::firstLine(u"\n\n"_s), std::nullopt);
    // A long first line is cut to 256 characters.
    EXPECT_EQ(RawFileText::firstLine(QString(300, u'z')), QString(256, u'z'));
}
