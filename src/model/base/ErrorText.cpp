#include "model/base/ErrorText.h"

#include "core/archive/ArchiveEditError.h"
#include "core/archive/RarError.h"
#include "core/base/ControlPictures.h"
#include "core/base/Error.h"
#include "core/convert/ConvertError.h"
#include "core/fs/ListingFailure.h"
#include "core/fs/PathText.h"
#include "core/ops/FileOperationError.h"
#include "core/sftp/SFTPError.h"
#include "model/settings/UserDefaults.h"

#include <QLocale>
#include <cstring>

namespace quon::ErrorText {

namespace {

QString systemMessage(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// A count with the locale's group separators, also where the locale leaves them
// out by default (the C locale): 1,048,576.
QString grouped(qint64 number)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale.toString(number);
}

// The last component of a path as shown to the user.
QString nameOf(const QString& path)
{
    return ControlPictures::shown(PathText::lastComponent(path));
}

// The first line, then the detail on a line of its own when there is one.
QString withDetail(const QString& first, const QString& detail)
{
    return detail.isEmpty() ? first : first + u'\n' + detail;
}

// The last six non-empty lines of a tool's output.
QString tail(const QString& output)
{
    const QStringList lines = output.split(u'\n', Qt::SkipEmptyParts);
    return lines.mid(std::max<qsizetype>(0, lines.size() - 6)).join(u'\n');
}

QString archiveEdit(const ArchiveEditError& error)
{
    switch (error.kind()) {
    case ArchiveEditError::Kind::unsupportedFormat:
        //: %1 is an archive format's name, such as ZIP or RAR.
        return tr("Quondeck can't rewrite %1 archives, so it can't delete inside them.").arg(error.name());
    case ArchiveEditError::Kind::rarFailed:
        //: %1 is the rar tool's output, or "exit status" and a number.
        return tr("rar couldn't delete: %1").arg(error.name());
    case ArchiveEditError::Kind::rarPattern:
        //: %1 is an entry name with * or ?, %2 another entry rar would delete with it.
        return tr("“%1” has * or ? in its name, which rar reads as a pattern, and deleting it would also delete "
                  "“%2”. Nothing was deleted.")
            .arg(ControlPictures::shown(error.name()), ControlPictures::shown(error.other()));
    case ArchiveEditError::Kind::rarMissing:
        //: %1 is the preferences file; “rarBinary” is the name of the setting in it and stays as it is.
        return tr("Deleting inside a RAR archive needs RARLAB's rar command-line tool. Install it, or, with "
                  "Quondeck closed, set its path as “rarBinary” in %1.")
            .arg(UserDefaults::standardPath());
    case ArchiveEditError::Kind::changedMeanwhile:
        return /*: Why deleting inside an archive failed: someone else changed it meanwhile. */ tr(
            "The archive changed while it was rewritten.");
    case ArchiveEditError::Kind::sharedArchive:
        //: %1 is an archive's name.
        return tr("“%1” has other hard links: rewriting it would split them. Nothing was deleted.")
            .arg(nameOf(error.name()));
    case ArchiveEditError::Kind::foreignArchive:
        //: %1 is an archive's name.
        return tr("“%1” belongs to another user: rewriting it would make it yours. Nothing was deleted.")
            .arg(nameOf(error.name()));
    case ArchiveEditError::Kind::hardLinkTarget:
        //: %1 is an entry that stays, a hard link to %2, which was to be deleted.
        return tr("“%1” is a hard link to “%2” and would lose its data. Nothing was deleted.")
            .arg(ControlPictures::shown(error.name()), ControlPictures::shown(error.other()));
    }
    return error.description();
}

QString rar(const RarError& error)
{
    switch (error.kind()) {
    case RarError::Kind::binaryMissing:
        //: %1 is the configured path of the rar tool, %2 the preferences file; “rarBinary” is the name of the
        //: setting in it and stays as it is.
        return tr("No rar tool at %1. Install RARLAB's rar command-line tool there, or, with Quondeck "
                  "closed, set its path as “rarBinary” in %2.")
            .arg(error.path(), UserDefaults::standardPath());
    case RarError::Kind::archiveExists:
        //: %1 is the name of the archive already there.
        return tr("Already exists: %1").arg(nameOf(error.path()));
    case RarError::Kind::pattern:
        //: %1 is an item name with * or ?, %2 another item rar would take along.
        return tr("“%1” has * or ? in its name, which rar reads as a pattern, and it would also take “%2” "
                  "into the archive. Nothing was archived.")
            .arg(error.path(), error.other());
    case RarError::Kind::failed:
        //: %1 is the rar tool's exit status; its last output lines follow.
        return tr("rar exited with %1.").arg(error.status()) + u'\n' + tail(error.output());
    case RarError::Kind::mixedDirectories:
        //: Items for one RAR archive came from several folders.
        return tr("The items to compress must be in one directory.");
    }
    return error.description();
}

QString convert(const ConvertError& error)
{
    const bool pictures = error.tool() == ConvertError::Tool::imageMagick;
    const QString name = nameOf(error.path());
    switch (error.kind()) {
    case ConvertError::Kind::binaryMissing:
        return pictures
            //: %1 is the tool's path, %2 the preferences file; “magickBinary” is the setting's name and stays as it is.
            ? tr("ImageMagick was not found at %1. Install it (apt install imagemagick) or, with Quondeck closed, "
                 "set its path as “magickBinary” in %2.")
                  .arg(error.path(), UserDefaults::standardPath())
            //: %1 is the tool's path, %2 the preferences file; “ghostscriptBinary” is the setting's name and stays
            //: as it is.
            : tr("Ghostscript was not found at %1. Install it (apt install ghostscript) or, with Quondeck closed, "
                 "set its path as “ghostscriptBinary” in %2.")
                  .arg(error.path(), UserDefaults::standardPath());
    case ConvertError::Kind::failed:
        if (error.output().isEmpty())
            return pictures
                //: %1 is the picture's file name.
                ? tr("ImageMagick couldn't convert %1.").arg(name)
                //: %1 is the document's file name.
                : tr("Ghostscript couldn't compress %1.").arg(name);
        return (pictures
                       //: %1 is the picture's file name; the tool's messages follow on the next lines.
                       ? tr("ImageMagick couldn't convert %1:").arg(name)
                       : /*: %1 is the document's file name; the tool's messages follow on the next lines. */ tr(
                           "Ghostscript couldn't compress %1:")
                             .arg(name))
            + u'\n' + tail(error.output());
    case ConvertError::Kind::refused:
        return pictures
            //: %1 is a file name; the file was not handed to ImageMagick.
            ? tr("%1 is not a JPEG, PNG, GIF, WebP, TIFF, BMP, HEIC, AVIF, JPEG 2000 or ICO picture, so it was "
                 "not converted.")
                  .arg(name)
            //: %1 is a file name; the file was not handed to Ghostscript.
            : tr("%1 does not begin as a PDF document, so it was not compressed.").arg(name);
    case ConvertError::Kind::badFormat:
        //: %1 is the output format of an image preset as stored.
        return tr("“%1” is not a picture format: a format is 1 to 10 letters or digits, such as jpg.")
            .arg(ControlPictures::shown(error.path()));
    case ConvertError::Kind::badSuffix:
        //: %1 is the file-name suffix of a preset as stored.
        return tr("The suffix “%1” cannot be part of a file name.").arg(ControlPictures::shown(error.path()));
    }
    return error.description();
}

QString sftp(const SFTPError& error)
{
    const QString name = nameOf(error.path());
    switch (error.kind()) {
    case SFTPError::Kind::connectionFailed:
        //: A host could not be reached; ssh's own words may follow.
        return withDetail(tr("Could not connect."), error.text());
    case SFTPError::Kind::connectionLost:
        //: The connection to a host broke; details may follow.
        return withDetail(tr("The connection was lost."), error.text());
    case SFTPError::Kind::status:
        break;
    case SFTPError::Kind::protocolError:
        //: %1 describes the reply that made no sense.
        return tr("The SFTP server said something unexpected. %1").arg(error.text());
    }
    switch (error.code()) {
    case SFTPError::noSuchFile:
        //: %1 is the name of the missing item.
        return tr("No such file on the host: %1").arg(name);
    case SFTPError::permissionDenied:
        //: %1 is the name of the item.
        return tr("Permission denied on the host: %1").arg(name);
    default:
        //: %1 is the name of the item the host refused to act on.
        return error.text().isEmpty() ? tr("The host refused: %1").arg(name) : name + u": " + error.text();
    }
}

QString fileOperation(const FileOperationError& error)
{
    const QString name = nameOf(error.path());
    switch (error.kind()) {
    case FileOperationError::Kind::sourceMissing:
        //: A file operation's source went away; %1 is its name.
        return tr("No longer there: %1").arg(name);
    case FileOperationError::Kind::destinationExists:
        //: %1 is the name of the item in the way.
        return tr("Already exists at the destination: %1").arg(name);
    case FileOperationError::Kind::sameLocation:
        //: %1 is the item's name.
        return tr("Source and destination are the same: %1").arg(name);
    case FileOperationError::Kind::intoItself:
        //: %1 is the name of the folder being copied or moved.
        return tr("“%1” can't go into itself: the destination is inside it.").arg(name);
    case FileOperationError::Kind::invalidName:
        //: %1 is the name as the user typed it.
        return tr("Not a usable name: %1").arg(ControlPictures::shown(error.path()));
    case FileOperationError::Kind::failed:
        return name + u": " + systemMessage(error.code());
    case FileOperationError::Kind::notVerified:
        if (!error.found()) {
            //: %1 is the name of the moved item.
            return tr("Not moved: %1 is missing at the destination, so the original was kept.").arg(name);
        }
        //: %1 is the item's name, %2 the size found, %3 the size expected.
        return tr("Not moved: %1 has %2 bytes at the destination instead of %3, so the original was kept.")
            .arg(name, grouped(*error.found()), grouped(error.expected()));
    case FileOperationError::Kind::changed:
        //: %1 is the name of an item that was written to while it was being moved.
        return tr("Not moved: %1 changed while it was being moved, so the original was kept.").arg(name);
    }
    return error.description();
}

// A folder that cannot be read reads as the system's message, as a failed call does.
QString listing(const ListingFailure& error)
{
    if (error.kind == ListingFailure::Kind::cannotOpen)
        return nameOf(error.path) + u": " + systemMessage(error.errorNumber);
    return systemMessage(error.errorNumber);
}

} // namespace

QString describe(const std::exception& error)
{
    if (const auto* tool = dynamic_cast<const RarError*>(&error))
        return rar(*tool);
    if (const auto* conversion = dynamic_cast<const ConvertError*>(&error))
        return convert(*conversion);
    if (const auto* edit = dynamic_cast<const ArchiveEditError*>(&error))
        return archiveEdit(*edit);
    if (const auto* remote = dynamic_cast<const SFTPError*>(&error))
        return sftp(*remote);
    if (const auto* operation = dynamic_cast<const FileOperationError*>(&error))
        return fileOperation(*operation);
    if (const auto* failure = dynamic_cast<const ListingFailure*>(&error))
        return listing(*failure);
    if (const auto* own = dynamic_cast<const Error*>(&error))
        return own->description();
    return QString::fromLocal8Bit(error.what());
}

std::optional<QString> leftOut(const QList<OperationControl::Skip>& skips)
{
    constexpr qsizetype shown = 10;
    if (skips.isEmpty())
        return std::nullopt;
    QStringList lines {skips.size() == 1
            //: First line of the report of the one item an operation left out.
            ? tr("1 item left out:")
            : /*: First line of the report of items an operation left out; %1 is their number. */ tr(
                "%1 items left out:")
                  .arg(grouped(skips.size()))};
    for (const OperationControl::Skip& skip : skips.first(std::min(shown, skips.size())))
        //: One item an operation left out: %1 is its path, %2 the reason.
        lines.append(tr("“%1”: %2").arg(skip.item, skip.reason));
    if (skips.size() > shown)
        //: Last line of the report of items left out; %1 is the number of items not listed.
        lines.append(tr("and %1 more").arg(grouped(skips.size() - shown)));
    return lines.join(u'\n');
}

QString describe(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& thrown) {
        return describe(thrown);
    } catch (...) {
        //: An error of unknown kind.
        return tr("An unknown error occurred.");
    }
}

} // namespace quon::ErrorText
