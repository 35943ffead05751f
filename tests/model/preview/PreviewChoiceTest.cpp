/*
 * Checks how a file is classed for the preview: whether it is shown as text, in which language it
 * is coloured, which renderer takes it, and how a typed extension is stored. The tests of text and
 * renderer write real files to a temporary folder, because the answer can hang on the name, the
 * contents or both. Those of language and extension pass strings alone.
 */
#include "model/settings/PreviewChoice.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

using quon::PreviewChoice;
using quon::test::TempDir;
using namespace Qt::StringLiterals;

namespace {

// `controls` control bytes among 4,096 bytes of letters.
QByteArray withControls(int controls)
{
    QByteArray data(4096, 'a');
    // Controls sit 50 bytes apart, so `controls` must not exceed 82: the last would be at 81 * 50
    // = 4050, still inside the array.
    for (int i = 0; i < controls; ++i)
        data[i * 50] = '\x01';
    return data;
}

QByteArray mpegTransportStream()
{
    QByteArray data;
    // Twenty packets of 188 bytes make 3,760 bytes, with the sync byte 0x47 at the start of each.
    for (int packet = 0; packet < 20; ++packet) {
        QByteArray chunk(188, '\0');
        chunk[0] = 0x47;
        chunk[1] = 0x40;
        data += chunk;
    }
    return data;
}

// The explicit length keeps the NUL and the 16 bytes after it; built from the literal alone, the
// array would stop after 15 bytes.
const QByteArray sqliteHeader("SQLite format 3\0rest of the page", 32);

} // namespace

TEST(PreviewChoice, ShowsAsTextOnRealFiles)
{
    TempDir dir;
    struct Case {
        const char* name;
        QByteArray contents;
        // Extensions the user wants as text, in lower case without a dot. They win over NUL bytes
        // in the contents.
        QSet<QString> forced;
        bool text;
    };
    // The two .ts files share an extension, so only their contents tell them apart. The limit for
    // control bytes lies between 40 and 41 of 4,096, on either side of one percent (40.96).
    const Case cases[] = {
        {"empty.zzqq", {}, {}, true},
        {"nul.dat1", QByteArray("a\0b", 3), {u"dat1"_s}, true},
        {"README.TXT", QByteArray("x\0y", 3), {u"txt"_s}, true},
        // Known as an image: not text and not read, whatever it holds.
        {"picture.png", "plain words", {}, false},
        {"source.ts", "export const answer: number = 42;\n", {}, true},
        {"movie.ts", mpegTransportStream(), {}, false},
        {"forty", withControls(40), {}, true},
        {"forty-one", withControls(41), {}, false},
        {"layout.zzqq", "page\fbreak\vtab\tcr\r\n", {}, true},
        {"latin.zzqq", "caf\xe9 na\xefve \xfc\xfc\xfc", {}, true},
        {"notes.txt", sqliteHeader, {}, false},
        {"archive.zip", "plain words", {}, false},
        {"script.py", "print('hi')\n", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.write(QString::fromUtf8(c.name), c.contents);
        EXPECT_EQ(PreviewChoice::showsAsText(path, c.forced), c.text);
    }
}

TEST(PreviewChoice, FilesThatCannotBeReadAreNotText)
{
    TempDir dir;
    const QString fifo = dir.file(u"pipe.txt"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    dir.mkdir(u"folder.txt"_s);
    ASSERT_TRUE(QFile::link(u"/dev/zero"_s, dir.file(u"device.txt"_s)));
    // The names end in .txt so that the refusal comes from the kind of file, not its extension.
    // Opening a pipe without a writer would block, and /dev/zero never ends.
    for (const char* name : {"pipe.txt", "folder.txt", "device.txt", "missing.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(PreviewChoice::showsAsText(dir.file(QString::fromUtf8(name)), {}));
    }

    const QString locked = dir.write(u"locked.zzqq"_s, "words");
    ::chmod(QFile::encodeName(locked).constData(), 0);
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    // Mode 0 does not stop root, so the check runs without privileges. The folder is opened to
    // others first, which leaves the file's own mode as the obstacle.
    const int status = quon::test::runUnprivileged([&] { return PreviewChoice::showsAsText(locked, {}) ? 1 : 0; });
    EXPECT_EQ(status, 0);
}

TEST(PreviewChoice, LanguagePrefersTheUsersTableThenTheCatalogue)
{
    const QMap<QString, QString> grammars = PreviewChoice::defaultGrammars();
    EXPECT_EQ(PreviewChoice::language(u"/x/scheme.ICLS"_s, {}, grammars), u"xml"_s);
    EXPECT_EQ(PreviewChoice::language(u"/x/main.c"_s, {}, grammars), u"c"_s);
    // A table entry for the extension wins: c is mapped to cpp here.
    EXPECT_EQ(PreviewChoice::language(u"/x/main.c"_s, {}, {{u"c"_s, u"cpp"_s}}), u"cpp"_s);
    // Without an extension the first line decides; without either there is no language.
    EXPECT_EQ(PreviewChoice::language(u"/x/run"_s, u"#!/bin/bash"_s, grammars), u"bash"_s);
    EXPECT_EQ(PreviewChoice::language(u"/x/run"_s, {}, grammars), std::nullopt);
}

TEST(PreviewChoice, RendererByContentsAndType)
{
    TempDir dir;
    using R = PreviewChoice::Renderer;
    // A SQLite header outweighs the .txt extension, while .db with a header cut short is not
    // enough. Image and media files go by name, so their contents can be wrong or empty.
    const struct {
        const char* name;
        QByteArray contents;
        R renderer;
    } cases[] = {
        {"notes.txt", sqliteHeader, R::database},
        {"short.db", "SQLite format", R::none},
        {"paper.pdf", "%PDF-1.4", R::pdf},
        {"picture.png", "not really", R::image},
        // Qt's player takes WebM itself; playlists and stream descriptions never reach it.
        {"clip.webm", "", R::media},
        {"song.mp3", "", R::media},
        {"song.opus", "", R::media},
        {"sound.weba", "", R::webMedia}, // no system type: shown by the same media view
        {"list.m3u", "#EXTM3U\n", R::none},
        {"list.pls", "[playlist]\n", R::none},
        {"stream.sdp", "v=0\n", R::none},
        {"noextension", "words", R::none},
        {"page.zzqq", "words", R::none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PreviewChoice::renderer(dir.write(QString::fromUtf8(c.name), c.contents)), c.renderer);
    }
}

TEST(PreviewChoice, NormalizedExtension)
{
    // Space around the text, one leading star and the leading dots go, and the rest is put in
    // lower case. A second star and inner dots stay: **.x becomes *.x.
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {" *.JSON\n", "json"},
        {"**.x", "*.x"},
        {".", ""},
        {"..md", "md"},
        {"TXT", "txt"},
        {"tar.gz", "tar.gz"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PreviewChoice::normalizedExtension(QString::fromUtf8(c.typed)), QString::fromUtf8(c.stored))
            << c.typed;
}
