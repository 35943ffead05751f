/*
 * Compresses PDFs with the real Ghostscript and checks size, colour, names and errors. One
 * document of photos is built for the whole suite; copyOfPhotos() gives a test its own input,
 * compress() waits for the batch, and qpdf looks at results independently of Ghostscript. Broken
 * inputs and a script that crashes show that a failed run leaves no output behind.
 */
#include "ConvertFixtures.h"
#include "StreamText.h"
#include "core/base/FileName.h"
#include "core/convert/PDFCompressor.h"
#include "support/FileContents.h"
#include "support/PhotoPdf.h"
#include "support/PrintQString.h"
#include "support/RandomBytes.h"
#include "support/TempDir.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

BatchEnd compress(const QStringList& inputs, const PDFPreset& preset, const QString& tool = ghostscript)
{
    return settle(PDFCompressor(tool).compress(inputs, preset));
}

// Text for a failed assertion; it is empty when the batch ended with outputs or with another kind
// of exception.
QString describe(const BatchEnd& end)
{
    return end.error ? end.error->description() : QString();
}

// A 20-page document of photos, made once for the suite: 150 dpi JPEGs of quality 95.
class PDFBatch : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder = new TempDir;
        // The fixed seed gives the same plasma pictures on every run. The name plasma:fractal
        // stands twenty times, and %02d numbers the files from p-00.jpg to p-19.jpg.
        const ShellResult made = shell(u"cd "_s + shellQuote(folder->path()) + u" && "_s + imageMagick
            + u" -seed 7 -size 1200x900"_s + u" plasma:fractal"_s.repeated(20) + u" -quality 95 p-%02d.jpg"_s);
        QList<QByteArray> jpegs;
        // The number is padded with a zero to two digits, to match the names ImageMagick wrote.
        for (int i = 0; i < 20; ++i)
            jpegs << test::fileContents(folder->file(u"p-%1.jpg"_s.arg(i, 2, 10, QChar(u'0'))));
        photos = folder->file(u"photos.pdf"_s);
        // An empty path marks a failure here, and SetUp then fails each test with a clear message.
        if (made.status != 0 || !writePhotoPdf(photos, jpegs, 1200, 900))
            photos.clear();
    }
    static void TearDownTestSuite() { delete folder; }

    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(ghostscript)) << "Ghostscript is missing: run scripts/install-deps";
        ASSERT_FALSE(photos.isEmpty()) << "the photo PDF could not be made";
    }

    // Outputs are written beside their input, so a copy keeps them in the test's own folder and
    // leaves the shared document unchanged.
    QString copyOfPhotos(const QString& name)
    {
        const QString path = dir.file(name);
        EXPECT_TRUE(QFile::copy(photos, path));
        return path;
    }

    static inline TempDir* folder = nullptr;
    static inline QString photos;
    TempDir dir;
};

} // namespace

TEST_F(PDFBatch, EveryBuiltInPresetShrinksAPhotoDocument)
{
    const QString input = copyOfPhotos(u"photos.pdf"_s);
    for (const PDFPreset& preset : PDFPreset::defaults()) {
        const BatchEnd end = compress({input}, preset);
        ASSERT_TRUE(end.outputs) << preset.name << describe(end);
        // All presets share one input and one folder. The exact name therefore also shows that no
        // two presets have the same suffix: the second would get a count.
        EXPECT_EQ(QFileInfo(end.outputs->first()).fileName(), u"photos" + preset.suffix + u".pdf");
        EXPECT_LT(QFileInfo(end.outputs->first()).size(), QFileInfo(input).size() * 3 / 4) << (preset.name);
        EXPECT_EQ(shell(u"qpdf --show-npages "_s + shellQuote(end.outputs->first())).output.trimmed(), u"20"_s);
    }
}

TEST_F(PDFBatch, GreyOutputHoldsOnlyDeviceGray)
{
    const QString input = copyOfPhotos(u"photos.pdf"_s);
    PDFPreset grey = PDFPreset::defaults().at(3);
    grey.grayscale = true;
    const BatchEnd end = compress({input}, grey);
    ASSERT_TRUE(end.outputs) << (describe(end));
    // The --qdf form unpacks the streams, and disabling object streams writes every object out as
    // plain text, so colour space names can be found by a text search.
    const QString expanded
        = shell(u"qpdf --qdf --object-streams=disable %1 -"_s.arg(shellQuote(end.outputs->first()))).output;
    // Also proves that qpdf gave usable text; on empty output the two checks below would pass
    // without meaning anything.
    EXPECT_TRUE(expanded.contains(u"/DeviceGray"_s));
    EXPECT_FALSE(expanded.contains(u"/DeviceRGB"_s));
    EXPECT_FALSE(expanded.contains(u"/DeviceCMYK"_s));
}

TEST_F(PDFBatch, NamesThatGhostscriptWouldReadAreTakenLiterally)
{
    // Ghostscript would take %d as a page number, a leading dash as an option and a leading @ as a
    // file of arguments. The blank and the quotes try the passing on of names.
    const QStringList names {
        u"r%d.pdf"_s, u"my report.pdf"_s, u"it's \"q\".pdf"_s, u"-dNOSAFER.pdf"_s, u"@args.pdf"_s, u"same.pdf"_s};
    QStringList inputs;
    for (const QString& name : names)
        inputs << copyOfPhotos(name);
    PDFPreset preset = PDFPreset::defaults().at(3);
    // Without a suffix each output wants its input's own name, so every one has to count to 2.
    preset.suffix.clear();
    const BatchEnd end = compress(inputs, preset);
    ASSERT_TRUE(end.outputs) << (describe(end));
    QStringList made;
    for (const QString& output : *end.outputs)
        made << QFileInfo(output).fileName();
    EXPECT_EQ(made,
        (QStringList {u"r%d 2.pdf"_s, u"my report 2.pdf"_s, u"it's \"q\" 2.pdf"_s, u"-dNOSAFER 2.pdf"_s,
            u"@args 2.pdf"_s, u"same 2.pdf"_s}));
    // Six inputs and six outputs, with no page files from "r%d" and no leftovers.
    EXPECT_EQ(namesIn(dir.path()).size(), 12);
}

TEST_F(PDFBatch, BrokenDocumentsFailAndLeaveNothing)
{
    // The header is right, so the file reaches Ghostscript and fails there. The PostScript below
    // is refused by its first bytes in spite of its name.
    const QString random = dir.write(u"random.pdf"_s, "%PDF-1.4\n" + test::randomBytes(test::testSeed(), 20000));
    const QString postscript = dir.write(u"script.pdf"_s, "%!PS-Adobe-3.0\n(x) print\nshowpage\n");
    const QString encrypted = dir.file(u"locked.pdf"_s);
    // The document now needs a password to open, and compress() has none to give.
    ASSERT_EQ(
        shell(u"qpdf --encrypt secret secret 256 -- %1 %2"_s.arg(shellQuote(photos), shellQuote(encrypted))).status, 0);
    struct Case {
        QString input;
        ConvertError::Kind kind;
    };
    const Case cases[] = {
        {random, ConvertError::Kind::failed},
        {encrypted, ConvertError::Kind::failed},
        {postscript, ConvertError::Kind::refused},
    };
    for (const Case& c : cases) {
        const BatchEnd end = compress({c.input}, PDFPreset::defaults().at(1));
        ASSERT_TRUE(end.error) << (c.input);
        EXPECT_EQ(end.error->kind(), c.kind) << (c.input);
    }
    EXPECT_EQ(namesIn(dir.path()), (QStringList {u"locked.pdf"_s, u"random.pdf"_s, u"script.pdf"_s}));
}

TEST_F(PDFBatch, ATruncatedDocumentEndsOneWayOrTheOtherWithoutLeftovers)
{
    const QString cut = copyOfPhotos(u"cut.pdf"_s);
    // Half the file loses the cross-reference table at its end. Ghostscript may rebuild it or give
    // up, so both ends are accepted; what must hold is that the folder has either one finished
    // output or none.
    QFile::resize(cut, QFileInfo(cut).size() / 2);
    const BatchEnd end = compress({cut}, PDFPreset::defaults().at(1));
    if (end.outputs)
        EXPECT_EQ(namesIn(dir.path()), (QStringList {u"cut.pdf"_s, u"cut_q85.pdf"_s}));
    else
        EXPECT_EQ(namesIn(dir.path()), QStringList {u"cut.pdf"_s}) << (describe(end));
}

TEST_F(PDFBatch, AToolThatDiesMidWriteLeavesNoPartialFile)
{
    const QString input = copyOfPhotos(u"a.pdf"_s);
    // The loop finds the output option and cuts off its prefix to get the path. The script then
    // writes half a document, sends one message to standard error and ends itself with a signal,
    // so there is no normal exit status.
    const QString tool = dir.write(u"tools/gs"_s,
        "#!/bin/sh\nfor a; do case \"$a\" in -sOutputFile=*) out=${a#-sOutputFile=};; esac; done\n"
        "printf '%%PDF-1.6 half' > \"$out\"\necho 'writing page 3' >&2\nkill -SEGV $$\n");
    ::chmod(FileName::encode(tool).constData(), 0755);
    const BatchEnd end = compress({input}, PDFPreset::defaults().at(1), tool);
    ASSERT_TRUE(end.error);
    EXPECT_EQ(end.error->kind(), ConvertError::Kind::failed);
    // The line break that echo adds is gone from the kept message.
    EXPECT_EQ(end.error->output(), u"writing page 3"_s);
    // The tools folder belongs to this test; what must be absent is any PDF besides the input.
    EXPECT_EQ(namesIn(dir.path()), (QStringList {u"a.pdf"_s, u"tools"_s}));
}
