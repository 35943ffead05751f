#include "model/preview/TextBytes.h"
#include "model/preview/PreviewEditor.h"
#include "support/PrintQString.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace quon;
using namespace Qt::StringLiterals;

namespace {

// `before` and `after` as two pieces of strings that hold other units around them, as an edited text holds them.
EditedText::Units inPieces(const QString& before, const QString& after)
{
    const QString junk(7, u'#');
    return {{{junk + before + junk, junk.size(), before.size()}, {after + junk, 0, after.size()}},
        before.size() + after.size()};
}

// The pieces of the bytes `text` is saved as, each checked against the count of them all.
QByteArray bytesOf(
    const EditedText::Units& text, QStringConverter::Encoding encoding, bool crlf, qsizetype* largest = nullptr)
{
    const TextBytes made(text, encoding, crlf);
    QByteArray bytes;
    made.pieces([&](QByteArrayView piece) {
        if (largest)
            *largest = std::max(*largest, piece.size());
        bytes.append(piece);
    });
    EXPECT_EQ(made.size(), bytes.size());
    return bytes;
}

// What the whole text is saved as, made apart from the slices: each break CR LF, then encoded.
QByteArray expected(const QString& text, QStringConverter::Encoding encoding, bool crlf)
{
    QString written = text;
    if (crlf)
        written.replace(u"\r\n"_s, u"\n"_s).replace(u'\n', u"\r\n"_s);
    return encoding == QStringConverter::Latin1 ? written.toLatin1() : written.toUtf8();
}

struct BytesCase {
    const char* name;
    QString before;
    QString after;
    QStringConverter::Encoding encoding;
    bool crlf;
};

class TextBytesCases : public testing::TestWithParam<BytesCase> { };

TEST_P(TextBytesCases, SavedAsTheWholeTextWouldBe)
{
    const BytesCase& c = GetParam();
    qsizetype largest = 0;
    const QByteArray bytes = bytesOf(inPieces(c.before, c.after), c.encoding, c.crlf, &largest);
    EXPECT_EQ(bytes, expected(c.before + c.after, c.encoding, c.crlf));
    // A long text goes out in pieces, never held as bytes whole.
    EXPECT_LE(largest, 4 << 20);
}

// A text whose emoji straddle the first slices of a long text.
QString longText()
{
    QString text;
    for (int slice = 1; slice <= 2; ++slice)
        text += QString((1 << 20) - 1 - (slice == 1 ? 0 : 2), u'a') + u"\U0001F600\n"_s;
    return text;
}

INSTANTIATE_TEST_SUITE_P(Texts, TextBytesCases,
    testing::Values(BytesCase {"utf8", u"h\u00e9llo\n"_s, u"w\u00f6rld"_s, QStringConverter::Utf8, false},
        BytesCase {"latin1", u"caf\u00e9\n"_s, u"na\u00efve\n"_s, QStringConverter::Latin1, false},
        // The CR ending a piece and the LF starting the next are one break.
        BytesCase {"crlfAcrossPieces", u"one\r"_s, u"\ntwo\nthree\r\n"_s, QStringConverter::Utf8, true},
        BytesCase {"crlfTypedFirst", {}, u"\nx\r\r\n\n"_s, QStringConverter::Utf8, true},
        BytesCase {"pairAcrossPieces", u"a\xD83D"_s,
            u"\xDE00"
            "b"_s,
            QStringConverter::Utf8, false},
        BytesCase {"pairsAcrossSlices", longText(), longText(), QStringConverter::Utf8, true},
        BytesCase {"empty", {}, {}, QStringConverter::Utf8, true}),
    [](const testing::TestParamInfo<BytesCase>& info) { return std::string(info.param.name); });

TEST(TextBytes, AUnitTheEncodingCannotHoldRefusesTheSave)
{
    const struct {
        QString before, after;
        QStringConverter::Encoding encoding;
        QString named;
    } cases[] = {
        {u"caf\u00e9 "_s, u"\u20ac"_s, QStringConverter::Latin1, u"Latin-1"_s},
        {u"lone \xDE00 low"_s, {}, QStringConverter::Utf8, u"UTF-8"_s},
        {u"ends high "_s, u"\xD83D"_s, QStringConverter::Utf8, u"UTF-8"_s},
    };
    for (const auto& c : cases) {
        try {
            bytesOf(inPieces(c.before, c.after), c.encoding, false);
            ADD_FAILURE() << "encoded " << c.before.toStdString();
        } catch (const PreviewEditor::Failure& failure) {
            EXPECT_EQ(failure.kind(), PreviewEditor::Failure::Kind::unwritable);
            EXPECT_TRUE(failure.description().contains(c.named)) << failure.description().toStdString();
        }
    }
}

} // namespace
