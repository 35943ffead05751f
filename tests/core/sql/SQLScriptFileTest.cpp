/*
 * Checks how script files are decoded, saved and refused. Decoding is tested on bare byte arrays,
 * while reading and writing go through files in a temporary directory and return futures that
 * yield a result or throw the failure. The encoding found by a read is handed back to the write,
 * which reports the encoding it really used, since that may differ from the one asked for. The
 * refusal tests use files that would exhaust memory, block or never end if they were simply opened
 * and read.
 */
#include "core/sql/SQLScriptFile.h"
#include "core/ops/FileOperationError.h"
#include "support/FutureFailure.h"
#include "support/PrintQString.h"
#include "support/TempDir.h"

#include <QFile>
#include <QLocale>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Takes numbers because a string literal turned into a QByteArray ends at its first NUL, and
// UTF-16 text is full of them.
QByteArray byteList(std::initializer_list<int> values)
{
    QByteArray result;
    for (const int value : values)
        result.append(char(value));
    return result;
}

// A file that cannot be opened gives an empty array. The expected contents in these tests are
// never empty, so that still shows up as a mismatch.
QByteArray scriptFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The largest resident size the process has had so far.
qint64 peakResidentBytes()
{
    struct rusage usage { };
    ::getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in KiB. It is a high-water mark that never falls, so only its growth
    // between two calls says anything.
    return qint64(usage.ru_maxrss) * 1024;
}

// Lengthens the file without writing data. The gap reads as NUL bytes, and where the file system
// supports sparse files it takes up hardly any disk space.
QString sparseScript(const TempDir& dir, const QString& name, qint64 size)
{
    const QString path = dir.write(name);
    EXPECT_EQ(::truncate(path.toUtf8().constData(), size), 0);
    return path;
}

} // namespace

TEST(SQLScriptFile, GuessesTheEncodingFromMarksThenUtf8ThenWindows1252)
{
    // In the UTF-16 cases the units D83D and DE00 form one surrogate pair: 0x10000 + 0x3D * 0x400
    // + 0x200 is 0x1F600. The same text comes in both byte orders, and the encoding reported does
    // not tell them apart.
    const struct {
        QByteArray bytes;
        QString text;
        SQLScriptText::Encoding encoding;
    } cases[] = {
        {{}, u""_s, SQLScriptText::Encoding::utf8},
        {"\xEF\xBB\xBF", u""_s, SQLScriptText::Encoding::utf8},
        {"\xEF\xBB\xBFSELECT 1;", u"SELECT 1;"_s, SQLScriptText::Encoding::utf8},
        // Behind a UTF-8 mark, what does not decode is replaced, not guessed again.
        {"\xEF\xBB\xBF\xF1 \xEF\xBB\xBF", u"\uFFFD \uFEFF"_s, SQLScriptText::Encoding::utf8},
        {"\xFF\xFE", u""_s, SQLScriptText::Encoding::utf16},
        {byteList({0xFF, 0xFE, 'S', 0, 0x3D, 0xD8, 0x00, 0xDE}), u"S\U0001F600"_s, SQLScriptText::Encoding::utf16},
        {byteList({0xFE, 0xFF, 0, 'S', 0xD8, 0x3D, 0xDE, 0x00}), u"S\U0001F600"_s, SQLScriptText::Encoding::utf16},
        // Not UTF-16 after all: an odd byte count, a lone surrogate.
        {byteList({0xFF, 0xFE, 'S', 0, 'x'}), u"\u00FF\u00FES"_s + QChar(0) + u"x"_s,
            SQLScriptText::Encoding::windows1252},
        {byteList({0xFE, 0xFF, 0xD8, 0x00}), u"\u00FE\u00FF\u00D8"_s + QChar(0), SQLScriptText::Encoding::windows1252},
        {"se\xC3\xB1or", u"se\u00F1or"_s, SQLScriptText::Encoding::utf8},
        {"se\xF1or", u"se\u00F1or"_s, SQLScriptText::Encoding::windows1252},
        // Overlong, surrogate and cut-off sequences are not UTF-8.
        {"\xC0\x80", u"\u00C0\u20AC"_s, SQLScriptText::Encoding::windows1252},
        {"\xED\xA0\x80", u"\u00ED\u00A0\u20AC"_s, SQLScriptText::Encoding::windows1252},
        {"a\xC3", u"a\u00C3"_s, SQLScriptText::Encoding::windows1252},
        // The bytes the code page leaves unassigned read as C1 controls.
        {"\x80\x81\x8D\x8F\x90\x9D\x9F", u"\u20AC\u0081\u008D\u008F\u0090\u009D\u0178"_s,
            SQLScriptText::Encoding::windows1252},
    };
    for (const auto& c : cases) {
        // Labelled in hex, since many of these inputs are not printable text.
        EXPECT_EQ(SQLScriptFile::decode(c.bytes), (SQLScriptText {c.text, c.encoding}))
            << c.bytes.toHex().toStdString();
    }
}

TEST(SQLScriptFile, SavesBackInTheEncodingItWasReadIn)
{
    TempDir dir;
    // Not valid UTF-8, because 0x80 follows 0x7F with no lead byte before it, and it starts with
    // no mark. It is therefore read as Windows-1252, and saving it shows that each of the 256
    // bytes survives the round trip.
    QByteArray everyByte;
    for (int b = 0; b < 256; ++b)
        everyByte.append(char(b));
    const struct {
        QByteArray original;
        SQLScriptText::Encoding encoding;
        QByteArray saved; // when not the original
    } cases[] = {
        {everyByte, SQLScriptText::Encoding::windows1252, {}},
        {"se\xF1or \x80", SQLScriptText::Encoding::windows1252, {}},
        {"se\xC3\xB1or \xE2\x82\xAC", SQLScriptText::Encoding::utf8, {}},
        {byteList({0xFF, 0xFE, 'S', 0, 0x3D, 0xD8, 0x00, 0xDE}), SQLScriptText::Encoding::utf16, {}},
        // A UTF-8 mark is dropped, and big-endian UTF-16 saves little-endian.
        {"\xEF\xBB\xBFSELECT 1;", SQLScriptText::Encoding::utf8, "SELECT 1;"},
        {byteList({0xFE, 0xFF, 0, 'S'}), SQLScriptText::Encoding::utf16, byteList({0xFF, 0xFE, 'S', 0})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.original.toHex().toStdString());
        const QString path = dir.write(u"script.sql"_s, c.original);
        const SQLScriptText read = SQLScriptFile::read(path).result();
        EXPECT_EQ(read.encoding, c.encoding);
        // Writes over the file just read, passing on the encoding that the read found rather than
        // the expected one.
        EXPECT_EQ(SQLScriptFile::write(read.text, path, read.encoding).result(), c.encoding);
        EXPECT_EQ(scriptFileBytes(path), c.saved.isEmpty() ? c.original : c.saved);
    }
    // The round trip alone would also succeed with Latin-1. Byte 0x80 reading as the euro sign
    // shows that the code page is really Windows-1252.
    EXPECT_EQ(SQLScriptFile::decode(everyByte).text[0x80], QChar(0x20AC));
}

TEST(SQLScriptFile, SavesAsUtf8WhatTheEncodingCannotHold)
{
    TempDir dir;
    const QString path = dir.file(u"script.sql"_s);
    // The euro sign has a place in Windows-1252 (0x80) but U+0101 has none, so the whole text
    // changes to UTF-8. A lone surrogate rules out UTF-16, which decode() would not accept on the
    // way back. Empty text keeps UTF-16, as the mark alone is enough to recognise it.
    const struct {
        QString text;
        SQLScriptText::Encoding wished;
        SQLScriptText::Encoding written;
        QByteArray bytes;
    } cases[] = {
        {u"se\u00F1or \u20AC"_s, SQLScriptText::Encoding::windows1252, SQLScriptText::Encoding::windows1252,
            "se\xF1or \x80"},
        {u"se\u00F1or \u0101"_s, SQLScriptText::Encoding::windows1252, SQLScriptText::Encoding::utf8,
            "se\xC3\xB1or \xC4\x81"},
        {u"\U0001F600"_s, SQLScriptText::Encoding::windows1252, SQLScriptText::Encoding::utf8, "\xF0\x9F\x98\x80"},
        {u"a"_s + QChar(0xD800), SQLScriptText::Encoding::utf16, SQLScriptText::Encoding::utf8,
            QString(u"a"_s + QChar(0xD800)).toUtf8()},
        {u""_s, SQLScriptText::Encoding::utf16, SQLScriptText::Encoding::utf16, "\xFF\xFE"},
    };
    // All cases write to the same path, so each write must replace the whole file: the third
    // leaves 4 bytes where the second left 9.
    for (const auto& c : cases) {
        EXPECT_EQ(SQLScriptFile::write(c.text, path, c.wished).result(), c.written) << c.text.toStdString();
        EXPECT_EQ(scriptFileBytes(path), c.bytes) << c.text.toStdString();
    }
}

TEST(SQLScriptFile, RefusesTooBigFilesWithoutReadingThem)
{
    // The message below contains a formatted size, so the locale is fixed for it. The checks up to
    // the reset are expectations, which do not leave the test early and so cannot skip the reset.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TempDir dir;
    // This file must come before the one of exactly the limit. Reading that one raises the peak
    // for good, and any growth caused by this one could then go unseen.
    const QString tooBig = sparseScript(dir, u"big.sql"_s, SQLScriptFile::sizeLimit + 1);
    const qint64 peakBefore = peakResidentBytes();
    const auto failure = failureOf<SQLScriptFile::Failure>(SQLScriptFile::read(tooBig));
    EXPECT_LT(peakResidentBytes() - peakBefore, 64 * 1024 * 1024);
    EXPECT_EQ(failure, SQLScriptFile::Failure::tooBig(u"big.sql"_s, SQLScriptFile::sizeLimit + 1));
    // Both sizes read 268.44 MB because the one extra byte disappears in rounding.
    EXPECT_EQ(failure.description(), u"big.sql is 268.44 MB; the SQL editor opens files up to 268.44 MB."_s);
    QLocale::setDefault(QLocale::c());

    // A file of exactly the limit is read whole.
    const QString largest = sparseScript(dir, u"largest.sql"_s, SQLScriptFile::sizeLimit);
    const SQLScriptText read = SQLScriptFile::read(largest).result();
    // NUL bytes are valid UTF-8 and decode to one character each, so the text is as long as the
    // file.
    EXPECT_EQ(read.text.size(), SQLScriptFile::sizeLimit);
    EXPECT_EQ(read.encoding, SQLScriptText::Encoding::utf8);
}

TEST(SQLScriptFile, RefusesWhatIsNoRegularFileAtOnce)
{
    TempDir dir;
    const QString fifo = dir.file(u"pipe.sql"_s);
    // Opening a pipe for reading normally blocks until a writer appears, and none ever does here,
    // so a plain open would hang the test.
    ASSERT_EQ(::mkfifo(fifo.toUtf8().constData(), 0600), 0);
    const QString zero = dir.file(u"zero.sql"_s);
    // /dev/zero never reaches an end, and its reported size would not trip the size limit. Going
    // through a link also requires the check to look at the target rather than at the link.
    ASSERT_EQ(::symlink("/dev/zero", zero.toUtf8().constData()), 0);
    dir.mkdir(u"folder.sql"_s);
    for (const QString& name : {u"pipe.sql"_s, u"zero.sql"_s, u"folder.sql"_s}) {
        EXPECT_EQ(failureOf<SQLScriptFile::Failure>(SQLScriptFile::read(dir.file(name))),
            SQLScriptFile::Failure::notRegular(name));
    }
    // The system's own errors come through as they are.
    EXPECT_EQ(failureOf<FileOperationError>(SQLScriptFile::read(dir.file(u"missing.sql"_s))),
        FileOperationError::failed(dir.file(u"missing.sql"_s), ENOENT));
    // The directory named missing does not exist, so this write can succeed only if it creates
    // parent directories, which it must not do.
    const QString unwritable = dir.file(u"missing/new.sql"_s);
    EXPECT_EQ(
        failureOf<FileOperationError>(SQLScriptFile::write(u"x"_s, unwritable, SQLScriptText::Encoding::utf8)).kind(),
        FileOperationError::Kind::failed);
}
