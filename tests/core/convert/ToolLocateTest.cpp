#include "StreamText.h"
#include "core/base/FileName.h"
#include "core/convert/ImageConverter.h"
#include "core/convert/PDFCompressor.h"
#include "support/PrintQString.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <QDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quon;
using quon::test::TempDir;
using namespace Qt::Literals::StringLiterals;

namespace {

QString program(const TempDir& dir, const QString& relative, int mode = 0755)
{
    const QString path = dir.write(relative, "#!/bin/sh\n");
    ::chmod(FileName::encode(path).constData(), mode);
    return path;
}

void link(const QString& target, const QString& at)
{
    ASSERT_EQ(::symlink(FileName::encode(target).constData(), FileName::encode(at).constData()), 0);
}

} // namespace

// Only folders of the test's own PATH are searched, then /usr/local/bin and
// /usr/bin: each case names tools that exist in neither.
TEST(ToolLocate, TakesOnlyRunnableFilesInOrder)
{
    const TempDir dir;
    const test::ScopedEnv home("HOME", dir.bytes());
    program(dir, u"convert-only/convert"_s);
    program(dir, u"magick-later/magick"_s);
    dir.mkdir(u"folder/magick"_s);
    ::chmod(FileName::encode(dir.file(u"folder/magick"_s)).constData(), 0755);
    program(dir, u"plain/magick"_s, 0644);
    dir.mkdir(u"fifo"_s);
    ASSERT_EQ(::mkfifo(FileName::encode(dir.file(u"fifo/magick"_s)).constData(), 0755), 0);
    dir.mkdir(u"loop"_s);
    link(dir.file(u"loop/magick"_s), dir.file(u"loop/magick"_s));
    dir.mkdir(u"linked"_s);
    link(dir.file(u"magick-later/magick"_s), dir.file(u"linked/magick"_s));
    const QString configured = program(dir, u"tools/my-magick"_s);

    const auto path = [&dir](std::initializer_list<QString> folders) {
        QStringList parts;
        for (const QString& folder : folders)
            parts << (folder.startsWith(u'/') ? folder : dir.file(folder));
        return parts.join(u':');
    };
    struct Case {
        std::optional<QString> configured;
        QString path;
        std::optional<QString> found;
    };
    const Case cases[] = {
        // "magick" in any folder wins over "convert" in an earlier one.
        {std::nullopt, path({u"convert-only"_s, u"magick-later"_s}), dir.file(u"magick-later/magick"_s)},
        // A folder, a file without execute permission, a FIFO and a link loop are no tools.
        {std::nullopt, path({u"folder"_s, u"plain"_s, u"fifo"_s, u"loop"_s, u"convert-only"_s}),
            dir.file(u"convert-only/convert"_s)},
        // A link to a program is one.
        {std::nullopt, path({u"linked"_s}), dir.file(u"linked/magick"_s)},
        // The configured program first, "~" expanded; a configured folder or missing path falls back.
        {u"~/tools/my-magick"_s, path({u"magick-later"_s}), configured},
        {dir.file(u"folder/magick"_s), path({u"convert-only"_s}), dir.file(u"convert-only/convert"_s)},
        {dir.file(u"nothing"_s), path({u"convert-only"_s}), dir.file(u"convert-only/convert"_s)},
        // Relative parts of PATH are skipped.
        {std::nullopt, u"convert-only"_s, std::nullopt},
    };
    // From inside the folder, so that a relative part would find its tool.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    for (const Case& c : cases) {
        const std::optional<QString> found = ImageConverter::locate(c.configured, c.path);
        // /usr/local/bin or /usr/bin may hold a real ImageMagick: only a case that expects none can see it.
        if (c.found || !found)
            EXPECT_EQ(found, c.found) << (c.path);
        else
            EXPECT_TRUE(found->startsWith(u"/usr/")) << (*found);
    }
    QDir::setCurrent(before);
}

TEST(ToolLocate, GhostscriptTakesOnlyAProgramNamedGs)
{
    const TempDir dir;
    dir.mkdir(u"a/gs"_s);
    program(dir, u"b/magick"_s);
    program(dir, u"c/gs"_s);
    EXPECT_EQ(PDFCompressor::locate(
                  dir.file(u"a/gs"_s), dir.file(u"a"_s) + u':' + dir.file(u"b"_s) + u':' + dir.file(u"c"_s)),
        dir.file(u"c/gs"_s));
}
