#include "core/base/FileName.h"
#include "support/TempDir.h"

#include <QDir>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <set>
#include <unistd.h>

using quon::FileName::decode;
using quon::FileName::encode;

TEST(FileName, RoundTripsAnyBytes)
{
    const QByteArray cases[] = {
        "plain",
        "caf\xC3\xA9", // NFC é
        "cafe\xCC\x81", // NFD é
        "line\nbreak",
        "bad\xFF\xFE", // bytes that never start UTF-8
        "cut\xE2\x82", // a sequence cut short
        "over\xC0\xAF", // an overlong "/"
        "surrogate\xED\xB2\x80", // UTF-8 of U+DC80 itself
        "emoji\xF0\x9F\x98\x80",
        "above\xF4\x90\x80\x80", // beyond U+10FFFF
        "\xF0\x90\x82\x80", // U+10080: its low surrogate sits in the escape range
    };
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        EXPECT_EQ(encode(decode(bytes)), bytes);
    }
}

TEST(FileName, DecodesValidUtf8AsText)
{
    EXPECT_EQ(decode(QByteArray("caf\xC3\xA9")), QString::fromUtf8("café"));
    EXPECT_EQ(decode(QByteArray("bad\xFF")), QStringLiteral("bad") + QChar(0xDCFF));
    EXPECT_EQ(decode(QByteArray("\xF0\x9F\x98\x80")), QString::fromUtf8("\xF0\x9F\x98\x80"));
}

TEST(FileName, DistinctNamesOnDiskStayDistinct)
{
    quon::test::TempDir dir;
    const QByteArray names[] = {"caf\xC3\xA9", "cafe\xCC\x81", "bad\xFF", "bad\xFE", "new\nline"};
    for (const QByteArray& name : names) {
        const int fd = ::open(QByteArray(dir.bytes() + '/' + name).constData(), O_CREAT | O_WRONLY | O_EXCL, 0644);
        ASSERT_GE(fd, 0) << name.toHex().toStdString();
        ::close(fd);
    }
    std::set<QString> seen;
    DIR* d = ::opendir(dir.bytes().constData());
    ASSERT_NE(d, nullptr);
    while (dirent* e = ::readdir(d)) {
        const QByteArray raw(e->d_name);
        if (raw == "." || raw == "..")
            continue;
        const QString name = decode(raw);
        seen.insert(name);
        // The decoded name leads back to the same file.
        EXPECT_EQ(::access(QByteArray(dir.bytes() + '/' + encode(name)).constData(), F_OK), 0);
    }
    ::closedir(d);
    EXPECT_EQ(seen.size(), std::size(names));
}
