/*
 * Pins down what a query accepts, from single names and raw bytes up to whole files, without
 * walking a folder tree. The helpers build a FileSearchQuery with one side filled in; a
 * FileSearchMatcher compiles it in its constructor and is then asked about names or files. Content
 * tests write bytes into a TempDir, or feed a ContentScanner by hand to choose where a piece ends.
 * The last tests check the query's own summary text and its JSON form. The tests share no state,
 * so they can run in any order.
 */
#include "core/search/FileSearchMatcher.h"
#include "core/base/FileName.h"
#include "core/search/ContentScanner.h"
#include "core/search/FileSearch.h"
#include "core/search/FileSearchError.h"
#include "support/PrintQString.h"
#include "support/TempDir.h"

#include <QJsonObject>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace quon;
using quon::test::TempDir;
using namespace Qt::Literals::StringLiterals;

namespace {

using NameMode = FileSearchQuery::NameMode;
using ContentMode = FileSearchQuery::ContentMode;

// The content stays empty, so the name alone decides. The fields are filled by position: the last
// two are searchArchives and includeHidden, and reordering the struct would silently change what
// the tests ask.
FileSearchQuery named(const QString& name, NameMode mode, bool caseSensitive = false)
{
    return FileSearchQuery {name, mode, caseSensitive, {}, ContentMode::text, false, false, true};
}

// The mirror of named(): an empty wildcard accepts every name, which leaves the content as the
// single condition.
FileSearchQuery containing(const QString& content, ContentMode mode = ContentMode::text, bool caseSensitive = false)
{
    return FileSearchQuery {{}, NameMode::wildcard, false, content, mode, caseSensitive, false, true};
}

struct NameCase {
    const char* pattern;
    NameMode mode;
    bool caseSensitive;
    // Kept as a QString, unlike the pattern, because some names come from bytes that are not
    // UTF-8.
    QString name;
    bool matches;
};

} // namespace

TEST(FileSearchMatcher, MatchesNamesInEveryMode)
{
    // A lone E9 byte is not valid UTF-8. The decoded name must still match around that byte, and
    // "?" must take it as one character.
    const QString notUtf8 = FileName::decode(QByteArray("caf\xE9.txt"));
    // A blank pattern accepts everything, but a wildcard list made of nothing except separators
    // accepts nothing. Parts of a list are trimmed, so "*.jpg; *.PNG" does not look for a leading
    // space. In "ab*ba" the head and the tail need four characters between them, so "aba" with
    // three fails.
    const NameCase cases[] = {
        {"", NameMode::contains, false, u"anything"_s, true},
        {"   ", NameMode::wildcard, true, u".hidden"_s, true},
        {" \t", NameMode::regex, false, u"x"_s, true},
        {";", NameMode::wildcard, false, u"a.jpg"_s, false},
        {" ; ; ", NameMode::wildcard, false, u"a.jpg"_s, false},
        {"*.jpg; *.PNG", NameMode::wildcard, false, u"a.JPG"_s, true},
        {"*.jpg; *.PNG", NameMode::wildcard, false, u"b.png"_s, true},
        {"*.jpg; *.PNG", NameMode::wildcard, true, u"b.png"_s, false},
        {"*.jpg; *.PNG", NameMode::wildcard, true, u"b.PNG"_s, true},
        {"*", NameMode::wildcard, true, u".profile"_s, true}, // "*" takes a leading dot too
        {"?.txt", NameMode::wildcard, true, u"é.txt"_s, true}, // "?" is one character, not one byte
        {"caf?.txt", NameMode::wildcard, true, notUtf8, true},
        {"*\n*", NameMode::wildcard, true, u"two\nlines"_s, true},
        {"a*b*c", NameMode::wildcard, true, u"aXbYbc"_s, true},
        {"a*b*c", NameMode::wildcard, true, u"acb"_s, false},
        {"ab*ba", NameMode::wildcard, true, u"aba"_s, false}, // the ends may not overlap
        {"read*", NameMode::wildcard, false, u"README.md"_s, true},
        {"readme", NameMode::wildcard, true, u"readme.md"_s, false}, // no star: the whole name
        {"*.c", NameMode::wildcard, false, u"É.C"_s, true}, // case folded beyond ASCII
        {"*É*", NameMode::wildcard, false, u"café"_s, true},
        {"*.txt", NameMode::wildcard, true, notUtf8, true},
        {"*[.]c", NameMode::wildcard, true, u"a.c"_s, true},
        {"^a", NameMode::regex, false, u"abc"_s, true},
        {"^a", NameMode::regex, false, u"cab"_s, false},
        {"b", NameMode::regex, false, u"abc"_s, true},
        {"B", NameMode::regex, true, u"abc"_s, false},
        {"(a+)+$", NameMode::regex, false, QString(5000, u'a') + u'!', false}, // runs away: no match, no hang
        {" Foo ", NameMode::contains, false, u"xfooy"_s, true},
        {" Foo ", NameMode::contains, true, u"xfooy"_s, false},
        {"é", NameMode::contains, false, u"CAFÉ"_s, true},
        {"e\u0301", NameMode::contains, false, u"café"_s, false}, // names compare exactly: NFD is not NFC
        {"caf", NameMode::contains, true, notUtf8, true},
    };
    for (const NameCase& c : cases) {
        const FileSearchMatcher matcher(named(QString::fromUtf8(c.pattern), c.mode, c.caseSensitive));
        EXPECT_EQ(matcher.matchesName(c.name), c.matches) << c.pattern << " on " << c.name.toStdString();
    }
}

TEST(FileSearchMatcher, RefusesWhatDoesNotCompile)
{
    try {
        // Compiling happens in the constructor, so the declaration alone has to throw; FAIL is
        // reached when it does not.
        FileSearchMatcher matcher(named(u"("_s, NameMode::regex));
        FAIL() << "compiled";
    } catch (const FileSearchError& error) {
        EXPECT_EQ(error.kind(), FileSearchError::Kind::badRegex);
        // The wording belongs to the regex engine, so the test asks for some text and checks that
        // the description is built from it, without fixing the words.
        EXPECT_FALSE(error.engineText().isEmpty());
        EXPECT_EQ(error.description(), u"Invalid regular expression: "_s + error.engineText());
    }
    // The same text is no pattern in the other modes.
    EXPECT_NO_THROW(FileSearchMatcher(named(u"("_s, NameMode::contains)));
    EXPECT_NO_THROW(FileSearchMatcher(named(u"("_s, NameMode::wildcard)));

    // Refused for different reasons: an odd number of digits, blanks with no digits, a letter
    // beyond F, and a prefix with nothing after it.
    for (const char* hex : {"414", "  ", "4G", "0x", "4A6"}) {
        try {
            FileSearchMatcher matcher(containing(QString::fromUtf8(hex), ContentMode::hex));
            FAIL() << hex << " compiled";
        } catch (const FileSearchError& error) {
            EXPECT_EQ(error, FileSearchError::badHex()) << hex;
            EXPECT_EQ(error.description(), u"Hex bytes are pairs of digits 0–9 and A–F, spaces allowed."_s);
        }
    }
    // Empty hex content means no content condition and gives an empty needle, while two blanks
    // above are an error.
    EXPECT_TRUE(FileSearchMatcher(containing({}, ContentMode::hex)).needle().isEmpty());

    // The name is compiled first.
    FileSearchQuery both = containing(u"4G"_s, ContentMode::hex);
    both.name = u"("_s;
    both.nameMode = NameMode::regex;
    // EXPECT_THROW checks just the type, so the inner handler looks at the kind and then rethrows;
    // without the rethrow the outer check would see no exception and fail.
    EXPECT_THROW(
        {
            try {
                FileSearchMatcher matcher(both);
            } catch (const FileSearchError& error) {
                EXPECT_EQ(error.kind(), FileSearchError::Kind::badRegex);
                throw;
            }
        },
        FileSearchError);
}

TEST(FileSearch, ReadsHexBytes)
{
    // The explicit length in the "00 ff" row matters: built from a plain C string, the array would
    // end at the zero byte and be empty. Empty text yields no value here, although a matcher
    // accepts empty hex content.
    const struct {
        const char* text;
        std::optional<QByteArray> bytes;
    } cases[] = {
        {"4A 6f", QByteArray("\x4A\x6F")}, {"0x4a,0x6F", QByteArray("\x4A\x6F")}, {"4a:6f", QByteArray("\x4A\x6F")},
        {"4A-6F", QByteArray("\x4A\x6F")}, {"0x41 0X42", QByteArray("AB")}, {"41,42:43-44", QByteArray("ABCD")},
        {"\t00 ff", QByteArray("\x00\xFF", 2)}, {"4A6", std::nullopt}, {"4G", std::nullopt}, {"", std::nullopt},
        {"  ", std::nullopt}, {"41\n42", std::nullopt}, // a line break is no separator
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileSearch::hexBytes(QString::fromUtf8(c.text)), c.bytes) << c.text;
}

TEST(FileSearchMatcher, FindsContentFoldingAsciiOnly)
{
    const TempDir dir;
    // The ß is the same two bytes in pattern and file, so "Straße" matches once the ASCII letters
    // around it fold. É is C3 89 and é is C3 A9; those bytes are left alone and differ, although
    // name matching does treat the two as equal.
    const struct {
        const char* content;
        bool caseSensitive;
        QByteArray file;
        bool holds;
    } cases[] = {
        {"Straße", false, "ein STRAßE hier", true},
        {"strasse", false, "ein STRAßE hier", false},
        {"É", false, "caf\xC3\xA9", false}, // only ASCII letters fold
        {"Error", true, "an error", false},
        {"Error", false, "an ERROR", true},
        {"", false, "", true},
    };
    for (const auto& c : cases) {
        const QString file = dir.write(u"f.txt"_s, c.file);
        EXPECT_EQ(FileSearchMatcher(containing(QString::fromUtf8(c.content), ContentMode::text, c.caseSensitive))
                      .fileContains(file),
            c.holds)
            << c.content;
    }
    // Hex bytes match exactly, whatever the case flag says.
    const QString file = dir.write(u"bytes"_s, "xyJo");
    // 4A 6F is "Jo", found at the very end of the file. The lower-case "jo" is 6A 6F and must not
    // match, even though this query is not case-sensitive.
    EXPECT_TRUE(FileSearchMatcher(containing(u"4A 6f"_s, ContentMode::hex)).fileContains(file));
    EXPECT_FALSE(
        FileSearchMatcher(containing(u"4a 6f"_s, ContentMode::hex)).fileContains(dir.write(u"lower"_s, "xyjo")));
}

// Every place a needle can sit, at both ends of the wide steps the scan takes,
// against folding the text and a plain search.
TEST(ContentScanner, FindsTheNeedleWhereverItSits)
{
    // When folding, just the text goes through foldAscii and the needle is used as given, so the
    // needles are written in lower case. The offset starts at -1 for a text without the needle;
    // for the twelve-byte needle the first such text has 11 bytes, one too short to hold it.
    for (const QByteArray& needle : {QByteArray("q"), QByteArray("q4"), QByteArray("quonneedle42"), QByteArray("4-q")})
        for (const bool folds : {false, true})
            for (int size = 0; size <= 40; ++size)
                for (int at = -1; at + needle.size() <= size; ++at) {
                    // No needle contains an "x", so the filler cannot complete a match.
                    QByteArray text(size, 'x');
                    // With folding on, odd offsets get the upper-case form: at 3 the text holds
                    // "QUONNEEDLE42", at 4 the lower-case one.
                    if (at >= 0)
                        text.replace(at, needle.size(), folds && at % 2 ? needle.toUpper() : needle);
                    else if (size > 0)
                        text[size / 2] = 'Q'; // a first letter alone is no match
                    // The expected answer is computed, not written down: for the needle "q" with
                    // folding, a lone Q does match and both sides must say so. The copy keeps the
                    // text given to occurs unfolded.
                    QByteArray folded = text;
                    if (folds)
                        ContentScanner::foldAscii(folded.data(), folded.size());
                    EXPECT_EQ(ContentScanner::occurs(text, needle, folds), folded.contains(needle))
                        << needle.constData() << " in " << text.constData() << (folds ? " folding" : "");
                }
}

TEST(FileSearchMatcher, FindsANeedleAcrossTheBlockBoundary)
{
    const TempDir dir;
    const qsizetype block = FileSearchMatcher::blockSize;
    const FileSearchMatcher matcher(containing(u"needle"_s));
    // Three offsets split the needle at the first boundary, as NEE|DLE, N|EEDLE and NEEDL|E; one
    // starts exactly on it, and the last splits NE|EDLE at the second boundary.
    for (const qsizetype at : {block - 3, block - 1, block - 5, block, 2 * block - 2}) {
        QByteArray data(2 * block + 10, 'x');
        data.replace(at, 6, "NEEDLE");
        EXPECT_TRUE(matcher.fileContains(dir.write(u"big"_s, data))) << at;

        // The cut falls after "NE". The scanner has to carry those two bytes over, and an empty
        // piece in between must not make it lose them.
        ContentScanner scanner = matcher.scanner();
        EXPECT_FALSE(scanner.feed(QByteArrayView(data).first(at + 2)));
        EXPECT_FALSE(scanner.feed({}));
        EXPECT_TRUE(scanner.feed(QByteArrayView(data).sliced(at + 2)));
        EXPECT_TRUE(scanner.found());
    }
    QByteArray near(block + 10, 'x');
    // Five of the six letters straddle the boundary and an "x" follows, so carried bytes must not
    // turn a near miss into a match.
    near.replace(block - 3, 5, "NEEDL");
    EXPECT_FALSE(matcher.fileContains(dir.write(u"near"_s, near)));
    // With nothing to look for, the scanner counts as found before it is fed.
    EXPECT_TRUE(FileSearchMatcher(containing({})).scanner().found());
}

TEST(FileSearchMatcher, NeverReadsWhatIsNotARegularFile)
{
    const TempDir dir;
    const QString fifo = dir.file(u"pipe"_s);
    ASSERT_EQ(::mkfifo(FileName::encode(fifo).constData(), 0600), 0);
    const QString kernel = dir.file(u"k.txt"_s);
    // The link has an ordinary name, and stat calls its target a regular file, so neither the name
    // nor the file type is enough to rule it out.
    ASSERT_EQ(::symlink("/proc/self/status", FileName::encode(kernel).constData()), 0);
    const FileSearchMatcher matcher(containing(u"a"_s));
    for (const QString& path : {fifo, u"/dev/zero"_s, u"/dev/null"_s, u"/proc/self/status"_s, kernel,
             u"/sys/kernel/mm/transparent_hugepage/enabled"_s}) {
        // Read, the kernel's files hold an "a" and the FIFO and /dev/zero never end.
        EXPECT_FALSE(matcher.fileContains(path)) << path.toStdString();
    }
    // A path that does not exist is a plain no, not an exception.
    EXPECT_FALSE(matcher.fileContains(dir.file(u"missing"_s)));
}

TEST(FileSearchQuery, Summaries)
{
    // The name is trimmed for display, the content is not: " *.txt " loses its blanks while " x "
    // keeps them. A blank name with no content reads as "every file".
    const struct {
        FileSearchQuery query;
        QString summary;
    } cases[] = {
        {FileSearchQuery {u" *.txt "_s, NameMode::wildcard, false, u"error"_s, ContentMode::text, false, false, true},
            u"“*.txt” containing “error”"_s},
        {named(u"a.*b"_s, NameMode::regex), u"/a.*b/"_s},
        {containing(u"FF D8"_s, ContentMode::hex), u"containing bytes FF D8"_s},
        {containing(u" x "_s), u"containing “ x ”"_s},
        {named(u" \t"_s, NameMode::contains), u"every file"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.query.summary(), c.summary);
}

TEST(FileSearchQuery, StoredFormNeedsEveryKey)
{
    // The two case flags differ, and so do the last two flags, so a swap within either pair would
    // break the round trip.
    const FileSearchQuery query {u"a"_s, NameMode::regex, true, u"b"_s, ContentMode::hex, false, true, false};
    EXPECT_EQ(FileSearchQuery::fromJson(query.toJson()), query);
    QJsonObject missing = query.toJson();
    // A missing key rejects the whole object instead of falling back to a default.
    missing.remove(u"includeHidden"_s);
    EXPECT_EQ(FileSearchQuery::fromJson(missing), std::nullopt);
    QJsonObject glob = query.toJson();
    glob[u"nameMode"_s] = u"glob"_s;
    EXPECT_EQ(FileSearchQuery::fromJson(glob), std::nullopt);
    QJsonObject wrongType = query.toJson();
    // The number 1 is not taken for true.
    wrongType[u"searchArchives"_s] = 1;
    EXPECT_EQ(FileSearchQuery::fromJson(wrongType), std::nullopt);
}
