/*
 * Converts pictures with the real ImageMagick and checks the results, the output names, the errors
 * and what is left in the folder. Each test has its own temporary folder: make() puts a picture
 * there, convert() runs a batch and waits for its end, and a listing of the folder then shows
 * leftovers. Where the tool itself matters, a script or a folder takes its place, and one test
 * runs its batch in a child process without privileges.
 */
#include "ConvertFixtures.h"
#include "StreamText.h"
#include "core/base/Error.h"
#include "core/base/FileName.h"
#include "core/convert/ImageConverter.h"
#include "support/FileContents.h"
#include "support/PrintQString.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Leaves size, quality and suffix at their defaults, so a test depends only on the format.
ImagePreset presetFor(const QString& format)
{
    return ImagePreset {.name = u"test"_s, .format = format};
}

// Returns only when the batch has ended, so a test may list the folder straight away. Errors come
// back inside BatchEnd rather than being thrown.
BatchEnd convert(const QStringList& inputs, const ImagePreset& preset)
{
    return settle(ImageConverter(imageMagick).convert(inputs, preset));
}

class ImageBatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp skips the body of the test, so a missing tool gives this one
        // message in place of many odd ones.
        ASSERT_TRUE(QFile::exists(imageMagick)) << "ImageMagick is missing: run scripts/install-deps";
    }
    // Makes `name` in the folder with ImageMagick's own arguments before it,
    // under a plain name first: ImageMagick reads "%d" or "[0]" in its output's name.
    QString make(const QString& name, const QString& arguments)
    {
        // Keeps the text after the last dot, because ImageMagick chooses the format it writes by
        // the extension: "%d 100%.png" is first made as fixture.png.
        const QString plain = dir.file(u"fixture."_s + name.section(u'.', -1));
        // magick() returns the tool's own text on success, so a picture that was made with any
        // printed message fails here too.
        EXPECT_EQ(magick(arguments + u' ' + shellQuote(plain)), QString()) << name;
        const QString path = dir.file(name);
        // QFile::rename does not replace an existing file, so making the same name twice in one
        // test fails.
        EXPECT_TRUE(QFile::rename(plain, path)) << name;
        return path;
    }

    TempDir dir;
};

} // namespace

TEST_F(ImageBatch, TransparentPngBecomesAJpegOnWhiteWithTheAskedWidthDensityAndQuality)
{
    // Only the left 100 of 400 columns are red; the rest is transparent.
    const QString png = make(u"a.png"_s, u"-size 400x200 xc:none -fill red -draw 'rectangle 0,0 99,199'"_s);
    // A width of 200 alone halves both sides, 400x200 to 200x100. The red then ends near column
    // 50, and the point 180,50 checked below lies well inside the part that was transparent.
    const ImagePreset preset {.format = u"jpg"_s, .dpi = 150, .width = 200, .quality = 77, .suffix = u"_small"_s};
    const BatchEnd end = convert({png}, preset);
    ASSERT_TRUE(end.outputs) << (end.error ? end.error->description() : QString());
    EXPECT_EQ(*end.outputs, QStringList {dir.file(u"a_small.jpg"_s)});
    EXPECT_EQ(identify(u"%m %w %h %x %U %Q"_s, end.outputs->first()), u"JPEG 200 100 150 PixelsPerInch 77"_s);
    // The transparent right part lies on white.
    EXPECT_EQ(magick(shellQuote(end.outputs->first())
                  + u" -format '%[fx:int(255*p{180,50}.r)] "
                    "%[fx:int(255*p{180,50}.b)]' info:"_s),
        u"255 255"_s);
    EXPECT_EQ(namesIn(dir.path()), (QStringList {u"a.png"_s, u"a_small.jpg"_s}));
}

TEST_F(ImageBatch, ExifOrientationIsApplied)
{
    const QString jpg = make(u"turned.jpg"_s, u"-size 40x20 xc:blue"_s);
    // Orientation 6 asks the viewer for a quarter turn, and -n lets exiftool take the bare number.
    // The stored 40x20 must therefore come out as 20x40.
    ASSERT_EQ(shell(u"exiftool -q -overwrite_original -Orientation=6 -n "_s + shellQuote(jpg)).status, 0);
    const BatchEnd end = convert({jpg}, presetFor(u"png"_s));
    ASSERT_TRUE(end.outputs);
    EXPECT_EQ(identify(u"%w %h"_s, end.outputs->first()), u"20 40"_s);
}

TEST_F(ImageBatch, FramesAndPagesFollowTheOutputFormat)
{
    QString frames;
    // The reds run from 0 to 220 in steps of 20, so no two of the twelve frames are alike.
    for (int i = 0; i < 12; ++i)
        frames += u" xc:'rgb(%1,0,0)'"_s.arg(i * 20);
    const QString gif = make(u"anim.gif"_s, u"-size 30x20 -delay 5"_s + frames);
    const QString tif = make(u"scan.tif"_s, u"-size 30x20 xc:red xc:green xc:blue"_s);
    const QString heic = make(u"p.heic"_s, u"-size 30x20 xc:green"_s);
    const QString avif = make(u"p.avif"_s, u"-size 30x20 xc:blue"_s);
    struct Case {
        QString input;
        QString format;
        QString frames; // identify's count of pictures
    };
    // The output's format decides: tif takes all frames, in capitals as well, while png, jpg and
    // webp take the first one even from an input with many.
    const Case cases[] = {
        {gif, u"png"_s, u"1"_s},
        {gif, u"tif"_s, u"12"_s},
        {tif, u"png"_s, u"1"_s},
        {tif, u"TIF"_s, u"3"_s},
        {heic, u"png"_s, u"1"_s},
        {avif, u"jpg"_s, u"1"_s},
        {tif, u"webp"_s, u"1"_s},
    };
    for (const Case& c : cases) {
        const BatchEnd end = convert({c.input}, presetFor(c.format));
        ASSERT_TRUE(end.outputs) << (c.input) << (end.error ? end.error->description() : QString());
        // identify prints its text once for each frame, so twelve frames give the line "12" twelve
        // times. The first line is enough.
        EXPECT_EQ(identify(u"%n\\n"_s, end.outputs->first()).split(u'\n').first(), c.frames) << (c.input) << c.format;
    }
}

TEST_F(ImageBatch, NeverReplacesAFileAndSkipsOneMadeDuringTheRun)
{
    const QString png = make(u"a.png"_s, u"-size 10x10 xc:red"_s);
    const QByteArray original = test::fileContents(png);
    // The input itself holds the name a.png, so the output has to count on to "a 2.png".
    const BatchEnd same = convert({png}, presetFor(u"png"_s));
    ASSERT_TRUE(same.outputs);
    EXPECT_EQ(*same.outputs, QStringList {dir.file(u"a 2.png"_s)});
    EXPECT_EQ(test::fileContents(png), original);

    // A stand-in that makes the chosen name itself while it runs.
    const QString tool = dir.write(u"tools/convert"_s,
        "#!/bin/sh\nprintf mine > \"$QUON_CLAIM\"\nfor last; do :; done\nprintf picture > \"${last#*:}\"\n");
    ::chmod(FileName::encode(tool).constData(), 0755);
    const QString claimed = dir.file(u"a.jpg"_s);
    qputenv("QUON_CLAIM", FileName::encode(claimed));
    // a.jpg is free when the batch starts and taken once the script has run. Moving the result
    // into place must therefore notice an existing file and go on to the next name; a plain rename
    // would replace "mine".
    const BatchEnd raced = settle(ImageConverter(tool).convert({png}, presetFor(u"jpg"_s)));
    qunsetenv("QUON_CLAIM");
    ASSERT_TRUE(raced.outputs) << (raced.error ? raced.error->description() : QString());
    EXPECT_EQ(*raced.outputs, QStringList {dir.file(u"a 2.jpg"_s)});
    EXPECT_EQ(test::fileContents(claimed), "mine");
    EXPECT_EQ(test::fileContents(dir.file(u"a 2.jpg"_s)), "picture");
}

TEST_F(ImageBatch, HostileNamesAreNeitherOptionsNorCodersNorFrameRanges)
{
    // In order: a leading dash looks like an option, "msl:" like a coder, "[1-3]" like a frame
    // range and "%d" like a number to fill in. The quotes try the quoting of names, and a leading
    // @ asks ImageMagick to read a list from a file.
    const QStringList names {
        u"-resize.png"_s, u"msl:x.png"_s, u"x[1-3].png"_s, u"%d 100%.png"_s, u"it's \"q\".png"_s, u"@list.png"_s};
    QStringList inputs;
    for (const QString& name : names)
        inputs << make(name, u"-size 12x8 xc:green"_s);
    const BatchEnd end = convert(inputs, ImagePreset {.format = u"jpg"_s, .quality = 90, .suffix = u"_c"_s});
    ASSERT_TRUE(end.outputs) << (end.error ? end.error->description() : QString());
    for (const QString& output : *end.outputs)
        EXPECT_EQ(identify(u"%m %w %h"_s, output), u"JPEG 12 8"_s) << (output);
    // Outputs stand in the order of their inputs, so index 2 belongs to x[1-3].png, whose brackets
    // must survive in the new name.
    EXPECT_EQ(end.outputs->at(2), dir.file(u"x[1-3]_c.jpg"_s));
}

TEST_F(ImageBatch, RefusesWhatIsNoAllowedPictureUnreadAndLeavesNothing)
{
    const QString svgFile = dir.write(u"passwd.svg"_s,
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"10\" "
        "height=\"10\"><image xlink:href=\"/etc/passwd\" width=\"10\" height=\"10\"/></svg>");
    const QString svgWeb = dir.write(
        u"web.svg"_s, "<svg xmlns=\"http://www.w3.org/2000/svg\"><image href=\"http://127.0.0.1:9/x.png\"/></svg>");
    // The name says JPEG and the content is PostScript: the bytes decide, not the extension.
    const QString postscript = dir.write(u"photo.jpg"_s, "%!PS-Adobe-3.0\n(/etc/passwd) (r) file\nshowpage\n");
    const QString text = dir.write(u"notes.jpg"_s, "just some text\n");
    const QString fifo = dir.file(u"x.png"_s);
    // Nothing ever writes to this FIFO, so a plain open for reading would hang the test rather
    // than fail it.
    ASSERT_EQ(::mkfifo(FileName::encode(fifo).constData(), 0644), 0);
    for (const QString& input : {svgFile, svgWeb, postscript, text, fifo}) {
        const BatchEnd end = convert({input}, presetFor(u"png"_s));
        ASSERT_TRUE(end.error) << (input);
        // `refused` sets these apart from files on which the tool ran and failed, which end as
        // `failed`.
        EXPECT_EQ(end.error->kind(), ConvertError::Kind::refused) << (input);
        EXPECT_EQ(end.error->path(), input);
    }
    // The FIFO shows up as x.png because namesIn() also lists system entries.
    EXPECT_EQ(
        namesIn(dir.path()), (QStringList {u"notes.jpg"_s, u"passwd.svg"_s, u"photo.jpg"_s, u"web.svg"_s, u"x.png"_s}));
}

TEST_F(ImageBatch, DamagedPicturesFailWithTheToolsMessage)
{
    const QString jpg = make(u"cut.jpg"_s, u"-size 300x300 plasma:"_s);
    // The first bytes still say JPEG, so the file is let through to the tool, which then finds the
    // picture cut off.
    QFile::resize(jpg, 400);
    // A PNG whose header claims 50,000 × 50,000 pixels: refused by the limits, never decoded.
    const QString bomb = make(u"bomb.png"_s, u"-size 1x1 xc:white"_s);
    {
        QByteArray bytes = test::fileContents(bomb);
        const QByteArray wide = QByteArray::fromHex("0000c350"); // 50,000
        // A PNG has 8 bytes of signature, 4 of length and 4 of "IHDR", so the width starts at byte
        // 16 and the height at byte 20, both with the high byte first. Four bytes replace four,
        // which leaves all later offsets as they were.
        bytes.replace(16, 4, wide);
        bytes.replace(20, 4, wide);
        // The end of this block closes the file, so the new bytes are on disk before the batch
        // reads them.
        QFile file(bomb);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    for (const QString& input : {jpg, bomb}) {
        const BatchEnd end = convert({input}, presetFor(u"png"_s));
        ASSERT_TRUE(end.error) << (input);
        EXPECT_EQ(end.error->kind(), ConvertError::Kind::failed) << (input);
        EXPECT_FALSE(end.error->output().isEmpty()) << (input);
    }
    EXPECT_EQ(namesIn(dir.path()), (QStringList {u"bomb.png"_s, u"cut.jpg"_s}));
}

TEST_F(ImageBatch, BadPresetsFailTheBatchBeforeAnyRun)
{
    const QString png = make(u"a.png"_s, u"-size 10x10 xc:red"_s);
    struct Case {
        ImagePreset preset;
        ConvertError::Kind kind;
        QString says; // part of the tool's message, when the tool ran
    };
    // The slashes would carry the output out of the input's folder.
    const ImagePreset upward {.format = u"png"_s, .suffix = u"/../x"_s};
    // The system's file calls end a name at a NUL, so the file made would not bear the name that
    // was chosen.
    const ImagePreset nul {.format = u"png"_s, .suffix = u"a\u0000b"_s};
    const Case cases[] = {
        {presetFor(u"../png"_s), ConvertError::Kind::badFormat, {}},
        {presetFor(u""_s), ConvertError::Kind::badFormat, {}},
        {upward, ConvertError::Kind::badSuffix, {}},
        {nul, ConvertError::Kind::badSuffix, {}},
        // Plain names, refused by the policy: a script, the X display, and PDF, which Debian's policy forbids.
        {presetFor(u"msl"_s), ConvertError::Kind::failed, u"security policy"_s},
        {presetFor(u"x"_s), ConvertError::Kind::failed, u"security policy"_s},
        {presetFor(u"pdf"_s), ConvertError::Kind::failed, u"not allowed by the security policy `PDF'"_s},
    };
    for (const Case& c : cases) {
        const BatchEnd end = convert({png}, c.preset);
        ASSERT_TRUE(end.error) << (c.preset.format);
        EXPECT_EQ(end.error->kind(), c.kind) << (c.preset.format);
        // Where the case gives no text, contains() holds for any output and only the kind is
        // checked.
        EXPECT_TRUE(end.error->output().contains(c.says)) << (end.error->output());
    }
    // Holds after the runs that the policy stopped as well as after the presets that never reached
    // the tool.
    EXPECT_EQ(namesIn(dir.path()), QStringList {u"a.png"_s});
}

TEST_F(ImageBatch, OurPolicyHoldsInAFolderWhoseNameIsNotUtf8)
{
    // The byte 0xff cannot occur in UTF-8. FileName carries it through a QString and back, which
    // is why the folder is made and the picture moved with system calls on encoded bytes.
    const QString folder = dir.path() + u'/' + FileName::decode("photos-\xff");
    ASSERT_EQ(::mkdir(FileName::encode(folder).constData(), 0755), 0);
    const QString made = make(u"a.png"_s, u"-size 10x10 xc:red"_s);
    const QString png = folder + u"/a.png"_s;
    ASSERT_EQ(::rename(FileName::encode(made).constData(), FileName::encode(png).constData()), 0);
    // An ordinary conversion must work here first; otherwise the refusal below could come from the
    // folder's name alone.
    ASSERT_TRUE(convert({png}, presetFor(u"jpg"_s)).outputs);
    // Only our policy refuses the X display as an output.
    const BatchEnd display = convert({png}, presetFor(u"x"_s));
    ASSERT_TRUE(display.error);
    EXPECT_TRUE(display.error->output().contains(u"security policy `X'"_s)) << display.error->output();
}

TEST_F(ImageBatch, StopsAtTheFirstFailureKeepingEarlierOutputs)
{
    const QString a = make(u"a.png"_s, u"-size 10x10 xc:red"_s);
    const QString b = dir.write(u"b.png"_s, "not a png");
    const QString c = make(u"c.png"_s, u"-size 10x10 xc:red"_s);
    const BatchEnd end = convert({a, b, c}, presetFor(u"jpg"_s));
    ASSERT_TRUE(end.error);
    EXPECT_EQ(end.error->path(), b);
    // a.jpg stays although the batch failed, and the missing c.jpg shows that nothing after b.png
    // was tried.
    EXPECT_EQ(namesIn(dir.path()), (QStringList {u"a.jpg"_s, u"a.png"_s, u"b.png"_s, u"c.png"_s}));
    // A preset without a format is an error even when the picture is good.
    EXPECT_EQ(convert({a}, ImagePreset()).error->kind(), ConvertError::Kind::badFormat);
    // No inputs are a success with an empty list, not an error.
    const BatchEnd none = convert({}, presetFor(u"jpg"_s));
    ASSERT_TRUE(none.outputs);
    EXPECT_TRUE(none.outputs->isEmpty());
}

TEST_F(ImageBatch, AMissingToolIsReportedWithItsPath)
{
    const QString png = make(u"a.png"_s, u"-size 10x10 xc:red"_s);
    // The tool's path is a folder here: it exists but cannot be run, and that counts as a missing
    // binary too.
    const BatchEnd end = settle(ImageConverter(dir.path()).convert({png}, presetFor(u"jpg"_s)));
    ASSERT_TRUE(end.error);
    EXPECT_EQ(*end.error, ConvertError::binaryMissing(ConvertError::Tool::imageMagick, dir.path()));
}

// Permission bits stop only an unprivileged user: the batch runs as one, on
// the forked child's own thread.
TEST_F(ImageBatch, AnUnreadableThirdOfFiveEndsTheBatchForAnUnprivilegedUser)
{
    // The unprivileged user does not own the folder and must still be able to create outputs in
    // it.
    ASSERT_EQ(::chmod(dir.bytes().constData(), 0777), 0);
    QStringList inputs;
    for (const QString& name : {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s})
        inputs << make(name + u".png"_s, u"-size 10x10 xc:red"_s);
    // Only after make(), which has to write the file. The folder's own rights still let c.png be
    // listed.
    ASSERT_EQ(::chmod(FileName::encode(inputs.at(2)).constData(), 0), 0);
    // A failed EXPECT in the child would not reach this process, so the exit status tells what
    // happened: 0 is right, 1 no error at all, 2 the wrong path or message, 3 the wrong files, 4
    // another exception.
    const int status = runUnprivileged([&] {
        try {
            // Called directly instead of through convert(): a fork copies only the calling thread,
            // so a worker thread of the parent would not exist in the child.
            ImageConverter(imageMagick).batch(presetFor(u"jpg"_s)).run(inputs);
        } catch (const ConvertError& error) {
            if (error.path() != inputs.at(2) || !error.output().contains(u"Permission denied"_s))
                return 2;
            // a and b are converted, c fails, and d and e are never started.
            const QStringList names {
                u"a.jpg"_s, u"a.png"_s, u"b.jpg"_s, u"b.png"_s, u"c.png"_s, u"d.png"_s, u"e.png"_s};
            return namesIn(dir.path()) == names ? 0 : 3;
        } catch (...) {
            return 4;
        }
        return 1;
    });
    EXPECT_EQ(status, 0) << namesIn(dir.path()).join(u' ');
}
