#include "app/tab/ErrorText.h"

#include "core/base/Error.h"
#include "core/fs/ListingFailure.h"
#include "core/fs/PathText.h"
#include "core/ops/FileOperationError.h"

#include <QCoreApplication>
#include <QLocale>
#include <cstring>

namespace quon::ErrorText {

namespace {

QString systemMessage(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

QString fileOperation(const FileOperationError& error)
{
    const QString name = PathText::lastComponent(error.path());
    switch (error.kind()) {
    case FileOperationError::Kind::sourceMissing:
        //: A file operation's source went away; %1 is its name.
        return QCoreApplication::translate("ErrorText", "No longer there: %1").arg(name);
    case FileOperationError::Kind::destinationExists:
        //: %1 is the name of the item in the way.
        return QCoreApplication::translate("ErrorText", "Already exists at the destination: %1").arg(name);
    case FileOperationError::Kind::sameLocation:
        //: %1 is the item's name.
        return QCoreApplication::translate("ErrorText", "Source and destination are the same: %1").arg(name);
    case FileOperationError::Kind::intoItself:
        //: %1 is the name of the folder being copied or moved.
        return QCoreApplication::translate("ErrorText", "“%1” can't go into itself: the destination is inside it.")
            .arg(name);
    case FileOperationError::Kind::invalidName:
        //: %1 is the name as the user typed it.
        return QCoreApplication::translate("ErrorText", "Not a usable name: %1").arg(error.path());
    case FileOperationError::Kind::failed:
        return name + u": " + systemMessage(error.code());
    case FileOperationError::Kind::notVerified:
        if (!error.found()) {
            //: %1 is the name of the moved item.
            return QCoreApplication::translate(
                "ErrorText", "Not moved: %1 is missing at the destination, so the original was kept.")
                .arg(name);
        }
        //: %1 is the item's name, %2 the size found, %3 the size expected.
        return QCoreApplication::translate(
            "ErrorText", "Not moved: %1 has %2 bytes at the destination instead of %3, so the original was kept.")
            .arg(name, QLocale().toString(*error.found()), QLocale().toString(error.expected()));
    }
    return error.description();
}

// A folder that cannot be read reads as the system's message, as a failed call does.
QString listing(const ListingFailure& error)
{
    if (error.kind == ListingFailure::Kind::cannotOpen)
        return PathText::lastComponent(error.path) + u": " + systemMessage(error.errorNumber);
    return systemMessage(error.errorNumber);
}

} // namespace

QString describe(const std::exception& error)
{
    if (const auto* operation = dynamic_cast<const FileOperationError*>(&error))
        return fileOperation(*operation);
    if (const auto* failure = dynamic_cast<const ListingFailure*>(&error))
        return listing(*failure);
    if (const auto* own = dynamic_cast<const Error*>(&error))
        return own->description();
    return QString::fromLocal8Bit(error.what());
}

QString describe(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& thrown) {
        return describe(thrown);
    } catch (...) {
        //: An error of unknown kind.
        return QCoreApplication::translate("ErrorText", "An unknown error occurred.");
    }
}

} // namespace quon::ErrorText
