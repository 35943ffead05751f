/*
 * Fixes the exact wording that ErrorText gives to errors from archiving, SFTP, file operations and
 * conversions. Each table pairs an error, wrapped in an exception_ptr, with its text, and a loop
 * runs describe on every row and names the row when a check fails. Two further tests cover the
 * list of items left out of an operation and the grouping of byte counts, which follows the
 * default locale of the process.
 */
#include "model/base/ErrorText.h"
#include "model/settings/UserDefaults.h"

#include "core/archive/RarError.h"
#include "core/convert/ConvertError.h"
#include "core/ops/FileOperationError.h"
#include "core/sftp/SFTPError.h"

#include <QLocale>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quon {
namespace {

struct Worded {
    const char* what;
    // An exception_ptr hides the type of what it holds, so errors of unrelated classes fit in one
    // table.
    std::exception_ptr error;
    QString text;
};

// Nothing is thrown to the caller: the error is stored under its type E, and a handler for that
// class can catch it when the pointer is rethrown.
template<typename E> std::exception_ptr thrown(E error)
{
    return std::make_exception_ptr(std::move(error));
}

TEST(ErrorTextTest, EveryCaseOfTheThreeFamiliesHasItsWording)
{
    // Nine numbered lines with blank ones in between. The text for a failed rar keeps the last six
    // lines that are not blank, so 4 to 9 remain and the gaps are gone.
    const QString nine = u"1\n\n2\n3\n\n4\n5\n6\n7\n8\n\n9\n"_s;
    // The system is asked for its text, because the wording of an error number differs between
    // platforms and languages.
    const QString denied = QString::fromLocal8Bit(std::strerror(EACCES));
    // Most paths are cut to their last part, also with a slash at the end: /home/u/a.txt gives
    // a.txt and /root/ gives root. An unusable name is shown whole, as a/b. A connection error
    // without detail ends after its first sentence, while the silent rar failure keeps its line
    // break. A missing size at the destination reads as a missing file, and a size of 0 is
    // reported as 0 bytes.
    const Worded cases[] = {
        {"rar missing", thrown(RarError::binaryMissing(u"/opt/rar/bin/rar"_s)),
            u"No rar tool at /opt/rar/bin/rar. Install RARLAB's rar command-line tool there, or, with Quondeck closed, "
            u"set its path as “rarBinary” in "_s
                + UserDefaults::standardPath() + u'.'},
        {"rar archive exists", thrown(RarError::archiveExists(u"/tmp/x/a.rar"_s)), u"Already exists: a.rar"_s},
        {"rar pattern", thrown(RarError::pattern(u"a*.txt"_s, u"ab.txt"_s)),
            u"“a*.txt” has * or ? in its name, which rar reads as a pattern, and it would also take “ab.txt” into "
            u"the archive. Nothing was archived."_s},
        {"rar failed", thrown(RarError::failed(10, nine)), u"rar exited with 10.\n4\n5\n6\n7\n8\n9"_s},
        {"rar failed silently", thrown(RarError::failed(1, QString())), u"rar exited with 1.\n"_s},
        {"rar mixed", thrown(RarError::mixedDirectories()), u"The items to compress must be in one directory."_s},
        {"connect, no detail", thrown(SFTPError::connectionFailed(QString())), u"Could not connect."_s},
        {"connect", thrown(SFTPError::connectionFailed(u"Host key verification failed."_s)),
            u"Could not connect.\nHost key verification failed."_s},
        {"lost, no detail", thrown(SFTPError::connectionLost(QString())), u"The connection was lost."_s},
        {"lost", thrown(SFTPError::connectionLost(u"EOF"_s)), u"The connection was lost.\nEOF"_s},
        {"no such file", thrown(SFTPError::status(2, u"No such file"_s, u"/home/u/a.txt"_s)),
            u"No such file on the host: a.txt"_s},
        {"denied", thrown(SFTPError::status(3, u"Permission denied"_s, u"/root/"_s)),
            u"Permission denied on the host: root"_s},
        {"other status", thrown(SFTPError::status(4, u"Failure"_s, u"/home/u/a.txt"_s)), u"a.txt: Failure"_s},
        {"other status, no message", thrown(SFTPError::status(4, QString(), u"/home/u/a.txt"_s)),
            u"The host refused: a.txt"_s},
        {"protocol", thrown(SFTPError::protocolError(u"reply 201 to an open"_s)),
            u"The SFTP server said something unexpected. reply 201 to an open"_s},
        {"missing", thrown(FileOperationError::sourceMissing(u"/a/b.txt"_s)), u"No longer there: b.txt"_s},
        {"exists", thrown(FileOperationError::destinationExists(u"/a/b/"_s)),
            u"Already exists at the destination: b"_s},
        {"same", thrown(FileOperationError::sameLocation(u"/a/b.txt"_s)),
            u"Source and destination are the same: b.txt"_s},
        {"into itself", thrown(FileOperationError::intoItself(u"/a/sub"_s)),
            u"“sub” can't go into itself: the destination is inside it."_s},
        {"bad name", thrown(FileOperationError::invalidName(u"a/b"_s)), u"Not a usable name: a/b"_s},
        {"failed", thrown(FileOperationError::failed(u"/a/b.txt"_s, EACCES)), u"b.txt: "_s + denied},
        {"not verified, gone", thrown(FileOperationError::notVerified(u"/a/b.bin"_s, 10, std::nullopt)),
            u"Not moved: b.bin is missing at the destination, so the original was kept."_s},
        {"not verified, empty", thrown(FileOperationError::notVerified(u"/a/b.bin"_s, 1048576, 0)),
            u"Not moved: b.bin has 0 bytes at the destination instead of 1,048,576, so the original was kept."_s},
        {"changed while moved", thrown(FileOperationError::changed(u"/a/sub/b.bin"_s)),
            u"Not moved: b.bin changed while it was being moved, so the original was kept."_s},
        {"any other error", thrown(std::runtime_error("driver said no")), u"driver said no"_s},
    };
    for (const Worded& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ErrorText::describe(c.error), c.text);
    }
}

TEST(ErrorTextTest, ConversionsNameTheToolAndTheFile)
{
    using Tool = ConvertError::Tool;
    // The tool's output is cut to its last six lines, so of 1 to 7 the text keeps 2 to 7. Output
    // of nothing but white space counts as none, and the sentence then ends with a full stop
    // instead of a colon. The tool also decides how a refusal reads: ImageMagick's speaks of a
    // picture, Ghostscript's of a PDF document.
    const Worded cases[] = {
        {"magick missing", thrown(ConvertError::binaryMissing(Tool::imageMagick, u"/opt/im/convert"_s)),
            u"ImageMagick was not found at /opt/im/convert. Install it (apt install imagemagick) or, with Quondeck "
            u"closed, set its path as “magickBinary” in "_s
                + UserDefaults::standardPath() + u'.'},
        {"failed", thrown(ConvertError::failed(Tool::imageMagick, u"/p/a.png"_s, u"\n1\n2\n3\n4\n5\n6\n7\n"_s)),
            u"ImageMagick couldn't convert a.png:\n2\n3\n4\n5\n6\n7"_s},
        {"failed silently", thrown(ConvertError::failed(Tool::ghostscript, u"/d/r.pdf"_s, u" \n"_s)),
            u"Ghostscript couldn't compress r.pdf."_s},
        {"refused picture", thrown(ConvertError::refused(Tool::imageMagick, u"/p/x.svg"_s)),
            u"x.svg is not a JPEG, PNG, GIF, WebP, TIFF, BMP, HEIC, AVIF, JPEG 2000 or ICO picture, so it was not "
            u"converted."_s},
        {"refused document", thrown(ConvertError::refused(Tool::ghostscript, u"/d/s.pdf"_s)),
            u"s.pdf does not begin as a PDF document, so it was not compressed."_s},
        {"format", thrown(ConvertError::badFormat(u"../png"_s)),
            u"“../png” is not a picture format: a format is 1 to 10 letters or digits, such as jpg."_s},
    };
    for (const Worded& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ErrorText::describe(c.error), c.text);
    }
}

TEST(ErrorTextTest, ItemsLeftOutAreListedWithTheirReasonsUpToTen)
{
    // An empty list gives no text at all, so a caller can tell that there is nothing to show.
    EXPECT_EQ(ErrorText::leftOut({}), std::nullopt);
    EXPECT_EQ(ErrorText::leftOut({{u"/a.tar/dev/sda"_s, u"devices are not extracted"_s}}),
        u"1 item left out:\n“/a.tar/dev/sda”: devices are not extracted"_s);
    // Twelve items give a heading, ten items and a closing line for the other two, which is 12
    // lines again. The heading has index 0 and f0 index 1, so index 10 holds f9, the tenth and
    // last item listed.
    QList<OperationControl::Skip> many;
    for (int i = 0; i < 12; ++i)
        many.append({u"f%1"_s.arg(i), u"why"_s});
    const QStringList lines = ErrorText::leftOut(many)->split(u'\n');
    EXPECT_EQ(lines.size(), 12);
    EXPECT_EQ(lines.first(), u"12 items left out:"_s);
    EXPECT_EQ(lines[10], u"“f9”: why"_s);
    EXPECT_EQ(lines.last(), u"and 2 more"_s);
}

TEST(ErrorTextTest, ByteCountsAreGroupedAsTheLocaleGroupsThem)
{
    // The error holds plain numbers, first the expected size and then the one found, while the
    // text names them the other way round. The grouping is done when describe runs, so one error
    // serves for all the locales.
    const auto error = thrown(FileOperationError::notVerified(u"/a/b"_s, 1234567, 1048576));
    // A default-constructed QLocale is a copy of the present default. It is put back at the end,
    // since the default belongs to the whole process and other tests here expect commas.
    const QLocale before;
    const std::pair<QLocale, const char*> cases[] = {
        {QLocale::c(), "1,048,576 bytes at the destination instead of 1,234,567"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "1,048,576 bytes at the destination instead of 1,234,567"},
        {QLocale(QLocale::German, QLocale::Germany), "1.048.576 bytes at the destination instead of 1.234.567"},
    };
    for (const auto& [locale, expected] : cases) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        // EXPECT does not leave the function, so the default locale is restored below even when a
        // text is wrong.
        EXPECT_TRUE(ErrorText::describe(error).contains(QString::fromUtf8(expected)))
            << ErrorText::describe(error).toStdString();
    }
    QLocale::setDefault(before);
}

} // namespace
} // namespace quon
